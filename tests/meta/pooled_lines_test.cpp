// The records of the pooled views: order, scale, and the words where a number cannot be given.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "report/pooled_lines.h"
#include "stats/study_effects.h"
#include "tests/support/cp437_text.h"

namespace {

using report::line_kind;

// Cycles through five published rows, each a ratio with its lower and upper limit, so that larger
// sets need no more data. The estimate and upper limit grow by 1% per study: study 1 is taken as
// it stands, study 6 becomes 0.82 x 1.05 = 0.861 with upper limit 0.96 x 1.05 = 1.008. The lower
// limit stays, so the estimate remains inside its limits. At most 30 studies fit in the array.
stats::pooled_result hazard_ratios(int studies) {
    const double published[][3] = {
        {0.82, 0.70, 0.96}, {0.75, 0.61, 0.92}, {0.91, 0.77, 1.08}, {0.64, 0.45, 0.91}, {0.88, 0.79, 0.98}};
    stats::study_effect effects[30];
    for (int i = 0; i < studies; ++i) {
        const double* e = published[i % 5];
        effects[i] = stats::published_effect(e[0] * (1 + 0.01 * i), e[1], e[2] * (1 + 0.01 * i), true);
    }
    return stats::pool_studies(studies, effects);
}

// Puts a bar after each label, the last one included, so expected strings end in a bar. Comparing
// the joined text catches a missing, extra or misplaced line at once.
std::string labels(const report::result_lines& lines) {
    std::string s;
    for (int i = 0; i < lines.count; ++i) s += std::string(lines.line[i].label) + "|";
    return s;
}

TEST(PooledLines, RatiosAreShownOnTheirOwnScaleAndTauSquaredOnTheLogScale) {
    stats::pooled_result r = hazard_ratios(5);
    // The checks below pick lines by index and so rest on the order of labels compared first. If
    // that order changes, the indices must change with it.
    report::result_lines lines = report::pooled_view_lines(r, true);
    // Every pooled estimate followed by its test of overall effect.
    EXPECT_EQ(labels(lines),
              screen_test::cp437("Fixed effect (inverse variance)|Test of overall effect|Heterogeneity|I² (%)|"
                                 "Random effects (DerSimonian-Laird)|Test of overall effect|Random effects (REML)|"
                                 "Test of overall effect|REML, Hartung-Knapp limits|Test of overall effect|"
                                 "Prediction interval|tau² (REML), Q-profile limits|Egger's test|"));
    const report::result_line& fixed = lines.line[0];
    EXPECT_EQ(fixed.kind, report::line_kind::estimate);
    EXPECT_DOUBLE_EQ(fixed.estimate, std::exp(r.fixed.value));
    EXPECT_DOUBLE_EQ(fixed.lower, std::exp(r.fixed.lower));
    // The tests on the analysis scale: z of the fixed effect, t on k - 1 df of Hartung-Knapp.
    EXPECT_EQ(lines.line[1].kind, report::line_kind::overall);
    EXPECT_STREQ(lines.line[1].statistic, "z");
    // Unlike the estimate and its limits, z and P are taken from the result unchanged: they belong
    // to the log scale and must not be exponentiated.
    EXPECT_DOUBLE_EQ(lines.line[1].value, r.fixed.z);
    EXPECT_DOUBLE_EQ(lines.line[1].p, r.fixed.p);
    // A z test has no degrees of freedom, which the record gives as 0.
    EXPECT_EQ(lines.line[1].df, 0);
    EXPECT_EQ(lines.line[2].kind, report::line_kind::test);
    EXPECT_STREQ(lines.line[2].statistic, "Q");
    EXPECT_EQ(lines.line[2].df, 4);
    EXPECT_DOUBLE_EQ(lines.line[8].upper, std::exp(r.hartung_knapp.upper));
    EXPECT_STREQ(lines.line[9].statistic, "t");
    EXPECT_EQ(lines.line[9].df, 4);
    EXPECT_DOUBLE_EQ(lines.line[9].p, r.hartung_knapp_p);
    EXPECT_EQ(lines.line[10].kind, report::line_kind::interval);
    // Tau² is a variance of log ratios, so it is not exponentiated even in a view of ratios.
    EXPECT_DOUBLE_EQ(lines.line[11].upper, r.reml_tau.upper);
    EXPECT_EQ(lines.line[12].kind, report::line_kind::test);
    // Egger's regression fits an intercept and a slope, so five studies leave 5 - 2 = 3 degrees of
    // freedom.
    EXPECT_EQ(lines.line[12].df, 3);
    EXPECT_STREQ(lines.line[12].words, report::little_power);
    EXPECT_STREQ(report::pooled_view_lines(hazard_ratios(12), true).line[12].words, "");
    report::result_lines differences = report::pooled_view_lines(r, false);
    // The same pooled result with the ratio flag off: the value comes through without exp.
    EXPECT_DOUBLE_EQ(differences.line[0].estimate, r.fixed.value);
}

TEST(PooledLines, TooFewStudiesGiveWordsNotNumbers) {
    struct expectation {
        int studies;
        std::string words;  // label: words, for every line that has no number
    };
    // The words must come in the order of the lines. One study still has a fixed effect with its
    // test, two lack just Egger's test, and from three on each line has numbers.
    const expectation cases[] = {
        {1, screen_test::cp437(
                "Heterogeneity: not computed: one study|Random effects (DerSimonian-Laird): not computed: one study|"
                "Random effects (REML): not computed: one study|REML, Hartung-Knapp limits: not computed: one study|"
                "Prediction interval: not computed: one study|tau² (REML), Q-profile limits: not computed: one study|"
                "Egger's test: not computed: fewer than 3 studies|")},
        {2, "Egger's test: not computed: fewer than 3 studies|"},
        {3, ""},
    };
    for (const expectation& c : cases) {
        SCOPED_TRACE(c.studies);
        report::result_lines lines = report::pooled_view_lines(hazard_ratios(c.studies), true);
        std::string words;
        for (int i = 0; i < lines.count; ++i)
            if (lines.line[i].kind == report::line_kind::words)
                words += std::string(lines.line[i].label) + ": " + lines.line[i].words + "|";
        EXPECT_EQ(words, c.words);
    }
}

TEST(PooledLines, TwoByTwoViewAddsTheRiskRatio) {
    // Events and patients of the treated group, then of the control group. All groups have 100
    // patients, so each study weighs the same in the risk ratio: 55 x 0.5 over 55 x 0.5 is 1, with
    // log 0 and z 0.
    const stats::study_counts counts[] = {{5, 100, 30, 100}, {30, 100, 5, 100}, {20, 100, 20, 100}};
    stats::study_effect effects[3];
    for (int i = 0; i < 3; ++i) effects[i] = stats::log_odds_ratio_effect(counts[i]);
    stats::pooled_result r = stats::pool_studies(3, effects);
    stats::pooled_estimate rr = stats::mantel_haenszel_risk_ratio(3, counts);
    report::result_lines lines = report::random_effects_view_lines(r, rr);
    EXPECT_EQ(labels(lines),
              screen_test::cp437("Random effects (REML)|Test of overall effect|REML, Hartung-Knapp limits|"
                                 "Test of overall effect|Prediction interval|tau² (REML), Q-profile limits|"
                                 "Risk ratio (Mantel-Haenszel)|Test of overall effect|Egger's test|"));
    EXPECT_NEAR(lines.line[6].estimate, 1.0, 1e-12);  // 55 events in each arm of equal size
    EXPECT_NEAR(lines.line[7].value, 0, 1e-9);
    // A risk ratio that cannot be computed has no test under it.
    const stats::study_counts no_control_events[] = {{3, 50, 0, 50}};
    // With no control events the ratio would divide by zero. Its line then holds words and its
    // test line is left out, so Egger's test moves up from index 8 to 7.
    report::result_lines none =
        report::random_effects_view_lines(r, stats::mantel_haenszel_risk_ratio(1, no_control_events));
    EXPECT_EQ(none.line[6].kind, report::line_kind::words);
    EXPECT_STREQ(none.line[6].words, "not computed: no events in a group");
    EXPECT_STREQ(none.line[7].label, "Egger's test");
}

}  // namespace

// Effects exactly on a line in their standard errors: Egger's t would be rounding noise, so the
// line shows no t and no P and says the fit is exact.
TEST(PooledLines, EggersTestOnAnExactFitShowsNoTAndSaysSo) {
    stats::study_effect effects[4];
    const double se[] = {0.1, 0.2, 0.3, 0.5};
    // The effects are 0.17, 0.24, 0.31 and 0.45, each 0.1 + 0.7 times its standard error, stored
    // with the squared error as variance. The residuals vanish but for rounding, and t would
    // divide by nearly nothing.
    for (int i = 0; i < 4; ++i) effects[i] = {true, 0.1 + 0.7 * se[i], se[i] * se[i]};
    stats::pooled_result r = stats::pool_studies(4, effects);
    EXPECT_TRUE(r.egger.exact_fit);
    EXPECT_FALSE(r.egger.computed);
    report::result_lines lines = report::pooled_view_lines(r, false);
    const report::result_line& egger = lines.line[lines.count - 1];
    EXPECT_STREQ(egger.label, "Egger's test");
    EXPECT_TRUE(std::isnan(egger.value));
    EXPECT_TRUE(std::isnan(egger.p));
    EXPECT_NE(std::string(egger.words).find("exact fit"), std::string::npos);
    // Off the line by a little more than rounding: t is given again.
    effects[2].y += 1e-3;
    EXPECT_TRUE(stats::pool_studies(4, effects).egger.computed);
}
