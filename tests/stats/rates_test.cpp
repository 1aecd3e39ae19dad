// Incidence rates, their comparisons and the full-precision tails under them, against R.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "stats/exact_tails.h"
#include "stats/rates.h"
#include "tests/stats/rates_reference.h"

namespace {

using namespace rates_reference;
constexpr double infinity = std::numeric_limits<double>::infinity();

// Equal to rel relative (or both below 1e-300, where R's P values too are only denormal
// remnants), NaN to NaN, infinity to infinity.
::testing::AssertionResult near(double got, double want, double rel) {
    // NaN and infinity are settled before the subtraction: infinity minus infinity is NaN, so two
    // equal infinities would fail the last comparison. A NaN result for a finite reference does
    // reach that comparison and fails there, because no comparison with NaN is true.
    if (std::isnan(want)   ? std::isnan(got)
        : std::isinf(want) ? got == want
                           : std::fabs(got - want) <= rel * std::fabs(want) + 1e-300)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want;
}

// want holds estimate, lower and upper in that order. The checks are EXPECT, so one wrong limit
// does not hide the others, and what names the interval in the message.
void expect_interval(const stats::interval& got, const double want[3], double rel, const char* what) {
    EXPECT_TRUE(near(got.estimate, want[0], rel)) << what << " estimate";
    EXPECT_TRUE(near(got.lower, want[1], rel)) << what << " lower";
    EXPECT_TRUE(near(got.upper, want[2], rel)) << what << " upper";
}

TEST(Rates, EverySetAgreesWithR) {
    for (const rate_set_reference& set : rate_sets) {
        SCOPED_TRACE(set.what);
        std::vector<stats::rate_group> groups;
        for (int i = 0; i < set.groups; ++i) groups.push_back({set.group[i].events, set.group[i].person_time});
        stats::rates_analysis a = stats::analyse_rates(groups, set.multiplier);
        // The status and both sizes are ASSERT because the loops below index the vectors. Group 0
        // is the reference and has no comparison of its own, hence one entry fewer in
        // against_first.
        ASSERT_EQ(a.status, stats::rate_status::done);
        ASSERT_EQ(a.rates.size(), static_cast<std::size_t>(set.groups));
        ASSERT_EQ(a.against_first.size(), static_cast<std::size_t>(set.groups - 1));
        // qgamma and the quantiles here both reach about 1e-15.
        for (int i = 0; i < set.groups; ++i) expect_interval(a.rates[i], set.group[i].rate, 1e-13, "rate");
        // i counts groups, so the comparison of group i stands at i - 1 in both the result and the
        // reference; the trace prints i + 1, counting from 1.
        for (int i = 1; i < set.groups; ++i) {
            SCOPED_TRACE(::testing::Message() << "group " << i + 1);
            const rate_comparison_reference& want = set.against_first[i - 1];
            const stats::rate_comparison& got = a.against_first[i - 1];
            // R: qbeta on both sides of p; here p and 1 - p from clopper_pearson. Both exact.
            expect_interval(got.ratio.ratio, want.ratio, 1e-12, "rate ratio");
            EXPECT_TRUE(near(got.ratio.p, want.p, 1e-12)) << "P";
            expect_interval(got.difference, want.difference, 1e-12, "difference");
            double x = set.group[i].events, x0 = set.group[0].events;
            // The expected status follows from the counts alone. No events in either group must be
            // tested first, since x0 == 0 is true there as well. No events in group i alone is an
            // ordinary result: its ratio is 0 and the status is done.
            stats::rate_status status = x + x0 == 0 ? stats::rate_status::no_events
                                        : x0 == 0   ? stats::rate_status::reference_without_events
                                                    : stats::rate_status::done;
            EXPECT_EQ(got.ratio.status, status);
        }
        // The test that all rates are equal needs three groups. With fewer it must say so and
        // leave NaN, and the continue keeps the set's chi-square reference out of the comparison.
        if (set.groups < 3) {
            EXPECT_EQ(a.equal.status, stats::rate_status::too_few_groups);
            EXPECT_TRUE(std::isnan(a.equal.test.statistic) && std::isnan(a.equal.test.p));
            continue;
        }
        EXPECT_TRUE(near(a.equal.test.statistic, set.chi_square, 1e-12));
        EXPECT_EQ(a.equal.test.df, set.df);
        EXPECT_TRUE(near(a.equal.test.p, set.p, 1e-12));
        // A NaN chi-square in the reference marks a set where the test has no value; near has
        // already required NaN from the analysis too, and here the status must give the reason.
        EXPECT_EQ(a.equal.status,
                  std::isnan(set.chi_square) ? stats::rate_status::no_events : stats::rate_status::done);
    }
}

TEST(Rates, InfiniteAndMissingRatiosSayWhy) {
    // The first group is divided by the second: 4 events in 800 over 0 in 500. The estimate and
    // upper limit are infinite, but the lower limit must stay finite and above 0, as the four
    // events still rule out very small ratios.
    stats::rate_ratio infinite = stats::rate_ratio_of({4, 800}, {0, 500});
    EXPECT_EQ(infinite.status, stats::rate_status::reference_without_events);
    EXPECT_EQ(infinite.ratio.estimate, infinity);
    EXPECT_EQ(infinite.ratio.upper, infinity);
    EXPECT_TRUE(std::isfinite(infinite.ratio.lower) && infinite.ratio.lower > 0);

    // 0 over 0 has no estimate, yet the other fields are not NaN: the limits run from 0 to
    // infinity and P is 1, so nothing is excluded.
    stats::rate_ratio none = stats::rate_ratio_of({0, 100}, {0, 200});
    EXPECT_EQ(none.status, stats::rate_status::no_events);
    EXPECT_TRUE(std::isnan(none.ratio.estimate));
    EXPECT_EQ(none.ratio.lower, 0);
    EXPECT_EQ(none.ratio.upper, infinity);
    EXPECT_EQ(none.p, 1);

    stats::rate_ratio zero = stats::rate_ratio_of({0, 350}, {6, 400});
    EXPECT_EQ(zero.status, stats::rate_status::done);
    EXPECT_EQ(zero.ratio.estimate, 0);
    EXPECT_EQ(zero.ratio.lower, 0);
}

// Each row breaks one rule. bad_group is the index from 0 of the offending group, or -1 when the
// number of groups or the multiplier is at fault. In the row with groups {1, 10}, {2, 20}, {3, 0}
// the third has no person-time, so 2 is expected.
TEST(Rates, RefusesWhatIsNotACountOrAPersonTime) {
    struct {
        std::vector<stats::rate_group> groups;
        double multiplier;
        stats::rate_status status;
        int bad_group;
    } cases[] = {
        {{}, 1000, stats::rate_status::bad_group_count, -1},
        {std::vector<stats::rate_group>(6, {1, 1}), 1000, stats::rate_status::bad_group_count, -1},
        {{{1, 10}}, 10, stats::rate_status::bad_multiplier, -1},
        {{{1, 10}, {2.5, 10}}, 100, stats::rate_status::bad_events, 1},
        {{{1, 10}, {-1, 10}}, 100, stats::rate_status::bad_events, 1},
        {{{1e7, 10}}, 100, stats::rate_status::bad_events, 0},
        {{{1, 10}, {2, 20}, {3, 0}}, 1, stats::rate_status::bad_person_time, 2},
        {{{1, -5}}, 1, stats::rate_status::bad_person_time, 0},
        {{{1, infinity}}, 1, stats::rate_status::bad_person_time, 0},
        {{{1, std::nan("")}}, 1, stats::rate_status::bad_person_time, 0},
    };
    for (const auto& c : cases) {
        stats::rates_analysis a = stats::analyse_rates(c.groups, c.multiplier);
        EXPECT_EQ(a.status, c.status);
        EXPECT_EQ(a.bad_group, c.bad_group);
        // A refused analysis carries no partial results, even when the groups before the bad one
        // were valid.
        EXPECT_TRUE(a.rates.empty() && a.against_first.empty());
    }
    EXPECT_TRUE(std::isnan(stats::poisson_rate({1.5, 10}, 1).estimate));
    // The largest whole count below the refused 1e7 is still accepted, which fixes the limit from
    // both sides.
    EXPECT_EQ(stats::analyse_rates({{9999999, 1}}, 100000).status, stats::rate_status::done);
}

TEST(ExactTails, GammaTailsInEveryRegionAgreeWithR) {
    for (const gamma_tail_reference& r : gamma_tails) {
        SCOPED_TRACE(::testing::Message() << "a " << r.a << ", x " << r.x);
        stats::tail_pair t = stats::gamma_tails(r.a, r.x);
        // Both sides keep about 1e-14; deep tails (1e-7 at five SDs) a little less through the
        // exponent of the density.
        EXPECT_TRUE(near(t.lower, r.lower, 1e-12));
        // The upper tail is checked against its own reference: taken as 1 minus the lower one, a
        // small value would lose its digits.
        EXPECT_TRUE(near(t.upper, r.upper, 1e-12));
    }
}

TEST(ExactTails, GammaQuantilesAgreeWithR) {
    for (const gamma_quantile_reference& r : gamma_quantiles) {
        SCOPED_TRACE(::testing::Message() << "a " << r.a << ", p " << r.p);
        // The last argument picks the tail that p is measured in: false for the lower, true for
        // the upper. Each row uses the same p for both.
        EXPECT_TRUE(near(stats::gamma_quantile(r.a, r.p, false), r.lower, 1e-13));
        EXPECT_TRUE(near(stats::gamma_quantile(r.a, r.p, true), r.upper, 1e-13));
    }
    EXPECT_TRUE(std::isnan(stats::gamma_quantile(0, 0.5, false)));
    // With the whole probability below it the quantile would lie at infinity; the function gives
    // NaN instead.
    EXPECT_TRUE(std::isnan(stats::gamma_quantile(2, 1, false)));
}

TEST(ExactTails, BinomialLimitsAndPAgreeWithR) {
    for (const binomial_reference& r : binomials) {
        SCOPED_TRACE(::testing::Message() << r.x << " of " << r.n << " against " << r.p0);
        stats::proportion_limits l = stats::clopper_pearson(r.x, r.n, 0.025);
        EXPECT_TRUE(near(l.lower, r.lower, 1e-12));
        EXPECT_TRUE(near(l.upper, r.upper, 1e-12));
        // The complements are solved, not subtracted: 1 - p exactly where p is the rounded one.
        EXPECT_TRUE(near(l.lower + l.lower_complement, 1, 1e-15));
        // A relative 1e-15 of 1 leaves room for only a few units in the last place, so a
        // complement solved to less than full precision fails here.
        EXPECT_TRUE(near(l.upper + l.upper_complement, 1, 1e-15));
        EXPECT_TRUE(near(stats::binomial_two_sided_p(r.x, r.n, r.p0), r.p, 1e-11));
    }
    // 2.5 is not a count, and a hypothetical proportion of 1 is outside what the P is computed
    // for; both give NaN.
    EXPECT_TRUE(std::isnan(stats::clopper_pearson(2.5, 10, 0.025).lower));
    EXPECT_TRUE(std::isnan(stats::binomial_two_sided_p(3, 10, 1)));
}

}  // namespace
