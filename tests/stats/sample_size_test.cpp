// The sample-size calculators against R: the numbers needed, the power of those numbers, and the
// rounding at whole numbers.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/sample_size.h"
#include "tests/stats/sample_size_values.h"

namespace {

using stats::sample_size_result;
using stats::study_goal;

// Leaves the fifth field, one-sidedness, at its default, so every goal in these tests is
// two-sided.
study_goal size_for(double alpha, double power) { return {alpha, false, power, 0}; }
// Asks for the power of a given group 1. The target is unused and left at 0.
study_goal power_of(double alpha, long long n1) { return {alpha, true, 0.0, n1}; }

// The total is passed separately because one-sample designs report n1 and n2 as 0 and keep their
// size in the total.
void expect_groups(const sample_size_result& r, long long n1, long long n2, long long total) {
    EXPECT_FALSE(r.too_large);
    EXPECT_FALSE(r.power_found);
    EXPECT_EQ(r.n1, n1);
    EXPECT_EQ(r.n2, n2);
    EXPECT_EQ(r.total, total);
}

TEST(SampleSize, WholeUpForgivesRoundingNoiseOnly) {
    EXPECT_EQ(stats::whole_up(50.0), 50);
    // An excess of 1e-12 counts as noise, where a plain ceiling would ask for a 51st patient. The
    // excess of 1e-4 below is taken as real and does give 51.
    EXPECT_EQ(stats::whole_up(50.000000000001), 50);
    EXPECT_EQ(stats::whole_up(0.1 * 30), 3);
    EXPECT_EQ(stats::whole_up(50.0001), 51);
    EXPECT_EQ(stats::whole_up(49.2), 50);
    EXPECT_EQ(stats::whole_up(0.3), 1);
    EXPECT_EQ(stats::whole_up(9844.3965), 9845);
}

TEST(SampleSize, TwoProportionsAgreeWithR) {
    for (const auto& c : two_proportions_references) {
        SCOPED_TRACE(testing::Message() << "p1 = " << c.p1 << ", p2 = " << c.p2 << ", r = " << c.ratio << ", corrected "
                                        << c.corrected);
        // The size before rounding, compared relative to its magnitude since the references can
        // differ widely in size.
        EXPECT_NEAR(stats::two_proportions_n1(c.alpha, c.power, c.p1, c.p2, c.ratio, c.corrected), c.n1_exact,
                    1e-11 * c.n1_exact);
        expect_groups(stats::two_proportions(size_for(c.alpha, c.power), c.p1, c.p2, c.ratio, c.corrected), c.n1, c.n2,
                      c.total);
        sample_size_result back = stats::two_proportions(power_of(c.alpha, c.n1), c.p1, c.p2, c.ratio, c.corrected);
        EXPECT_TRUE(back.power_found);
        EXPECT_NEAR(back.power, c.power_back, 1e-12);
        // The size was rounded up, so its power must reach the target that it was computed for.
        EXPECT_GE(back.power, c.power);
    }
}

TEST(SampleSize, TwoProportionsGiveBackTheWholeNumberOfTheirPower) {
    for (const auto& c : two_proportions_whole_numbers) {
        SCOPED_TRACE(testing::Message() << "r = " << c.ratio << ", corrected " << c.corrected);
        // The target is the power of exactly 50 in group 1. Solving for that power must land on
        // the whole number again, though the inverse calculation may come out a hair above it;
        // this is the case whole_up is there for.
        EXPECT_NEAR(stats::two_proportions_power(c.alpha, 50.0, c.p1, c.p2, c.ratio, c.corrected), c.target, 1e-13);
        expect_groups(stats::two_proportions(size_for(c.alpha, c.target), c.p1, c.p2, c.ratio, c.corrected), c.n1, c.n2,
                      c.n1 + c.n2);
    }
}

TEST(SampleSize, TwoProportionsTooCloseForAnyStudy) {
    // Proportions 0.00001 apart need about 2 x 0.25 x 7.85 / 1e-10 = 3.9e10 patients per group
    // even before the correction.
    EXPECT_TRUE(stats::two_proportions(size_for(0.05, 0.8), 0.5, 0.50001, 1.0, true).too_large);
    // Fewer patients than the correction itself needs: no power beyond that of chance.
    EXPECT_LT(stats::two_proportions_power(0.05, 2.0, 0.2, 0.3, 1.0, true), 0.025);
}

TEST(SampleSize, TwoMeansAgreeWithR) {
    for (const auto& c : two_means_references) {
        SCOPED_TRACE(testing::Message() << "difference = " << c.difference << ", sd = " << c.sd << ", r = " << c.ratio);
        // The size of a t test has no closed form, since the degrees of freedom depend on it, so
        // only whole numbers are compared.
        expect_groups(stats::two_means(size_for(c.alpha, c.power), c.difference, c.sd, c.ratio), c.n1, c.n2,
                      c.n1 + c.n2);
        sample_size_result back = stats::two_means(power_of(c.alpha, c.n1), c.difference, c.sd, c.ratio);
        EXPECT_NEAR(back.power, c.power_at_n1, 1e-10);
        EXPECT_GE(back.power, c.power);
        // The power one patient lower in group 1 is held to R as well, which pins down the step at
        // which the target is reached.
        EXPECT_NEAR(stats::two_means(power_of(c.alpha, c.n1 - 1), c.difference, c.sd, c.ratio).power, c.power_below_n1,
                    1e-10);
    }
    for (const auto& c : two_means_powers) {
        // Here both group sizes are given outright instead of through a ratio, and the effect is
        // in standard deviations.
        EXPECT_NEAR(stats::two_means_power(c.alpha, c.n1, c.n2, c.effect), c.power, 1e-10) << c.n1 << " and " << c.n2;
    }
}

TEST(SampleSize, OneMeanAgreesWithR) {
    for (const auto& c : one_mean_references) {
        SCOPED_TRACE(testing::Message() << "difference = " << c.difference << ", sd = " << c.sd);
        expect_groups(stats::one_mean(size_for(c.alpha, c.power), c.difference, c.sd), 0, 0, c.n);
        EXPECT_NEAR(stats::one_mean(power_of(c.alpha, c.n), c.difference, c.sd).power, c.power_at_n, 1e-10);
        // one_mean_power takes the standardised effect, so the difference is divided by the sd
        // before the call.
        EXPECT_NEAR(stats::one_mean_power(c.alpha, c.n - 1, c.difference / c.sd), c.power_below_n, 1e-10);
    }
}

TEST(SampleSize, TTestsGiveBackTheWholeNumberOfTheirPower) {
    // The first two rows are two-sample designs and the third is a one-sample design with its size
    // in n1. The indices below depend on that order.
    const auto& two = t_whole_numbers;
    for (int i = 0; i < 2; ++i) {
        expect_groups(
            stats::two_means(size_for(two[i].alpha, two[i].target), two[i].difference, two[i].sd, two[i].ratio),
            two[i].n1, two[i].n2, two[i].n1 + two[i].n2);
    }
    expect_groups(stats::one_mean(size_for(two[2].alpha, two[2].target), two[2].difference, two[2].sd), 0, 0,
                  two[2].n1);
}

TEST(SampleSize, TTestsThatNoStudyCanReach) {
    // An effect of 1e-6 standard deviations needs about 1.6e13 patients per group, and half of
    // that in the one-sample test. The search for a size has to give up and set the flag.
    EXPECT_TRUE(stats::two_means(size_for(0.05, 0.8), 1e-6, 1.0, 1.0).too_large);
    EXPECT_TRUE(stats::one_mean(size_for(0.05, 0.8), 1e-6, 1.0).too_large);
    // An effect so large that the smallest study suffices.
    expect_groups(stats::one_mean(size_for(0.05, 0.8), 50.0, 1.0), 0, 0, 2);
    // 1e300 / 1e-300 overflows to infinity. The size must still come out as the smallest study,
    // two per group, and not as NaN or as too large.
    expect_groups(stats::two_means(size_for(0.05, 0.8), 1e300, 1e-300, 1.0), 2, 2, 4);
}

TEST(SampleSize, CaseControlAgreesWithR) {
    for (const auto& c : case_control_references) {
        SCOPED_TRACE(testing::Message() << "p0 = " << c.p0 << ", OR = " << c.odds_ratio
                                        << ", r = " << c.controls_per_case);
        // The odds ratio acts on odds, not on proportions: with 0.2 of the controls exposed the
        // odds are 0.25, an odds ratio of 2 makes them 0.5, and the proportion among cases is 1/3.
        EXPECT_NEAR(stats::case_proportion(c.p0, c.odds_ratio), c.case_proportion, 1e-15);
        expect_groups(
            stats::case_control(size_for(c.alpha, c.power), c.p0, c.odds_ratio, c.controls_per_case, c.corrected),
            c.cases, c.controls, c.total);
        // The cases are group 1, so their number is what the power goal carries.
        sample_size_result back =
            stats::case_control(power_of(c.alpha, c.cases), c.p0, c.odds_ratio, c.controls_per_case, c.corrected);
        EXPECT_NEAR(back.power, c.power_back, 1e-12);
        EXPECT_GE(back.power, c.power);
    }
}

TEST(SampleSize, TimeToEventAgreesWithR) {
    for (const auto& c : time_to_event_references) {
        SCOPED_TRACE(testing::Message() << "HR = " << c.hazard_ratio << ", r = " << c.ratio);
        // Events are compared before rounding, since the number of patients is derived from them.
        EXPECT_NEAR(stats::schoenfeld_events(c.alpha, c.power, c.hazard_ratio, c.ratio), c.events_exact,
                    1e-12 * c.events_exact);
        sample_size_result r =
            stats::time_to_event(size_for(c.alpha, c.power), c.hazard_ratio, c.ratio, c.event_proportion);
        expect_groups(r, c.n1, c.n2, c.total);
        EXPECT_EQ(r.events, c.events);
        // Goes back from patients to power, so it covers the step from patients to expected events
        // too.
        sample_size_result back =
            stats::time_to_event(power_of(c.alpha, c.n1), c.hazard_ratio, c.ratio, c.event_proportion);
        EXPECT_NEAR(back.power, c.power_back, 1e-12);
        EXPECT_GE(back.power, c.power);
    }
}

TEST(SampleSize, PrecisionAgreesWithR) {
    for (const auto& c : precision_references) {
        // Only the width of the interval is asked for. No hypothesis is tested, so no goal with
        // alpha and power is passed.
        expect_groups(stats::proportion_precision(c.p, c.margin), 0, 0, c.n);
    }
    // The size grows with p(1 - p) / margin squared: 0.25 / 1e-12 = 2.5e11, still to be multiplied
    // by the squared critical value.
    EXPECT_TRUE(stats::proportion_precision(0.5, 1e-6).too_large);
}

}  // namespace
