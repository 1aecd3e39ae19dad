// The plot of curves in the unit square: the axes and their scales, a curve joined from point to
// point, the diagonal where no curve is, the mark where two curves meet, values outside the
// square left out, and the legend.
#include "report/curve_plot.h"
#include "tests/support/cp437_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using report::curve_first_column;

char cell(const std::vector<std::string>& lines, int row, int step) {
    const std::string& line = lines[static_cast<std::size_t>(report::curve_area_first_line + row)];
    std::size_t at = static_cast<std::size_t>(curve_first_column + step);
    return at < line.size() ? line[at] : ' ';
}

std::string text_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(CurvePlot, AxesScalesLabelsAndTheDiagonal) {
    std::vector<std::string> lines = report::curve_plot({}, "1 - specificity", "Sensitivity", {"x  chance"});
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(report::curve_plot_lines));
    SCOPED_TRACE(text_of(lines));
    EXPECT_EQ(lines[0], "Sensitivity");
    EXPECT_EQ(lines[1].substr(0, 7), screen_test::cp437("     1┤"));
    EXPECT_EQ(lines[5].substr(0, 7), screen_test::cp437("  0.75┤"));
    EXPECT_EQ(lines[9].substr(0, 7), screen_test::cp437("   0.5┤"));
    EXPECT_EQ(lines[17].substr(0, 7), screen_test::cp437("     0┤"));
    EXPECT_EQ(lines[2][6], static_cast<char>(glyph::box_vertical));
    EXPECT_EQ(lines[18].substr(6, 2), screen_test::cp437("└┬"));
    EXPECT_EQ(lines[18].size(), 56u);
    EXPECT_EQ(lines[19], "       0         0.25         0.5        0.75          1");
    EXPECT_EQ(lines[20], "                        1 - specificity");
    EXPECT_EQ(lines[1].substr(report::curve_legend_column), "x  chance");
    // The diagonal: every column has its cell, from (0, 0) to (1, 1).
    const char dot = static_cast<char>(report::curve_diagonal_mark);
    for (int step = 0; step <= report::curve_area_steps; ++step)
        EXPECT_EQ(cell(lines, static_cast<int>(std::lround(16 - step / 3.0)), step), dot) << step;
}

TEST(CurvePlot, CurvesJoinedFromPointToPointAndWhereTheyMeet) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // A up the left side and along the top; B along the bottom and up the right side; C with
    // points outside the square, which are left out.
    report::plot_curve a{{0, 0, 1}, {0, 1, 1}, 'A'};
    report::plot_curve b{{0, 1, 1}, {0, 0, 1}, 'B'};
    report::plot_curve c{{0.5, 2, nan, -1}, {0.25, 0.5, 0.5, 0.75}, 'C'};
    std::vector<std::string> lines = report::curve_plot({a, b, c}, "x", "y", {});
    SCOPED_TRACE(text_of(lines));
    for (int row = 1; row < 16; ++row) {
        EXPECT_EQ(cell(lines, row, 0), 'A') << row;
        EXPECT_EQ(cell(lines, row, 48), 'B') << row;
    }
    for (int step = 1; step < 48; ++step) {
        EXPECT_EQ(cell(lines, 0, step), 'A') << step;
        EXPECT_EQ(cell(lines, 16, step), 'B') << step;
    }
    EXPECT_EQ(cell(lines, 16, 0), report::curve_shared_mark);  // both start at (0, 0)
    EXPECT_EQ(cell(lines, 0, 48), report::curve_shared_mark);  // and end at (1, 1)
    EXPECT_EQ(cell(lines, 12, 24), 'C');                       // the one point of C inside
    int marks = 0;
    for (const std::string& line : lines) marks += static_cast<int>(std::count(line.begin(), line.end(), 'C'));
    EXPECT_EQ(marks, 1);
}

TEST(CurvePlot, ALegendLineIsCutAtTheLastColumn) {
    std::vector<std::string> lines = report::curve_plot({}, "", "", {"A  " + std::string(30, 'n'), "B  b"});
    EXPECT_EQ(lines[1].size(), 80u);
    EXPECT_EQ(lines[2].substr(report::curve_legend_column), "B  b");
}

}  // namespace
