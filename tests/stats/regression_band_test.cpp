// The confidence band of a fitted line against R's predict(lm, interval = "confidence"), and the
// cases without a band: two points (no standard error), a perfect fit, a line not fitted.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/regression_band.h"
#include "tests/stats/regression_band_reference.h"

namespace {

// Relative agreement, or absolute near 0. The fitted line agrees to 1e-9: x near 1e6 is held to
// 1e-10 only, which the mean of x (summed in double here, in long double by R) passes on times
// the slope. The limits carry the error of student_t_quantile, which differs from qt by up to
// 1e-7 relative on few df (12.7062036 for qt's 12.7062047 on 1 df, 2.9e-9 on 48), so they agree
// to 2e-7, still far beyond the printed digits.
void near(double got, double want, double tolerance, const char* what, const char* name) {
    EXPECT_NEAR(got, want, tolerance * std::fmax(1.0, std::fabs(want))) << what << " of " << name;
}

TEST(RegressionBand, AgreesWithPredictLm) {
    for (const auto& k : regression_band_reference::cases) {
        const int n = static_cast<int>(k.x.size());
        stats::regression_results fit = stats::regression_statistics(k.x.data(), k.y.data(), n);
        ASSERT_EQ(fit.status, stats::regression_done) << k.name;
        stats::regression_band band = stats::regression_band_of(k.x.data(), k.y.data(), n, fit, k.at);
        ASSERT_EQ(band.x.size(), k.at.size()) << k.name;
        for (std::size_t i = 0; i < k.at.size(); ++i) {
            EXPECT_EQ(band.x[i], k.at[i]);
            near(band.fit[i], k.fit[i], 1e-9, "fit", k.name);
            near(band.lower[i], k.lower[i], 2e-7, "lower", k.name);
            near(band.upper[i], k.upper[i], 2e-7, "upper", k.name);
        }
    }
}

TEST(RegressionBand, WithoutAStandardError) {
    const double x2[] = {1, 3}, y2[] = {2, 6};
    stats::regression_results two = stats::regression_statistics(x2, y2, 2);
    stats::regression_band band = stats::regression_band_of(x2, y2, 2, two, {1, 2, 3});
    ASSERT_EQ(band.fit.size(), 3u);
    EXPECT_DOUBLE_EQ(band.fit[1], 4);
    EXPECT_TRUE(std::isnan(band.lower[1]) && std::isnan(band.upper[1]));

    const double x3[] = {1, 2, 3}, y3[] = {5, 7, 9};  // on the line exactly: the band is the line
    stats::regression_results perfect = stats::regression_statistics(x3, y3, 3);
    band = stats::regression_band_of(x3, y3, 3, perfect, {0, 2.5});
    EXPECT_DOUBLE_EQ(band.lower[0], 3);
    EXPECT_DOUBLE_EQ(band.upper[1], 8);

    const double same[] = {4, 4, 4}, y[] = {1, 2, 3};
    stats::regression_results vertical = stats::regression_statistics(same, y, 3);
    EXPECT_TRUE(stats::regression_band_of(same, y, 3, vertical, {4}).x.empty());
}

TEST(RegressionBand, GridAcrossTheValues) {
    const double x[] = {3, -1, 7, 2};
    EXPECT_EQ(stats::regression_band_grid(x, 4, 5), (std::vector<double>{-1, 1, 3, 5, 7}));
    const double one[] = {2.5, 2.5};
    EXPECT_EQ(stats::regression_band_grid(one, 2, 5), (std::vector<double>{2.5}));
    EXPECT_TRUE(stats::regression_band_grid(x, 0, 5).empty());
}

}  // namespace
