// The axes' round ticks: which ticks cover a range on a linear and on a log axis, and their labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figure/axis.h"

namespace {

using figure::axis;
using labels = std::vector<std::string>;

// The expected ticks run past the data to the next round value: 0 to 54 goes by tens up to 60.
// Labels of one axis share their number of decimals, so 0 to 0.57 starts at "0.0".
TEST(Axis, LinearTicksAreRoundAndCoverTheRange) {
    struct {
        double low, high;
        labels expected;
    } cases[] = {
        {0, 1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {0, 54, {"0", "10", "20", "30", "40", "50", "60"}},
        {-3.2, 3.2, {"-4", "-2", "0", "2", "4"}},
        {0, 0.57, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
        {150.3, 189.1, {"150", "160", "170", "180", "190"}},
        {-0.75, 0.75, {"-0.75", "-0.50", "-0.25", "0.00", "0.25", "0.50", "0.75"}},
        {1200, 4800, {"1000", "2000", "3000", "4000", "5000"}},
        {5, 5, {"4.4", "4.6", "4.8", "5.0", "5.2", "5.4", "5.6"}},  // one value: widened round it
    };
    for (const auto& k : cases) {
        axis a = figure::linear_axis(k.low, k.high);
        EXPECT_EQ(a.labels, k.expected) << k.low << " to " << k.high;
        // The bounds may equal the data, since 0 to 1 is round already and needs no widening.
        EXPECT_LE(a.lower, k.low);
        EXPECT_GE(a.upper, k.high);
        // The longest lists above, such as 4.4 to 5.6 by 0.2, have exactly seven ticks.
        EXPECT_LE(a.ticks.size(), 7u);
    }
}

TEST(Axis, LogTicksUseOneTwoFiveThenDecades) {
    struct {
        double low, high;
        labels expected;
    } cases[] = {
        {0.3, 3, {"0.2", "0.5", "1", "2", "5"}},
        {0.45, 1.9, {"0.2", "0.5", "1", "2"}},
        {0.02, 10, {"0.02", "0.05", "0.1", "0.2", "0.5", "1", "2", "5", "10"}},
        {0.8, 1.25, {"0.5", "1", "2"}},
        {0.001, 1000, {"0.001", "0.01", "0.1", "1", "10", "100", "1000"}},
        // Every second decade, through 1 and beyond both ends.
        {0.00002, 30000, {"0.000001", "0.0001", "0.01", "1", "100", "10000", "1000000"}},
    };
    for (const auto& k : cases) {
        axis a = figure::log_axis(k.low, k.high);
        EXPECT_TRUE(a.log);
        EXPECT_EQ(a.labels, k.expected) << k.low << " to " << k.high;
        // The slack is relative, so it is as strict for 0.00002 as for 30000, and it forgives
        // rounding where an end is itself a tick, like 0.02.
        EXPECT_LE(a.lower, k.low * (1 + 1e-12));
        EXPECT_GE(a.upper, k.high * (1 - 1e-12));
    }
}

TEST(Axis, FractionsAlongLinearAndLogAxes) {
    axis log = figure::log_axis(0.1, 10);
    EXPECT_NEAR(figure::axis_fraction(log, 1), 0.5, 1e-12);
    EXPECT_NEAR(figure::axis_fraction(log, 0.1), 0, 1e-12);
    // A value off the axis is not clamped: 100 is three decades above 0.1 on an axis of two, so 3
    // / 2 = 1.5.
    EXPECT_NEAR(figure::axis_fraction(log, 100), 1.5, 1e-12);
    EXPECT_TRUE(std::isnan(figure::axis_fraction(log, 0)));
    axis linear = figure::linear_axis(-4, 4);
    // 2 lies 6 / 8 of the way along -4 to 4, and 10 + 0.75 * 80 = 70.
    EXPECT_NEAR(figure::axis_position(linear, 2, 10, 90), 70, 1e-12);
    // A negative value that rounds to zero must lose its sign, which plain printing would keep as
    // "-0.00".
    EXPECT_EQ(figure::tick_label(-0.0001, 2), "0.00");
}

}  // namespace
