// The scatter plot's cells: points where their values put them, and values that have no place on
// an axis (its range beyond what a double holds, or a NaN) left out rather than written outside
// the plot (the sanitizers of the test build see any write outside it).
#include "report/scatter_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using report::plot_area_lines;
using report::plot_first_column;
using report::plot_last_column;

// How many cells of the points area hold a point mark.
int marks_in_area(const std::vector<std::string>& lines) {
    int n = 0;
    for (int r = 0; r < plot_area_lines; ++r) {
        for (int c = plot_first_column; c <= plot_last_column; ++c) {
            char m = lines[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            n += m == 'o' || m == '*' || (m >= '2' && m <= '9');
        }
    }
    return n;
}

TEST(ScatterPlot, PointsAtTheCornersAndTheMiddleOfTheArea) {
    std::vector<std::string> lines = report::scatter_plot({0, 1, 0.5, 0.5}, {0, 1, 0.5, 0.5}, false, 0, 0);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(report::plot_lines));
    EXPECT_EQ(lines[16][plot_first_column], 'o');
    EXPECT_EQ(lines[0][plot_last_column], 'o');
    EXPECT_EQ(lines[8][45], '2');
    EXPECT_EQ(marks_in_area(lines), 3);
}

TEST(ScatterPlot, ValuesWithoutAPlaceOnTheirAxisAreLeftOut) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct plot_case {
        std::vector<double> x, y;
        int most_marks;  // the points that can have a cell
    };
    const plot_case cases[] = {
        {{-1e308, 1e308, 0}, {1, 2, 3}, 2},  // the X range overflows: 1e308 has no column
        {{1, 2, 3}, {-1e308, 0, 1e308}, 2},
        {{1, 2, 3}, {1, nan, 3}, 2},
        {{nan, nan, nan}, {1, 2, 3}, 0},
    };
    for (const plot_case& c : cases) {
        std::vector<std::string> lines = report::scatter_plot(c.x, c.y, true, 0, 1e308);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(report::plot_lines));
        EXPECT_LE(marks_in_area(lines), c.most_marks) << c.x[0] << " " << c.y[0];
    }
}

}  // namespace
