// The text of the estimate lines: the fixed columns, the number rules, and the lines of each
// analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cli/reference/estimate_values.h"
#include "report/estimate_line.h"
#include "report/estimate_lines.h"
#include "tests/support/cp437_text.h"

namespace {

using namespace estimate_reference;

TEST(EstimateNumber, TheNumberRules) {
    // Many rows sit on both sides of a switch. 9.99996 rounds up to one more whole digit and so
    // loses a decimal, giving 10.00 and not 10.000. 9999999 still prints in full, while 12345678
    // becomes 1.235e+07.
    struct {
        double value;
        const char* text;
    } const cases[] = {
        {10.0 / 3, "3.333"},
        {0.46666666, "0.4667"},
        {42.042118, "42.04"},
        {1234.4, "1234"},
        {-1234.6, "-1235"},
        {12345.6, "12346"},
        {9999.6, "10000"},
        {9.99996, "10.00"},
        {0.99996, "1.000"},
        {0.00012346, "0.0001235"},
        {0.0000123456, "1.235e-05"},
        {9999999, "9999999"},
        {12345678, "1.235e+07"},
        {8, "8.000"},
        {-0.5, "-0.5000"},
        {0, "0"},
        {-0.0, "0"},
        {INFINITY, "infinity"},
        {NAN, "-"},
        {-3e-9, "-3.000e-09"},
    };
    // The value is added to the message because the loop would otherwise not tell which row
    // failed.
    for (const auto& c : cases) EXPECT_EQ(report::estimate_number(c.value), c.text) << c.value;
}

TEST(EstimateNumber, StatisticsPValuesAndDegreesOfFreedom) {
    // The second argument is a number of decimals, not of significant digits, so -0.22811 keeps
    // three places after the point.
    EXPECT_EQ(report::statistic_number(-0.22811, 3), "-0.228");
    EXPECT_EQ(report::statistic_number(-0.0002, 3), "0.000");  // rounds to zero: no minus sign
    EXPECT_EQ(report::statistic_number(2.5e7, 3), "2.500e+07");
    // Degrees of freedom show two decimals only when they are fractional, as in Welch's test; a
    // whole number stays bare.
    EXPECT_EQ(report::df_number(4.2049), "4.20");
    EXPECT_EQ(report::df_number(9), "9");
    EXPECT_EQ(report::p_text(0.83024), "P = 0.8302");
    // The value decides, not its rounded text: 0.00009 would round to 0.0001 at four decimals, yet
    // it prints with "<". Exactly 0.0001 is not below the bound and prints with "=".
    EXPECT_EQ(report::p_text(0.00009), "P < 0.0001");
    EXPECT_EQ(report::p_text(0.0001), "P = 0.0001");
    EXPECT_EQ(report::p_text(1), "P = 1.0000");
    EXPECT_EQ(report::p_text(NAN), "P = -");
}

// The label starts in column 1, the estimate ends in column 48, the lower limit in 60 and the
// upper in 74, with " to " in 61 to 64. Whole lines are compared, so a shift of one blank fails.
TEST(EstimateLine, FixedColumns) {
    //                  0         1         2         3         4         5         6         7
    //                  01234567890123456789012345678901234567890123456789012345678901234567890123456789
    EXPECT_EQ(report::estimate_heading(), "                                         Estimate   95% confidence limits");
    EXPECT_EQ(report::estimate_line("Odds ratio (Woolf log)", {8, 1.5222829538, 42.042118}),
              " Odds ratio (Woolf log)                     8.000       1.522 to      42.04");
    EXPECT_EQ(report::estimate_line("Odds ratio (conditional, Fisher exact)", {0, 0, INFINITY}),
              " Odds ratio (conditional, Fisher exact)         0           0 to   infinity");
    // Missing limits still print as dashes joined by "to"; the layout does not shrink for them.
    EXPECT_EQ(report::estimate_line("Likelihood ratio, positive (log)", {INFINITY, NAN, NAN}),
              " Likelihood ratio, positive (log)        infinity           - to          -");
    // With a single value in place of three, the line ends after the estimate and has no trailing
    // blanks.
    EXPECT_EQ(report::estimate_line("Youden index", 0.6375), " Youden index                              0.6375");
    // Here the label may run up to column 50, since no estimate stands in the line, and the P text
    // starts in column 51.
    EXPECT_EQ(report::test_line(" Welch t = -0.228 on 4.20 df", 0.83024),
              " Welch t = -0.228 on 4.20 df                       P = 0.8302");
    EXPECT_EQ(report::test_line(" Mann-Whitney W = 3", 1e-7),
              " Mann-Whitney W = 3                                P < 0.0001");
    // Widest values keep their columns: the estimate ends at 48, the limits at 60 and 74.
    std::string wide = report::estimate_line("x", {-1.234e-12, -9999999, -INFINITY});
    // "-1.234e-12" is ten characters and fills columns 39 to 48 completely. The piece starts at 38
    // to show that one blank still separates it from the label.
    EXPECT_EQ(wide.substr(38, 11), " -1.234e-12");
    EXPECT_EQ(wide.substr(49, 26), "    -9999999 to  -infinity");
}

// The label has 38 columns, 1 to 38. The longer one loses its end, and the estimate stays where it
// is.
TEST(EstimateLine, LabelsAreCutBeforeTheEstimate) {
    std::string line = report::estimate_line(std::string(60, 'L'), {1, 0.5, 2});
    EXPECT_EQ(line.substr(1, 38), std::string(38, 'L'));
    EXPECT_EQ(line.substr(39, 10), "     1.000");
    EXPECT_EQ(report::label_with_reason("Mean (t)", "too few values"), "Mean (t); too few values");
    // A reason is added whole or not at all. This label has 34 characters and "; no spread" would
    // bring it to 45, past the 38 that fit, so the label stands alone.
    EXPECT_EQ(report::label_with_reason("Standardized difference (Hedges g)", "no spread"),
              "Standardized difference (Hedges g)");
    EXPECT_EQ(report::note_line(std::string(100, 'n')).size(), 80u);
}

TEST(EstimateLines, TheWorkedTwoByTwo) {
    // By hand: the risks are 10/15 = 0.6667 and 3/15 = 0.2, their ratio 3.333, their difference
    // 0.4667, and the odds ratio 10 x 12 / (5 x 3) = 8.
    report::estimate_text t = report::effect_measure_lines(10, 5, 3, 12);
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[0], " Risk, row 1 (Wilson score)                0.6667      0.4171 to     0.8482");
    EXPECT_EQ(t[2], " Risk ratio (Katz log)                      3.333       1.139 to      9.752");
    EXPECT_EQ(t[3], " Risk difference (Newcombe score)          0.4667      0.1121 to     0.6897");
    // Patients are counted whole and rounded up: 1/0.4667 = 2.14 gives 3. The limits change places
    // when inverted: 1/0.6897 = 1.45 gives 2 as the lower and 1/0.1121 = 8.92 gives 9 as the
    // upper.
    EXPECT_EQ(t[4], " Patients per extra outcome, row 1              3           2 to          9");
    EXPECT_EQ(t[5], " Odds ratio (Woolf log)                     8.000       1.522 to      42.04");
    EXPECT_EQ(t[6], " Odds ratio (conditional, Fisher exact)     7.375       1.220 to      60.95");
    EXPECT_EQ(t[7], " Odds ratio (median-unbiased, mid-P)        7.193       1.463 to      46.55");
    EXPECT_EQ(report::two_by_two_compared("Aspirin", "Placebo", "MI"),
              " Row 1 Aspirin against row 2 Placebo; outcome: column 1 MI");
}

TEST(EstimateLines, ZeroCellsAndAnUndecidedDifference) {
    // Row 1 has no outcome, so the ratio labels must say that 0.5 was added. The difference is 0 -
    // 0.2 with limits on both sides of 0; its inverse has no single range there, and a sentence
    // replaces the numbers.
    report::estimate_text t = report::effect_measure_lines(0, 5, 3, 12);
    EXPECT_EQ(t[2].substr(0, 39), " Risk ratio (Katz log, 0.5 added)      ");
    EXPECT_EQ(t[4], " Number needed to treat: the limits of the risk difference include 0.");
    EXPECT_EQ(t[5].substr(0, 39), " Odds ratio (Woolf log, 0.5 added)     ");
    // Both rows are without an outcome here. Although cells are 0, the reason takes the place of
    // "0.5 added".
    EXPECT_EQ(report::effect_measure_lines(0, 6, 0, 9)[2].substr(0, 39), " Risk ratio (Katz log); no outcome     ");
    // An empty row has no risk difference, so there are no limits to include 0.
    EXPECT_EQ(report::effect_measure_lines(1, 0, 0, 0)[4],
              " Number needed to treat; empty row              -           - to          -");
    EXPECT_EQ(report::effect_measure_lines(0, 0, 4, 2)[4],
              " Number needed to treat; empty row              -           - to          -");
}

TEST(EstimateLines, TestsOfOneProportionAndOneMean) {
    report::estimate_text p = report::proportion_lines(7, 20, 0.3);
    // The size is asserted before the lines are indexed, since a shorter result would be read out
    // of bounds.
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[3].substr(0, 51), " Exact binomial test against p0 = 0.30             ");
    // The expected count is 20 x 0.3 = 6, so the statistic is (7 - 6)^2 / (20 x 0.3 x 0.7) = 1/4.2
    // = 0.238.
    EXPECT_EQ(p[4].substr(0, 31), " Score test, chi-square = 0.238");
    // A p0 of 0 asks for no test, so the two test lines drop out and three lines remain.
    EXPECT_EQ(report::proportion_lines(7, 20, 0).size(), 3u);
    report::estimate_text m = report::one_mean_lines({5.1, 4.8, 6.2, 5.9, 7.3, 4.4, 6.8, 5.5, 6.1, 5.0}, true, 5.2);
    ASSERT_EQ(m.size(), 5u);
    // The expected text is converted to code page 437, where the Greek letter is one byte; in
    // UTF-8 it would take two, and the 24 bytes compared would not line up.
    EXPECT_EQ(m[1].substr(0, 24), screen_test::cp437(" Difference from µo (t) "));
    EXPECT_EQ(m[2].substr(0, 20), " t = 1.754 on 9 df  ");
    // V is the sum of the ranks of the positive differences from 5.2. Those are 0.3, 0.7, 0.9,
    // 1.0, 1.6 and 2.1 with the ranks 3, 5, 7, 8, 9 and 10, together 42.
    EXPECT_EQ(m[3].substr(0, 28), " Wilcoxon signed-rank V = 42");
    EXPECT_EQ(report::one_mean_lines({3.0}, false, 0)[0].substr(0, 28), " Mean (t); too few values   ");
}

// No line of any analysis passes column 79 or shows nan, inf or stars, whatever the data.
void expect_clean(const report::estimate_text& lines) {
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 80u) << line;
        EXPECT_EQ(line.find("nan"), std::string::npos) << line;
        // The blank after "inf" lets the word "infinity" pass, which is the wanted form.
        EXPECT_EQ(line.find("inf "), std::string::npos) << line;
        EXPECT_EQ(line.find('*'), std::string::npos) << line;
        // The " to " in column 61 marks a line with limits. Columns 49 and 50 must then be blank,
        // or the lower limit has run into the estimate. The length is tested first because compare
        // throws when its start lies beyond the end of the line.
        if (line.size() > 60 && line.compare(61, 4, " to ") == 0) {
            EXPECT_EQ(line.substr(49, 2), "  ") << line;
        }
    }
}

// Checks the form of the lines only, not their values: the reference cases serve as a wide range
// of inputs.
TEST(EstimateLines, EveryLineOfEveryReferenceCaseIsClean) {
    for (const auto& r : two_by_two_references) {
        expect_clean(report::effect_measure_lines(r.a, r.b, r.c, r.d));
        expect_clean(report::diagnostic_lines(r.a, r.b, r.c, r.d));
    }
    for (const auto& r : proportion_references) expect_clean(report::proportion_lines(r.x, r.n, r.p0));
    // Joins a name too long for its label, an empty name and zero counts in both lists.
    expect_clean(report::group_proportion_lines({"A very long group name indeed", "B", ""}, {3, 0, 5}, {4, 6, 0}));
    for (const auto& r : one_mean_references) expect_clean(report::one_mean_lines(r.x, true, r.mu0));
    for (const auto& r : two_mean_references)
        expect_clean(report::two_mean_lines("Treated group name", "Control", r.x, r.y));
    for (const auto& r : paired_references) expect_clean(report::paired_mean_lines(r.x, r.y));
    for (const auto& r : regression_references) expect_clean(report::regression_lines(r.x, r.y));
    // The last three calls are inputs without a usual answer: one value in each group, pairs that
    // are all equal, and a regression whose x never changes.
    expect_clean(report::two_mean_lines("a", "b", {1.0}, {2.0}));
    expect_clean(report::paired_mean_lines({1.0, 2.0}, {1.0, 2.0}));
    expect_clean(report::regression_lines({1.0, 1.0, 1.0}, {2.0, 3.0, 4.0}));
}

}  // namespace

// Pairs that all differ by nothing: the mean difference 0 with no limits and no t, and why.
TEST(EstimateLines, PairsWithoutAnyDifferenceSayThereIsNoVariation) {
    // The three differences are all 0, so their mean exists but their standard deviation is 0, and
    // t would be 0/0.
    report::estimate_text t = report::paired_mean_lines({120, 130, 140}, {120, 130, 140});
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0], " Mean difference (paired t)                     0           - to          -");
    EXPECT_EQ(t[1], " t: - ; no variation in the differences");
}
