// The noncentral t tails and the t critical value, against R's pt and qt.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/noncentral_t.h"
#include "tests/stats/noncentral_t_tail_values.h"
#include "tests/stats/sample_size_values.h"

namespace {

// R's own series carries about 1e-13 absolute in the far tails (it warns there), hence the
// absolute part of the tolerance.
TEST(NoncentralT, BothTailsAgreeWithR) {
    for (const auto& r : noncentral_t_references) {
        EXPECT_NEAR(stats::noncentral_t_lower(r.t, r.df, r.ncp), r.lower, 1e-10 * r.lower + 1e-12)
            << "t = " << r.t << ", df = " << r.df << ", ncp = " << r.ncp;
        EXPECT_NEAR(stats::noncentral_t_upper(r.t, r.df, r.ncp), r.upper, 1e-10 * r.upper + 1e-12)
            << "t = " << r.t << ", df = " << r.df << ", ncp = " << r.ncp;
    }
}

// Tails far below 1e-13, against a 40-digit integration: each keeps its own relative accuracy.
TEST(NoncentralT, SmallTailsKeepTheirDigits) {
    for (const auto& r : noncentral_t_tails) {
        EXPECT_NEAR(stats::noncentral_t_lower(r.t, r.df, r.ncp), r.lower, 1e-12 * r.lower)
            << "t = " << r.t << ", df = " << r.df;
        EXPECT_NEAR(stats::noncentral_t_upper(r.t, r.df, r.ncp), r.upper, 1e-12 * r.upper)
            << "t = " << r.t << ", df = " << r.df;
    }
}

TEST(NoncentralT, CriticalValueAgreesWithR) {
    for (const auto& r : t_critical_references) {
        EXPECT_NEAR(stats::t_critical_value(r.upper, r.df), r.t, 1e-11 * std::fabs(r.t))
            << "upper = " << r.upper << ", df = " << r.df;
    }
}

TEST(NoncentralT, EndsAndImpossibleArguments) {
    EXPECT_EQ(stats::noncentral_t_lower(-INFINITY, 5.0, 1.0), 0.0);
    EXPECT_EQ(stats::noncentral_t_upper(-INFINITY, 5.0, 1.0), 1.0);
    EXPECT_TRUE(std::isnan(stats::noncentral_t_lower(1.0, 0.0, 1.0)));
    EXPECT_TRUE(std::isnan(stats::noncentral_t_upper(NAN, 3.0, 1.0)));
    EXPECT_TRUE(std::isnan(stats::t_critical_value(0.0, 3.0)));
    EXPECT_EQ(stats::t_critical_value(0.5, 3.0), 0.0);
    EXPECT_NEAR(stats::t_critical_value(0.975, 9.0), -stats::t_critical_value(0.025, 9.0), 1e-14);
}

}  // namespace
