// Table statistics against R, Fisher's tails and ties, Yates' floor at zero, and the cases
// where statistics cannot be calculated.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/reference/reference_values.h"
#include "report/table_report.h"
#include "report_capture.h"
#include "stats/probability.h"
#include "table_fixtures.h"

namespace {

using namespace stats_test;

// The statistics themselves are exact in double precision; P values carry the accuracy of the
// probability functions (5e-6 relative, see probability_test.cpp).
constexpr double exact = 1e-9;
constexpr double p_accuracy = 5e-6;

void to_matrix(const float (&counts)[5][5], int rows, int columns, stats::count_matrix t) {
    for (int i = 1; i <= rows && i <= 5; ++i) {
        for (int j = 1; j <= columns && j <= 5; ++j) t[i][j] = counts[i - 1][j - 1];
    }
}

TEST(TableStatistics, AgreeWithRInValueAndInPrintedDigits) {
    for (const auto& ref : table_references) {
        SCOPED_TRACE(::testing::Message() << ref.rows << " x " << ref.columns << " table starting " << ref.counts[0][0]
                                          << ", " << ref.counts[0][1]);
        stats::count_matrix t = {};
        to_matrix(ref.counts, ref.rows, ref.columns, t);
        stats::table_margins m = stats::margins_of(t, ref.rows, ref.columns);
        if (ref.rows == 2 && ref.columns == 2) {
            stats::two_by_two_values v = stats::two_by_two(t[1][1], t[1][2], t[2][1], t[2][2]);
            EXPECT_TRUE(near_relative(v.odds_ratio, ref.odds_ratio, exact));
            EXPECT_TRUE(near_relative(v.chi_square, ref.chi2, exact));
            EXPECT_TRUE(near_relative(v.chi_square_corrected, ref.chi2_corrected, exact, 1e-12));
            EXPECT_TRUE(prints_alike("%6.3f", v.chi_square, ref.chi2, exact));
            EXPECT_TRUE(prints_alike("%5.3f", stats::chi_square_p(v.chi_square, 1), ref.chi2_p, p_accuracy));
            EXPECT_TRUE(prints_alike("%5.3f", stats::chi_square_p(v.chi_square_corrected, 1), ref.chi2_corrected_p,
                                     p_accuracy));
            stats::fisher_values f = stats::fisher_p(t[1][1], t[1][2], t[2][1], t[2][2]);
            EXPECT_EQ(f.computed, ref.fisher);
            if (ref.fisher) {
                EXPECT_TRUE(near_relative(f.one_sided, ref.fisher_one, 1e-9, 1e-300));
                EXPECT_TRUE(near_relative(f.two_sided, ref.fisher_two, 1e-9, 1e-300));
                EXPECT_TRUE(prints_alike("%5.3f", f.two_sided, ref.fisher_two, 1e-9));
            }
        } else {
            double chi2 = stats::chi_square_overall(t, ref.rows, ref.columns, m);
            int df = (ref.rows - 1) * (ref.columns - 1);
            EXPECT_TRUE(near_relative(chi2, ref.overall, exact));
            EXPECT_TRUE(prints_alike("%5.3f", stats::chi_square_p(chi2, df), ref.overall_p, p_accuracy));
        }
        if (ref.trend) {
            double trend = stats::chi_square_trend(t, ref.rows, ref.columns, m);
            EXPECT_TRUE(near_relative(trend, ref.trend_chi2, exact));
            EXPECT_TRUE(prints_alike("%5.3f", stats::chi_square_p(trend, 1), ref.trend_p, p_accuracy));
        }
        double h = stats::kruskal_wallis_h(t, ref.rows, ref.columns, m);
        EXPECT_TRUE(near_relative(h, ref.h, exact));
        EXPECT_TRUE(prints_alike("%5.3f", stats::chi_square_p(h, ref.rows - 1), ref.h_p, p_accuracy));
        stats::ordinal_values o = stats::ordinal_measures(t, ref.rows, ref.columns, m);
        ASSERT_TRUE(o.defined && o.t_defined);
        EXPECT_TRUE(near_relative(o.gamma, ref.gamma, exact));
        EXPECT_TRUE(near_relative(o.tau, ref.tau, exact));
        EXPECT_TRUE(near_relative(o.t, ref.t, exact));
        EXPECT_EQ(o.df, ref.df);
        EXPECT_TRUE(near_relative(o.p, ref.t_p, p_accuracy, 1e-10));  // printed to three decimals
        EXPECT_TRUE(prints_alike("%5.3f", o.p, ref.t_p, p_accuracy));
    }
}

std::string report_of(const table_case& c) {
    return lines(file_text([&](const report::sink& out) { write_report(out, c); }));
}

table_case two_by_two(float a, float b, float c, float d) {
    return table_of(2, 2, {{a, b}, {c, d}}, "Exposure  ", "Disease   ", {"Exposed   ", "Unexposed "},
                    {"Ill       ", "Well      "}, "Two by two");
}

// The smallest cell may lie above its expected count (3 against 0.5 here): the one-sided test
// then takes the upper tail. Equally probable tables of the other tail count in the two-sided sum.
TEST(FisherExact, TailOfTheSmallestCellAndTablesAsProbableAsTheObservedOne) {
    struct {
        float a, b, c, d;
        const char* one;
        const char* two;
    } cases[] = {
        // values from R's fisher.test (cli/reference/reference_values.h)
        {10, 5, 3, 12, "P = 0.013", "P = 0.025"},    // the mirror table is as probable as this one
        {3, 5, 4, 100, "P = 0.007", "P = 0.007"},    // the smallest cell above its expected count
        {5, 3, 10, 12, "P = 0.341", "P = 0.682"},    // smallest b
        {12, 10, 3, 5, "P = 0.341", "P = 0.682"},    // smallest c
        {100, 40, 30, 6, "P = 0.106", "P = 0.202"},  // smallest d
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
        std::string text = report_of(two_by_two(c.a, c.b, c.c, c.d));
        EXPECT_NE(text.find(std::string(" Fisher's exact test (one sided):           ") + c.one + "\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(std::string(" Fisher's exact test (two sided):           ") + c.two + "\n"),
                  std::string::npos)
            << text;
    }
}

TEST(FisherExact, LargeCountsNeitherUnderflowNorLoseTheSum) {
    stats::fisher_values f = stats::fisher_p(10, 99999, 99999, 99999);
    ASSERT_TRUE(f.computed);
    EXPECT_EQ(f.one_sided, 0.0);  // the true value is below 1e-10000
    EXPECT_EQ(f.two_sided, 0.0);
    // Large counts near independence: the two-sided P is near 1 and no table is lost.
    f = stats::fisher_p(10, 30000, 10, 30000);
    ASSERT_TRUE(f.computed);
    EXPECT_TRUE(near_relative(f.two_sided, 1.0, 1e-9));
    EXPECT_TRUE(near_relative(f.one_sided, 0.5881132077429175, 1e-9));  // R: phyper(10, 20, 60000, 30010)
    // A distribution symmetric about 10 (half of the 200020 in the first column): the mirror table
    // of 7, reached by a different chain of ratios, counts as equally probable. R: fisher.test.
    f = stats::fisher_p(7, 13, 100003, 99997);
    EXPECT_TRUE(near_relative(f.one_sided, 0.13157596943310484, 1e-9));
    EXPECT_TRUE(near_relative(f.two_sided, 0.26315193886621002, 1e-9));
}

TEST(FisherExact, WrittenOnlyUpToASmallestCellOfTen) {
    EXPECT_EQ(report_of(two_by_two(11, 20, 30, 40)).find("Fisher"), std::string::npos);
    EXPECT_NE(report_of(two_by_two(10, 20, 30, 40)).find("Fisher"), std::string::npos);
    EXPECT_FALSE(stats::fisher_p(11, 20, 30, 40).computed);
}

// Yates' correction stops at zero: a cell within a half of its expected count gives 0, not a
// positive chi-square from overshooting.
TEST(TwoByTwo, YatesCorrectionNeverOvershoots) {
    stats::two_by_two_values v = stats::two_by_two(4, 4, 4, 4);
    EXPECT_EQ(v.chi_square, 0.0);
    EXPECT_EQ(v.chi_square_corrected, 0.0);
    v = stats::two_by_two(7, 12, 8, 15);  // |a - E| = 0.214
    EXPECT_EQ(v.chi_square_corrected, 0.0);
    EXPECT_NE(report_of(two_by_two(7, 12, 8, 15)).find(" Chi-square (corrected)   =  0.000 on 1 df, P = 1.000\n"),
              std::string::npos);
    // A zero cell: the half added to every cell keeps the odds ratio finite.
    EXPECT_TRUE(near_relative(stats::two_by_two(0, 7, 9, 2).odds_ratio, 0.5 * 2.5 / (7.5 * 9.5), exact));
}

TEST(TableStatistics, LinesFollowTheShapeOfTheTable) {
    struct {
        table_case table;
        bool overall, trend, tau_b, tau_c;
    } cases[] = {
        {table_of(2, 3, {{1, 2, 3}, {3, 2, 1}}, "R", "C", {"a", "b"}, {"x", "y", "z"}, "2 x 3"), true, true, false,
         true},
        {table_of(2, 4, {{1, 2, 3, 4}, {4, 3, 2, 1}}, "R", "C", {"a", "b"}, {"w", "x", "y", "z"}, "2 x 4"), true, true,
         false, true},
        {table_of(4, 2, {{1, 4}, {2, 3}, {3, 2}, {4, 1}}, "R", "C", {"a", "b", "c", "d"}, {"x", "y"}, "4 x 2"), true,
         true, false, true},
        {table_of(3, 3, {{3, 1, 1}, {1, 3, 1}, {1, 1, 3}}, "R", "C", {"a", "b", "c"}, {"x", "y", "z"}, "3 x 3"), true,
         false, true, false},
        {table_of(4, 3, {{3, 1, 1}, {1, 3, 1}, {1, 1, 3}, {2, 2, 2}}, "R", "C", {"a", "b", "c", "d"}, {"x", "y", "z"},
                  "4 x 3"),
         true, false, false, true},
        {two_by_two(10, 5, 3, 12), false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.title);
        std::string text = report_of(c.table);
        EXPECT_EQ(text.find(" Chi-square (overall)") != std::string::npos, c.overall);
        EXPECT_EQ(text.find(" Chi-square (trend)") != std::string::npos, c.trend);
        EXPECT_EQ(text.find(" Tau b") != std::string::npos, c.tau_b);
        EXPECT_EQ(text.find(" Tau c") != std::string::npos, c.tau_c);
        EXPECT_EQ(text.find(" Odds ratio") != std::string::npos, !c.overall);
        EXPECT_NE(text.find(" Kruskal-Wallis h"), std::string::npos);
    }
}

TEST(TableReport, ZeroTotalWritesTheTableAndTheMessageOnly) {
    table_case t = table_of(3, 2, {{0, 0}, {4, 6}, {5, 2}}, "Dose      ", "Survival  ",
                            {"Low       ", "Medium    ", "High      "}, {"Alive     ", "Dead      "}, "Empty row");
    std::string text = lines(file_text([&](const report::sink& out) { write_report(out, t, true); }));
    const std::string tail =
        "──────────┼─────────────────────┼──────────\n"
        " \n"
        "\n\n"
        " A row or a column total equals zero!\n No statistics can be calculated.\n";
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    // The row of zeros shows 0% where its percentages have no denominator.
    EXPECT_NE(text.find("Low       │      0%         0%  │      0%\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Chi-square"), std::string::npos);
}

TEST(TableReport, NegativeCountStopsTheStatistics) {
    std::string text = report_of(two_by_two(-3, 5, 4, 100));
    EXPECT_NE(text.find(" A count is negative!\n No statistics can be calculated.\n"), std::string::npos);
    EXPECT_EQ(text.find("Chi-square"), std::string::npos);
    EXPECT_FALSE(stats::fisher_p(-3, 5, 4, 100).computed);
    // Whatever arrives, the statistics end: a negative cell that leaves every total positive.
    table_case odd = table_of(2, 3, {{-1, 5, 6}, {4, 3, 2}}, "R", "C", {"a", "b"}, {"x", "y", "z"}, "odd");
    EXPECT_NE(report_of(odd).find(" A count is negative!"), std::string::npos);
}

// A perfect diagonal gives gamma and tau b of 1. With equal diagonal cells every observation has
// the same concordance as every other, the variance of gamma is zero and t has no value.
TEST(OrdinalAssociation, PerfectDiagonalAndZeroVariance) {
    EXPECT_NE(report_of(two_by_two(5, 0, 0, 7)).find(" Gamma  Γ =  1.000,     t = 10.247,"), std::string::npos);
    std::string text = report_of(two_by_two(5, 0, 0, 5));
    EXPECT_NE(text.find("\n Gamma  Γ =  1.000\n Tau b    =  1.000\n t and P cannot be calculated: the variance of "
                        "gamma is zero.\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    stats::count_matrix t = {};
    fill(t, {{0, 0, 2}, {0, 2, 0}, {2, 0, 0}});  // every pair discordant, equally so
    stats::ordinal_values v = stats::ordinal_measures(t, 3, 3, stats::margins_of(t, 3, 3));
    EXPECT_EQ(v.gamma, -1.0);
    EXPECT_EQ(v.tau, -1.0);
    EXPECT_FALSE(v.t_defined);
}

TEST(OrdinalMeasures, DegreesOfFreedomOfAHugeTableAreCappedNotWrapped) {
    stats::count_matrix t = {};
    fill(t, {{1e10f, 1e9f}, {1e9f, 1e10f}});  // 0.4 N is 8.8e9, past any int
    stats::ordinal_values v = stats::ordinal_measures(t, 2, 2, stats::margins_of(t, 2, 2));
    EXPECT_EQ(v.df, 2147483647);
    EXPECT_TRUE(v.t_defined);
}

}  // namespace
