// Paired tables against R: observed and chance agreement, kappa and the weighted kappas with
// their ASE and limits (vcd), Bowker's symmetry test, McNemar's tests with the exact and mid-P
// values, the matched odds ratio and Newcombe's paired difference; and the tables refused.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/agreement.h"
#include "tests/stats/agreement_reference.h"

namespace {

using namespace agreement_reference;

// Everything here is exact to rounding except the chi-square P on more than 1 df, which carries
// chi_square_p's accuracy (5e-6 relative, see probability_test.cpp), and the binomial limits and
// tails, summed and solved to about 1e-13.
constexpr double exact = 1e-12;
constexpr double binomial = 1e-9;
constexpr double p_accuracy = 5e-6;

// Equal to rel relative (or absolutely below 1e-15), NaN to NaN, infinity to infinity.
::testing::AssertionResult near(double got, double want, double rel) {
    if (std::isnan(want)   ? std::isnan(got)
        : std::isinf(want) ? got == want
                           : std::fabs(got - want) <= rel * std::fabs(want) + 1e-15)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want;
}

stats::paired_table table_of(const paired_reference& r) {
    stats::paired_table t{r.categories, {}};
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) t.count[i][j] = r.count[i][j];
    }
    return t;
}

void expect_kappa(const stats::kappa_estimate& got, const double want[4], const char* what) {
    EXPECT_TRUE(near(got.value, want[0], exact)) << what;
    EXPECT_TRUE(near(got.ase, want[1], exact)) << what << " ASE";
    EXPECT_TRUE(near(got.limits.estimate, want[0], exact)) << what;
    EXPECT_TRUE(near(got.limits.lower, want[2], exact)) << what << " lower";
    EXPECT_TRUE(near(got.limits.upper, want[3], exact)) << what << " upper";
}

TEST(Agreement, KappaAndSymmetryAgreeWithR) {
    for (const auto& r : paired_references) {
        SCOPED_TRACE(::testing::Message() << r.categories << " x " << r.categories << " table starting "
                                          << r.count[0][0] << " " << r.count[0][1]);
        stats::agreement_measures m = stats::agreement_measures_of(table_of(r));
        ASSERT_EQ(m.status, stats::agreement_status::done);
        EXPECT_TRUE(near(m.observed, r.observed, exact));
        EXPECT_TRUE(near(m.chance, r.chance, exact));
        expect_kappa(m.kappa, r.kappa, "kappa");
        ASSERT_EQ(m.weighted, r.categories >= 3);
        if (m.weighted) {
            expect_kappa(m.linear, r.linear, "linear weights");
            expect_kappa(m.quadratic, r.quadratic, "quadratic weights");
        } else {
            // A 2 x 2 table has no weighted kappa of its own (vcd's equals Cohen's).
            EXPECT_TRUE(std::isnan(m.linear.value) && std::isnan(m.quadratic.value));
        }
        EXPECT_EQ(m.bowker.exists, !std::isnan(r.bowker[0]));
        EXPECT_TRUE(near(m.bowker.test.statistic, r.bowker[0], exact));
        EXPECT_TRUE(near(m.bowker.test.df, r.bowker[1], 0));
        EXPECT_TRUE(near(m.bowker.test.p, r.bowker[2], r.bowker[1] == 1 ? exact : p_accuracy));
        EXPECT_EQ(m.bowker.pairs_left_out, r.pairs_left_out);
        EXPECT_EQ(m.bowker.pairs_used + m.bowker.pairs_left_out, r.categories * (r.categories - 1) / 2);
        EXPECT_EQ(m.two_by_two, r.categories == 2);
        if (m.two_by_two) {
            EXPECT_EQ(m.mcnemar.discordant, r.count[0][1] + r.count[1][0]);
        }
    }
}

TEST(Agreement, McNemarAgreesWithR) {
    for (const auto& r : mcnemar_references) {
        SCOPED_TRACE(::testing::Message() << r.a << " " << r.b << " / " << r.c << " " << r.d);
        stats::mcnemar_result m = stats::mcnemar_2x2(r.a, r.b, r.c, r.d);
        double discordant = r.b + r.c;
        EXPECT_EQ(m.status, discordant == 0   ? stats::mcnemar_status::no_discordant
                            : discordant < 10 ? stats::mcnemar_status::few_discordant
                                              : stats::mcnemar_status::tested);
        EXPECT_TRUE(near(m.chi_square.statistic, r.chi_square[0], exact));
        EXPECT_TRUE(near(m.chi_square.p, r.chi_square[1], exact));
        EXPECT_TRUE(near(m.corrected.statistic, r.corrected[0], exact));
        EXPECT_TRUE(near(m.corrected.p, r.corrected[1], exact));
        EXPECT_TRUE(near(m.exact_p, r.exact_p, binomial));
        EXPECT_TRUE(near(m.mid_p, r.mid_p, binomial));
        EXPECT_TRUE(near(m.odds_ratio.estimate, r.odds_ratio[0], exact));
        EXPECT_TRUE(near(m.odds_ratio.lower, r.odds_ratio[1], binomial));
        EXPECT_TRUE(near(m.odds_ratio.upper, r.odds_ratio[2], binomial));
        EXPECT_TRUE(near(m.difference.estimate, r.difference[0], exact));
        EXPECT_TRUE(near(m.difference.lower, r.difference[1], exact));
        EXPECT_TRUE(near(m.difference.upper, r.difference[2], exact));
    }
}

TEST(Agreement, TablesThatCannotBeRead) {
    stats::paired_table t{3, {{4, 1, 0}, {2, 5, 1}, {0, 1, 6}}};
    EXPECT_EQ(stats::agreement_measures_of(t).status, stats::agreement_status::done);
    for (int categories : {1, 6}) {
        stats::paired_table wrong = t;
        wrong.categories = categories;
        EXPECT_EQ(stats::agreement_measures_of(wrong).status, stats::agreement_status::bad_size);
    }
    for (double bad : {-1.0, 2.5, double(NAN), double(INFINITY)}) {
        stats::paired_table wrong = t;
        wrong.count[2][1] = bad;
        stats::agreement_measures m = stats::agreement_measures_of(wrong);
        EXPECT_EQ(m.status, stats::agreement_status::bad_counts) << bad;
        EXPECT_TRUE(std::isnan(m.kappa.value) && std::isnan(m.observed));
    }
    // Counts outside the table's categories are not read.
    stats::paired_table outside = t;
    outside.count[3][3] = -7;
    EXPECT_EQ(stats::agreement_measures_of(outside).status, stats::agreement_status::done);
    EXPECT_EQ(stats::agreement_measures_of(stats::paired_table{2, {}}).status, stats::agreement_status::empty);
}

}  // namespace
