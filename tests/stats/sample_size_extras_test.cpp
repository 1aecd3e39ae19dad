// The sample-size calculators' one-sided tests, non-inferiority margins and dropout adjustment
// against R (tests/stats/reference/make_sample_size_extras.R): the numbers needed, the power of
// those numbers, and the patients enrolled for a dropout.
#include <gtest/gtest.h>

#include "stats/sample_size.h"
#include "tests/stats/sample_size_extras_reference.h"

namespace {

using stats::sample_size_result;
using stats::study_goal;

// The fields in order: alpha, whether the power is sought, the target power, the size of group 1,
// and one-sidedness. Here the size is sought, so the group size is a mere 0.
study_goal one_sided_size(double alpha, double power) { return {alpha, false, power, 0, true}; }
// The reverse question: n1 is given and the power is the answer, so the target is left at 0.
study_goal one_sided_power(double alpha, long long n1) { return {alpha, true, 0.0, n1, true}; }
// The margin references mix one-sided and two-sided rows, so these two take the side as an
// argument.
study_goal size_for(double alpha, double power, bool one_sided) { return {alpha, false, power, 0, one_sided}; }
study_goal power_of(double alpha, long long n1, bool one_sided) { return {alpha, true, 0.0, n1, one_sided}; }

// Fits only designs with two groups and a size as the answer. A one-sample result keeps its number
// in total with n1 and n2 at 0, and would fail the last check.
void expect_groups(const sample_size_result& r, long long n1, long long n2) {
    EXPECT_FALSE(r.too_large);
    EXPECT_FALSE(r.power_found);
    EXPECT_EQ(r.n1, n1);
    EXPECT_EQ(r.n2, n2);
    EXPECT_EQ(r.total, n1 + n2);
}

TEST(SampleSizeOneSided, TheCriticalValueIsThatOfTheOneTail) {
    // Four values leave one-sidedness at its default, two-sided, so alpha is split: 0.05 / 2 =
    // 0.025. Halving is exact in binary, which is why plain equality holds.
    EXPECT_EQ(stats::tail_alpha({0.05, false, 0.8, 0}), 0.025);
    EXPECT_EQ(stats::tail_alpha(one_sided_size(0.05, 0.8)), 0.05);
    // Both goals put 0.025 into a tail, one directly and one as half of 0.05, so they must share a
    // critical value.
    EXPECT_NEAR(stats::critical_z(one_sided_size(0.025, 0.8)), stats::critical_z({0.05, false, 0.8, 0}), 1e-15);
    EXPECT_NEAR(stats::critical_z(one_sided_size(0.05, 0.8)), 1.6448536269514722, 1e-15);
}

TEST(SampleSizeOneSided, TwoProportionsAgreeWithR) {
    for (const auto& c : one_sided_proportions) {
        SCOPED_TRACE(testing::Message() << "p1 = " << c.p1 << ", p2 = " << c.p2 << ", r = " << c.ratio << ", corrected "
                                        << c.corrected);
        // The unrounded size is compared first, because rounding up to whole patients would hide
        // an error of a fraction of a patient.
        EXPECT_NEAR(stats::two_proportions_n1(c.alpha, c.power, c.p1, c.p2, c.ratio, c.corrected, true), c.n1_exact,
                    1e-11 * c.n1_exact);
        expect_groups(stats::two_proportions(one_sided_size(c.alpha, c.power), c.p1, c.p2, c.ratio, c.corrected), c.n1,
                      c.n2);
        // The rounded size goes back in and the power comes out. It is compared with R's power for
        // that size, which generally differs from the target because of the rounding.
        sample_size_result back =
            stats::two_proportions(one_sided_power(c.alpha, c.n1), c.p1, c.p2, c.ratio, c.corrected);
        EXPECT_TRUE(back.power_found);
        EXPECT_NEAR(back.power, c.power_back, 1e-12);
    }
    // One-sided at 0.025 is the two-sided test at 0.05 in the normal formula.
    const auto& c = one_sided_proportions[0];
    // The ratio of 1 and the absent correction are written out here and have to match the first
    // reference row, so that row must stay first.
    EXPECT_EQ(stats::two_proportions(size_for(0.05, c.power, false), c.p1, c.p2, 1, false).n1, c.n1);
    for (const auto& k : one_sided_case_control) {
        SCOPED_TRACE(k.odds_ratio);
        // Cases take the place of group 1 and controls that of group 2, so the power goal below
        // carries the number of cases in n1.
        expect_groups(
            stats::case_control(one_sided_size(k.alpha, k.power), k.p0, k.odds_ratio, k.controls_per_case, k.corrected),
            k.cases, k.controls);
        EXPECT_NEAR(
            stats::case_control(one_sided_power(k.alpha, k.cases), k.p0, k.odds_ratio, k.controls_per_case, k.corrected)
                .power,
            k.power_back, 1e-12);
    }
}

// The power of the t tests is that of one tail of the noncentral t, whatever the sign of the
// difference; the size is the smallest that reaches the target.
TEST(SampleSizeOneSided, TTestsAgreeWithR) {
    for (const auto& c : one_sided_means) {
        SCOPED_TRACE(testing::Message() << "difference = " << c.difference << ", sd = " << c.sd << ", r = " << c.ratio);
        expect_groups(stats::two_means(one_sided_size(c.alpha, c.power), c.difference, c.sd, c.ratio), c.n1, c.n2);
        EXPECT_NEAR(stats::two_means(one_sided_power(c.alpha, c.n1), c.difference, c.sd, c.ratio).power, c.power_at_n1,
                    1e-10);
        // One patient fewer in group 1, with group 2 following from the ratio. Checking the power
        // on both sides of the answer shows where the target is crossed.
        EXPECT_NEAR(stats::two_means(one_sided_power(c.alpha, c.n1 - 1), c.difference, c.sd, c.ratio).power,
                    c.power_below_n1, 1e-10);
    }
    for (const auto& c : one_sided_one_mean) {
        SCOPED_TRACE(testing::Message() << "difference = " << c.difference << ", sd = " << c.sd);
        // A single group is reported in total alone, so expect_groups cannot be used.
        sample_size_result r = stats::one_mean(one_sided_size(c.alpha, c.power), c.difference, c.sd);
        EXPECT_EQ(r.total, c.n);
        EXPECT_NEAR(stats::one_mean(one_sided_power(c.alpha, c.n), c.difference, c.sd).power, c.power_at_n, 1e-10);
        // Calls the power function underneath, which takes the effect in standard deviations: a
        // difference of 5 with an sd of 10 goes in as 0.5.
        EXPECT_NEAR(stats::one_mean_power(c.alpha, c.n - 1, c.difference / c.sd, true), c.power_below_n, 1e-10);
    }
}

TEST(SampleSizeOneSided, TimeToEventAgreesWithR) {
    for (const auto& c : one_sided_events) {
        SCOPED_TRACE(c.hazard_ratio);
        // Events come first, as they alone carry the power; the patients follow from the
        // proportion expected to have an event.
        EXPECT_NEAR(stats::schoenfeld_events(c.alpha, c.power, c.hazard_ratio, c.ratio, true), c.events_exact,
                    1e-12 * c.events_exact);
        sample_size_result r =
            stats::time_to_event(one_sided_size(c.alpha, c.power), c.hazard_ratio, c.ratio, c.event_proportion);
        expect_groups(r, c.n1, c.n2);
        EXPECT_EQ(r.events, c.events);
        // Starts from the patients in group 1, not from the events, so the conversion is checked
        // in this direction too.
        EXPECT_NEAR(
            stats::time_to_event(one_sided_power(c.alpha, c.n1), c.hazard_ratio, c.ratio, c.event_proportion).power,
            c.power_back, 1e-12);
    }
}

TEST(SampleSizeMargin, TwoProportionsAgreeWithR) {
    for (const auto& c : proportions_margins) {
        SCOPED_TRACE(testing::Message() << "p1 = " << c.p1 << ", p2 = " << c.p2 << ", margin = " << c.margin);
        // two_proportions_margin_n1 takes the alpha of a single tail, while the goals below take
        // the whole alpha and the side. A two-sided 0.05 has to be halved to 0.025 by hand here.
        double tail = c.one_sided ? c.alpha : c.alpha / 2;
        EXPECT_NEAR(stats::two_proportions_margin_n1(tail, c.power, c.p1, c.p2, c.ratio, c.margin), c.n1_exact,
                    1e-12 * c.n1_exact);
        expect_groups(
            stats::two_proportions_margin(size_for(c.alpha, c.power, c.one_sided), c.p1, c.p2, c.ratio, c.margin), c.n1,
            c.n2);
        sample_size_result back =
            stats::two_proportions_margin(power_of(c.alpha, c.n1, c.one_sided), c.p1, c.p2, c.ratio, c.margin);
        EXPECT_TRUE(back.power_found);
        EXPECT_NEAR(back.power, c.power_back, 1e-13);
        // Rounding up only adds patients, so the power of the rounded size may not fall below the
        // target.
        EXPECT_GE(back.power, c.power);
    }
}

// The t test with the difference shifted by the margin: a few patients above the normal formula.
TEST(SampleSizeMargin, TwoMeansAgreeWithR) {
    for (const auto& c : means_margins) {
        SCOPED_TRACE(testing::Message() << "difference = " << c.difference << ", margin = " << c.margin
                                        << ", r = " << c.ratio);
        study_goal goal = size_for(c.alpha, c.power, c.one_sided);
        expect_groups(stats::two_means_margin(goal, c.difference, c.sd, c.ratio, c.margin), c.n1, c.n2);
        // Bounds the t-based size by the normal one: if the normal formula gives 62.8, that is 63
        // whole patients, and the t test may need 63, 64 or 65.
        EXPECT_GE(c.n1, stats::whole_up(c.normal_n1));
        EXPECT_LE(c.n1, stats::whole_up(c.normal_n1) + 2);
        EXPECT_NEAR(
            stats::two_means_margin(power_of(c.alpha, c.n1, c.one_sided), c.difference, c.sd, c.ratio, c.margin).power,
            c.power_at_n1, 1e-10);
        EXPECT_NEAR(
            stats::two_means_margin(power_of(c.alpha, c.n1 - 1, c.one_sided), c.difference, c.sd, c.ratio, c.margin)
                .power,
            c.power_below_n1, 1e-10);
    }
    // A margin of 0 is the one-sided test of the difference.
    const auto& c = one_sided_means[0];
    // Uses the first row of the references without a margin, so the two functions are held to the
    // same R numbers.
    expect_groups(stats::two_means_margin(one_sided_size(c.alpha, c.power), c.difference, c.sd, c.ratio, 0.0), c.n1,
                  c.n2);
    // The difference lies only 1e-6 standard deviations inside the margin. With critical values of
    // 1.96 and 0.84 that asks for about 2 x 7.85 / 1e-12 = 1.6e13 patients per group, so the
    // result is flagged and not counted.
    EXPECT_TRUE(stats::two_means_margin(one_sided_size(0.025, 0.8), 1.0, 1.0, 1.0, 1.0 - 1e-6).too_large);
}

TEST(SampleSizeDropout, EnrolledAndRemainingAgreeWithR) {
    for (const auto& c : dropouts) {
        SCOPED_TRACE(testing::Message() << c.needed << " with dropout " << c.dropout);
        // Enrolment divides by the share that stays and rounds up; the second check takes the
        // dropout off the enrolled again. Both are whole numbers, so they are compared exactly.
        EXPECT_EQ(stats::enrolled_for(c.needed, c.dropout), c.enrolled);
        EXPECT_EQ(stats::remaining_of(c.enrolled, c.dropout), c.remaining);
    }
    // Half dropping out doubles the number, which at max_patients passes the limit. The function
    // answers -1, which a caller must test for before using it as a count.
    EXPECT_EQ(stats::enrolled_for(stats::max_patients, 0.5), -1);
}

TEST(SampleSizeDropout, EachGroupIsEnrolledForTheDropout) {
    // The fields in order: too large, power found, power, n1, n2, total, events. The groups become
    // 103 / 0.9 = 114.4, so 115, and 52 / 0.9 = 57.8, so 58.
    sample_size_result two = stats::with_dropout({false, false, 0.0, 103, 52, 155, 0}, 0.1);
    expect_groups(two, 115, 58);
    EXPECT_EQ(two.before_dropout, 155);
    // Each group is rounded by itself and the total is their sum: 206 / 0.8 = 257.5 gives 258
    // twice, 516 in all, where 412 / 0.8 would give 515.
    sample_size_result events = stats::with_dropout({false, false, 0.0, 206, 206, 412, 247}, 0.2);
    expect_groups(events, 258, 258);
    EXPECT_EQ(events.events, 247);  // the events needed do not change
    // With no groups the total is adjusted directly, 34 / 0.85 = 40, and the empty groups stay at
    // 0.
    sample_size_result one = stats::with_dropout({false, false, 0.0, 0, 0, 34, 0}, 0.15);
    EXPECT_EQ(one.n1, 0);
    EXPECT_EQ(one.n2, 0);
    EXPECT_EQ(one.total, 40);
    EXPECT_EQ(one.before_dropout, 34);
    // A dropout of 0 changes no number, but before_dropout is still filled in.
    sample_size_result none = stats::with_dropout({false, false, 0.0, 0, 0, 34, 0}, 0.0);
    EXPECT_EQ(none.total, 34);
    EXPECT_EQ(none.before_dropout, 34);
    // A power, and a result already too large, stay as they are; a dropout can make one too large.
    EXPECT_EQ(stats::with_dropout({false, true, 0.8, 0, 0, 0, 0}, 0.5).power, 0.8);
    EXPECT_TRUE(stats::with_dropout({true, false, 0.0, 0, 0, 0, 0}, 0.5).too_large);
    // The input is not flagged, but half dropping out doubles each group to 1.2e9 and the total to
    // 2.4e9, which is over the limit.
    EXPECT_TRUE(stats::with_dropout({false, false, 0.0, 600000000, 600000000, 1200000000, 0}, 0.5).too_large);
}

}  // namespace
