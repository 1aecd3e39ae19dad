// Proportions, 2 x 2 effect measures and the diagnostic test against R.
#include <gtest/gtest.h>

#include <cmath>

#include "cli/reference/estimate_values.h"
#include "report/estimate_line.h"
#include "stats/estimates.h"

namespace {

using namespace estimate_reference;

// Equal to rel relative (or absolutely below 1e-300), NaN to NaN, infinity to infinity.
::testing::AssertionResult near(double got, double want, double rel) {
    // NaN and infinity are settled first, because a difference involving NaN, or of two equal
    // infinities, is NaN and would fail the tolerance. With rel 1e-12 a reference of 8 allows
    // 8e-12; a reference of 0 allows only the 1e-300, so the result must be practically zero
    // itself.
    if (std::isnan(want)   ? std::isnan(got)
        : std::isinf(want) ? got == want
                           : std::fabs(got - want) <= rel * std::fabs(want) + 1e-300)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want;
}

// Within the tolerance of fisher.test's uniroot: 1.2e-4 on psi when psi < 1, on 1/psi above.
::testing::AssertionResult within_fisher_test(double got, double want) {
    // One value above 1 is enough to compare both as reciprocals, so the pair is always on the
    // same scale. 60.99 against 60.95 differs by 0.04 directly but by about 1.1e-5 inverted, which
    // passes.
    bool inverted = got > 1 || want > 1;
    double difference = inverted ? std::fabs(1 / got - 1 / want) : std::fabs(got - want);
    // A NaN on either side fails here, even when both are NaN, unlike in near.
    if (got == want || difference <= 1.3e-4) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", fisher.test " << want;
}

// The reference holds estimate, lower and upper in that order. The array parameter is really a
// pointer, so references with a fourth element, such as the risk ratio's flag, can be passed too;
// that element is not read here.
void expect_interval(const stats::interval& got, const double want[3], double rel, const char* what) {
    EXPECT_TRUE(near(got.estimate, want[0], rel)) << what << " estimate";
    EXPECT_TRUE(near(got.lower, want[1], rel)) << what << " lower";
    EXPECT_TRUE(near(got.upper, want[2], rel)) << what << " upper";
}

TEST(EffectMeasures, AgreeWithRForEveryTable) {
    for (const auto& r : two_by_two_references) {
        SCOPED_TRACE(::testing::Message() << r.a << " " << r.b << " / " << r.c << " " << r.d);
        stats::effect_measures e = stats::effect_measures_2x2(r.a, r.b, r.c, r.d);
        expect_interval(e.risk1, r.risk1, 1e-12, "risk 1");
        expect_interval(e.risk2, r.risk2, 1e-12, "risk 2");
        expect_interval(e.risk_ratio.value, r.rr, 1e-12, "risk ratio");
        // The fourth element of the reference is 1 where a half was added to the cells, so the
        // flag is checked along with the numbers.
        EXPECT_EQ(e.risk_ratio.half_added, r.rr[3] == 1);
        expect_interval(e.risk_difference, r.rd, 1e-12, "risk difference");
        if (r.a + r.c == 0 || r.b + r.d == 0) {
            // An empty column says nothing about the odds: R still gives 0 (0 to infinity) and a
            // Woolf ratio of the halves added; here the odds ratios do not exist.
            EXPECT_TRUE(std::isnan(e.woolf.value.estimate) && std::isnan(e.conditional.estimate) &&
                        std::isnan(e.mid_p.estimate));
            // The risks, their ratio and their difference have been compared by now; only the odds
            // ratio comparisons with R are skipped.
            continue;
        }
        expect_interval(e.woolf.value, r.woolf, 1e-12, "Woolf");
        EXPECT_EQ(e.woolf.half_added, r.woolf[3] == 1);
        // The conditional ratio is checked twice: against the tight roots here at 1e-9, then
        // against fisher.test's own coarser output.
        expect_interval(e.conditional, r.fisher, 1e-9, "conditional");
        // fisher.test stops its roots at 1.2e-4 on psi below 1 and on 1/psi above: within that of
        // the tight roots (60.99 for 60.95 on 10 5 / 3 12, 76.34 for 76.35 on 45 10 / 5 90).
        EXPECT_TRUE(within_fisher_test(e.conditional.estimate, r.fisher_test[0])) << "estimate";
        EXPECT_TRUE(within_fisher_test(e.conditional.lower, r.fisher_test[1])) << "lower";
        EXPECT_TRUE(within_fisher_test(e.conditional.upper, r.fisher_test[2])) << "upper";
        expect_interval(e.mid_p, r.mid_p, 1e-9, "mid-P");
    }
}

TEST(EffectMeasures, TheWorkedExample) {
    stats::effect_measures e = stats::effect_measures_2x2(10, 5, 3, 12);
    // 10 x 12 / (5 x 3) = 8. The rounded values below are allowed half a unit of their last digit,
    // as 5e-4 for 1.522 and 5e-3 for 42.04.
    EXPECT_NEAR(e.woolf.value.estimate, 8.0, 1e-12);
    EXPECT_NEAR(e.woolf.value.lower, 1.522, 5e-4);
    EXPECT_NEAR(e.woolf.value.upper, 42.04, 5e-3);
    // The rows are the groups: 10 of 15 against 3 of 15 gives 0.6667 / 0.2 = 3.333.
    EXPECT_NEAR(e.risk_ratio.value.estimate, 3.333, 5e-4);
    EXPECT_NEAR(e.risk_ratio.value.lower, 1.139, 5e-4);
    EXPECT_NEAR(e.risk_ratio.value.upper, 9.752, 5e-4);
    // RD = 0.4667 with limits 0.1121 to 0.6897: one extra outcome per 2.143 patients (1.450 to
    // 8.918), counted in whole patients: 3 (2 to 9).
    ASSERT_TRUE(e.needed.exists);
    EXPECT_FALSE(e.needed.avoided);
    EXPECT_EQ(e.needed.value.estimate, 3);
    // The limits change places under the reciprocal: the lower number needed comes from the upper
    // risk difference, 1 / 0.6897 = 1.45, taken up to 2.
    EXPECT_EQ(e.needed.value.lower, 2);
    EXPECT_EQ(e.needed.value.upper, 9);
}

TEST(EffectMeasures, EpitoolsMidPWhereItConverges) {
    // epitools' own root finder is coarse (260.7 for the root 262.6 on 45 10 / 5 90): within 1%.
    for (const auto& r : epitools_mid_p) {
        stats::interval m = stats::mid_p_odds_ratio(r.a, r.b, r.c, r.d);
        // The tolerance is a share of the reference: at 260.7 it allows 2.6, enough for the
        // difference of 1.9 from the root 262.6.
        EXPECT_NEAR(m.estimate, r.estimate, 1e-2 * r.estimate);
        EXPECT_NEAR(m.lower, r.lower, 1e-2 * r.lower);
        EXPECT_NEAR(m.upper, r.upper, 1e-2 * r.upper);
    }
}

TEST(EffectMeasures, NumberNeededOnlyWhenTheLimitsExcludeZero) {
    // The arguments are estimate, lower and upper. With limits of -0.05 and 0.25 the reciprocals
    // would be -20 and 4, with no single range between them as the difference passes through zero.
    EXPECT_FALSE(stats::number_needed_of({0.1, -0.05, 0.25}).exists);
    // A negative difference sets the avoided flag, and the numbers themselves are given as
    // positive: -0.3 leads to the lower limit 4 and -0.1 to the upper limit 10.
    stats::number_needed avoided = stats::number_needed_of({-0.2, -0.3, -0.1});
    ASSERT_TRUE(avoided.exists);
    EXPECT_TRUE(avoided.avoided);
    // 1 / 0.2 and 1 / 0.1 are whole up to rounding noise and stay 5 and 10; 1 / 0.3 goes up to 4.
    EXPECT_EQ(avoided.value.estimate, 5);
    EXPECT_EQ(avoided.value.lower, 4);
    EXPECT_EQ(avoided.value.upper, 10);
    // Going up, not to the nearest, is what makes 40.1 into 41; the reciprocal of 1 / 10.0 must
    // still stay 10 and not become 11 through rounding noise.
    stats::number_needed harm = stats::number_needed_of({1 / 22.8, 1 / 40.1, 1 / 10.0});
    EXPECT_EQ(harm.value.estimate, 23);
    EXPECT_EQ(harm.value.lower, 10);
    EXPECT_EQ(harm.value.upper, 41);
}

TEST(EffectMeasures, NothingWhereTheTableSaysNothing) {
    // The first risk is 0 / 0, so it and each measure that compares the two rows must come out as
    // NaN, not as zero or infinity.
    stats::effect_measures e = stats::effect_measures_2x2(0, 0, 3, 4);  // an empty row
    EXPECT_TRUE(std::isnan(e.risk1.estimate));
    EXPECT_TRUE(std::isnan(e.risk_ratio.value.estimate));
    EXPECT_TRUE(std::isnan(e.risk_difference.estimate));
    EXPECT_TRUE(std::isnan(e.woolf.value.estimate));
    EXPECT_TRUE(std::isnan(e.conditional.estimate));
    EXPECT_TRUE(std::isnan(e.mid_p.estimate));
}

TEST(DiagnosticTest, AgreesWithR) {
    for (const auto& r : diagnostic_references) {
        SCOPED_TRACE(::testing::Message() << r.a << " " << r.b << " / " << r.c << " " << r.d);
        stats::diagnostic_measures m = stats::diagnostic_measures_2x2(r.a, r.b, r.c, r.d);
        expect_interval(m.sensitivity, r.se, 1e-9, "sensitivity");
        expect_interval(m.specificity, r.sp, 1e-9, "specificity");
        expect_interval(m.positive_predictive, r.ppv, 1e-9, "PPV");
        expect_interval(m.negative_predictive, r.npv, 1e-9, "NPV");
        expect_interval(m.prevalence, r.prevalence, 1e-9, "prevalence");
        expect_interval(m.accuracy, r.accuracy, 1e-9, "accuracy");
        expect_interval(m.lr_positive, r.lr_positive, 1e-12, "LR+");
        expect_interval(m.lr_negative, r.lr_negative, 1e-12, "LR-");
        // Youden's index lies between -1 and 1 and may be near zero, so the tolerance is absolute,
        // not relative.
        EXPECT_NEAR(m.youden, r.youden, 1e-12);
    }
}

TEST(OneProportion, AgreesWithRIncludingXAtZeroAndN) {
    for (const auto& r : proportion_references) {
        SCOPED_TRACE(::testing::Message() << r.x << " of " << r.n << " against " << r.p0);
        // The three kinds of limits depend on x and n alone; p0 enters only the two tests further
        // down. Where a reference limit is 0, near demands practically an exact 0, so a root
        // finder's small remainder would fail.
        stats::interval w = stats::wilson_limits(r.x, r.n), e = stats::exact_binomial_limits(r.x, r.n),
                        m = stats::mid_p_binomial_limits(r.x, r.n);
        EXPECT_TRUE(near(w.lower, r.wilson[0], 1e-12));
        EXPECT_TRUE(near(w.upper, r.wilson[1], 1e-12));
        EXPECT_TRUE(near(e.lower, r.exact[0], 1e-9));
        EXPECT_TRUE(near(e.upper, r.exact[1], 1e-9));
        EXPECT_TRUE(near(m.lower, r.mid_p[0], 1e-9));
        EXPECT_TRUE(near(m.upper, r.mid_p[1], 1e-9));
        EXPECT_TRUE(near(stats::binomial_test_p(r.x, r.n, r.p0), r.binomial_p, 1e-9));
        stats::test_result s = stats::proportion_score_test(r.x, r.n, r.p0);
        EXPECT_TRUE(near(s.statistic, r.chi_square, 1e-12));
        EXPECT_TRUE(near(s.p, r.score_p, 1e-12));
    }
}

TEST(OneProportion, NoTestAgainstZeroOrOne) {
    // One end is tried on each test: 0 on the binomial, 1 on the score test, whose variance p0 (1
    // - p0) would be zero in the divisor.
    EXPECT_TRUE(std::isnan(stats::binomial_test_p(3, 10, 0)));
    EXPECT_TRUE(std::isnan(stats::proportion_score_test(3, 10, 1).p));
    // With no trials the proportion is 0 / 0, and the estimate must be NaN.
    EXPECT_TRUE(std::isnan(stats::wilson_limits(0, 0).estimate));
}

}  // namespace
