// t limits, rank tests with their Hodges-Lehmann estimates, Hedges' g and regression against R.
#include <gtest/gtest.h>

#include <cmath>

#include "cli/reference/estimate_values.h"
#include "stats/mean_estimates.h"
#include "stats/regression_estimates.h"

namespace {

using namespace estimate_reference;

::testing::AssertionResult near(double got, double want, double rel) {
    // A NaN reference is met only by NaN. The added 1e-13 lets a reference of 0 pass with
    // rounding, where the relative part allows nothing: at rel 1e-6 a reference of 2.5 leaves
    // about 2.5e-6 of room, a reference of 0 only 1e-13.
    if (std::isnan(want) ? std::isnan(got) : std::fabs(got - want) <= rel * std::fabs(want) + 1e-13)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << got << ", R " << want;
}

// The reference array must be ordered estimate, lower, upper.
void expect_interval(const stats::interval& got, const double want[3], double rel, const char* what) {
    EXPECT_TRUE(near(got.estimate, want[0], rel)) << what << " estimate";
    EXPECT_TRUE(near(got.lower, want[1], rel)) << what << " lower";
    EXPECT_TRUE(near(got.upper, want[2], rel)) << what << " upper";
}

// The t quantile and tail are good to about 1e-6 relative.
constexpr double t_accuracy = 1e-6;

TEST(OneMean, TAndSignedRankAsR) {
    for (const auto& r : one_mean_references) {
        SCOPED_TRACE(::testing::Message() << r.x.size() << " values against " << r.mu0);
        stats::t_estimate t = stats::one_sample_t(r.x, r.mu0);
        expect_interval(t.value, r.mean, t_accuracy, "mean");
        // The statistic is a ratio of sums and needs only rounding room; P goes through the t tail
        // and gets 1e-5.
        EXPECT_TRUE(near(t.test.statistic, r.t, 1e-12));
        EXPECT_EQ(t.test.df, r.df);
        EXPECT_TRUE(near(t.test.p, r.p, 1e-5));
        stats::rank_test v = stats::signed_rank_test(r.x, r.mu0);
        // V is a sum of ranks, whole or half numbers that doubles hold exactly, so equality is
        // fair.
        EXPECT_EQ(v.statistic, r.v);
        EXPECT_EQ(v.exact, r.v_exact == 1);
        EXPECT_TRUE(near(v.p, r.v_p, 1e-12));
        stats::rank_estimate hl = stats::hodges_lehmann_one(r.x, 0);
        EXPECT_EQ(hl.exact, r.hl_exact == 1);
        EXPECT_TRUE(near(hl.value.estimate, r.hl[0], 1e-9));
        // Few values cannot give 95% limits. From the exact distribution 5 values reach at most 1
        // - 2/32 = 0.9375, while 6 reach 1 - 2/64 = 0.969. The estimate exists either way, so it
        // is checked before this branch.
        if (r.hl_level >= 0.95) {
            EXPECT_EQ(hl.status, stats::estimate_status::done);
            EXPECT_TRUE(near(hl.value.lower, r.hl[1], 1e-9));
            EXPECT_TRUE(near(hl.value.upper, r.hl[2], 1e-9));
        } else {
            // R falls back to a lower level and says so; 95% limits do not exist.
            EXPECT_EQ(hl.status, stats::estimate_status::level_not_reached);
            EXPECT_TRUE(std::isnan(hl.value.lower));
        }
    }
}

TEST(TwoMeans, WelchPooledRankSumShiftAndHedgesAsR) {
    for (const auto& r : two_mean_references) {
        SCOPED_TRACE(::testing::Message() << r.x.size() << " against " << r.y.size());
        stats::t_estimate w = stats::welch_t(r.x, r.y);
        expect_interval(w.value, r.welch, t_accuracy, "Welch");
        EXPECT_TRUE(near(w.test.statistic, r.welch_t, 1e-12));
        EXPECT_TRUE(near(w.test.df, r.welch_df, 1e-12));
        EXPECT_TRUE(near(w.test.p, r.welch_p, 1e-5));
        stats::t_estimate p = stats::pooled_t(r.x, r.y);
        expect_interval(p.value, r.pooled, t_accuracy, "pooled");
        EXPECT_TRUE(near(p.test.statistic, r.pooled_t, 1e-12));
        // Pooled df is the whole number n1 + n2 - 2 and must be equal; Welch's df is a ratio of
        // variances, usually fractional, and is compared within rounding.
        EXPECT_EQ(p.test.df, r.pooled_df);
        EXPECT_TRUE(near(p.test.p, r.pooled_p, 1e-5));
        stats::rank_test mw = stats::rank_sum_test(r.x, r.y);
        EXPECT_EQ(mw.statistic, r.w);
        EXPECT_EQ(mw.exact, r.w_exact == 1);
        EXPECT_TRUE(near(mw.p, r.w_p, 1e-12));
        stats::rank_estimate shift = stats::hodges_lehmann_shift(r.x, r.y);
        EXPECT_EQ(shift.exact, r.shift_exact == 1);
        // The same limit holds for two groups: 3 against 3 has 20 orderings and reaches 1 - 2/20 =
        // 0.90, 4 against 4 has 70 and reaches 0.971.
        if (r.shift_level >= 0.95) {
            expect_interval(shift.value, r.shift, 1e-9, "shift");
        } else {
            EXPECT_EQ(shift.status, stats::estimate_status::level_not_reached);
        }
        expect_interval(stats::hedges_g(r.x, r.y).value, r.g, 1e-12, "Hedges g");
    }
}

TEST(PairedMeans, PairedTAndSignedRankAsR) {
    for (const auto& r : paired_references) {
        stats::t_estimate t = stats::paired_t(r.x, r.y);
        expect_interval(t.value, r.mean, t_accuracy, "paired mean");
        EXPECT_TRUE(near(t.test.p, r.p, 1e-5));
        std::vector<double> d;
        // The differences are taken as x minus y, the direction of the paired t reference; the
        // other way round would flip the sign of the pseudomedian and swap its limits.
        for (std::size_t i = 0; i < r.x.size(); ++i) d.push_back(r.x[i] - r.y[i]);
        stats::rank_test v = stats::signed_rank_test(d, 0);
        EXPECT_EQ(v.statistic, r.v);
        EXPECT_TRUE(near(v.p, r.v_p, 1e-12));
        expect_interval(stats::hodges_lehmann_one(d, 0).value, r.hl, 1e-9, "pseudomedian");
    }
}

TEST(MeansAndRanks, WhatCannotBeComputed) {
    EXPECT_EQ(stats::one_sample_t({4.0}, 0).status, stats::estimate_status::too_few_values);
    EXPECT_EQ(stats::one_sample_t({4.0, 4.0, 4.0}, 0).status, stats::estimate_status::all_equal);
    // Both values equal the hypothetical 3, so no nonzero difference is left to rank.
    EXPECT_EQ(stats::signed_rank_test({3.0, 3.0}, 3).status, stats::estimate_status::all_zero);
    EXPECT_EQ(stats::welch_t({1.0}, {2.0, 3.0}).status, stats::estimate_status::too_few_values);
    EXPECT_EQ(stats::hedges_g({2.0, 2.0}, {2.0, 2.0}).status, stats::estimate_status::all_equal);
    EXPECT_EQ(stats::hodges_lehmann_shift({2.0, 2.0}, {2.0, 2.0}).status, stats::estimate_status::all_equal);
}

// Entry k of the counts is the number of equally likely outcomes with statistic k, and the
// quantile is the first k whose cumulative share reaches p. For 10 values the counts up to 8 add
// to 25 of 1024, or 0.0244, and up to 9 to 33, or 0.0322, so 0.025 gives 9.
TEST(RankDistributions, CountsAndRQuantile) {
    std::vector<double> v3 = stats::signed_rank_counts(3);  // V of 3: 0 1 2 3 3 4 5 6
    EXPECT_EQ(v3, (std::vector<double>{1, 1, 1, 2, 1, 1, 1}));
    std::vector<double> w22 = stats::rank_sum_counts(2, 2);  // C(4, 2) = 6 orderings
    EXPECT_EQ(w22, (std::vector<double>{1, 1, 2, 1, 1}));
    // qsignrank(0.025, 10) = 9 and qwilcox(0.025, 8, 9) = 16 in R.
    EXPECT_EQ(stats::lower_quantile(stats::signed_rank_counts(10), 0.025), 9);
    EXPECT_EQ(stats::lower_quantile(stats::rank_sum_counts(8, 9), 0.025), 16);
}

TEST(Regression, ConfintAndCorTestAsR) {
    for (const auto& r : regression_references) {
        SCOPED_TRACE(::testing::Message() << r.x.size() << " points");
        stats::regression_estimates e = stats::regression_estimates_of(r.x, r.y);
        expect_interval(e.intercept, r.intercept, t_accuracy, "intercept");
        expect_interval(e.slope, r.slope, t_accuracy, "slope");
        // The limits of r are held to 1e-12, unlike those of the intercept and slope, which carry
        // the error of the t quantile.
        expect_interval(e.correlation, r.r, 1e-12, "r");
        EXPECT_TRUE(near(e.r_squared, r.r_squared, 1e-12));
    }
}

}  // namespace
