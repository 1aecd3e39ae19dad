// The normal, t and chi-square quantiles and the t tail on fractional df, against R.
#include <gtest/gtest.h>

#include <cmath>

#include "cli/reference/quantile_values.h"
#include "stats/probability.h"

namespace {

TEST(Quantiles, NormalQuantileHasFullDoublePrecision) {
    for (const auto& r : normal_quantile_references) {
        // The bound is relative with a floor of 1e-15: at z = 1.96 it allows about 8.8e-15, and at
        // z = 0, where the relative part vanishes, the floor alone is left.
        EXPECT_NEAR(stats::normal_quantile(r.p), r.z, 4e-15 * std::fabs(r.z) + 1e-15) << "p = " << r.p;
    }
    // Independent of the reference table: 1.959964 has six decimals, so 5e-7 is half a unit of its
    // last digit.
    EXPECT_NEAR(stats::normal_quantile(0.975), 1.959964, 5e-7);
}

TEST(Quantiles, TLowerTailOnFractionalDegreesOfFreedom) {
    for (const auto& r : t_tail_references) {
        EXPECT_NEAR(stats::student_t_lower(r.t, r.df), r.lower, 1e-5 * r.lower + 1e-16)
            << "t = " << r.t << ", df = " << r.df;
    }
}

TEST(Quantiles, TQuantileInvertsTheTail) {
    for (const auto& r : t_quantile_references) {
        EXPECT_NEAR(stats::student_t_quantile(r.p, r.df), r.t, 1e-6 * std::fabs(r.t))
            << "p = " << r.p << ", df = " << r.df;
    }
}

TEST(Quantiles, ChiSquareQuantileInvertsTheUpperTail) {
    for (const auto& r : chi_square_quantile_references) {
        EXPECT_NEAR(stats::chi_square_quantile(r.p, r.df), r.x, 1e-6 * r.x) << "p = " << r.p << ", df = " << r.df;
    }
}

TEST(Quantiles, EndsAndImpossibleArguments) {
    EXPECT_EQ(stats::normal_quantile(0.0), -INFINITY);
    EXPECT_EQ(stats::normal_quantile(1.0), INFINITY);
    EXPECT_TRUE(std::isnan(stats::normal_quantile(1.5)));
    // Half the probability lies below 0 on any df, and the comparison is exact: a tiny remnant of
    // an iteration would fail.
    EXPECT_EQ(stats::student_t_quantile(0.5, 3.3), 0.0);
    EXPECT_TRUE(std::isnan(stats::student_t_quantile(0.3, 0.0)));
    EXPECT_TRUE(std::isnan(stats::student_t_lower(1.0, -1.0)));
    // p is the upper tail here, so p = 1 puts the whole distribution above the quantile, which is
    // 0.
    EXPECT_EQ(stats::chi_square_quantile(1.0, 4), 0.0);
    EXPECT_TRUE(std::isnan(stats::chi_square_quantile(0.5, 0)));
}

}  // namespace
