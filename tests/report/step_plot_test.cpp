// The step plot's cells: each curve's levels and drops with its mark where its corners put them,
// the censoring ticks over the curves, the axes with their scales, and the line of marks.
#include "report/step_plot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "tests/support/cp437_text.h"

namespace {

using report::step_curve;

char cell(const std::vector<std::string>& lines, int line, int column) {
    const std::string& l = lines[static_cast<std::size_t>(line)];
    return column < static_cast<int>(l.size()) ? l[static_cast<std::size_t>(column)] : ' ';
}

// The columns of a line that hold the mark.
std::string columns_with(const std::vector<std::string>& lines, int line, char mark) {
    std::string out;
    for (int c = 0; c < static_cast<int>(lines[static_cast<std::size_t>(line)].size()); ++c)
        if (cell(lines, line, c) == mark) out += std::to_string(c) + " ";
    return out;
}

TEST(StepPlot, LevelsDropsAndTicksAtTheirCells) {
    // x from 0 to 10 (the scale 0 to 10 by 2: column 6 + 7.2 x); y 1 on line 0, 0.5 on line 8.
    step_curve a{"Maintained", {{0, 1}, {5, 0.5}, {10, 0.5}}, {{7, 0.5}}};
    step_curve b{"Control", {{0, 1}, {2.5, 0.75}, {5, 0}}, {}};
    std::vector<std::string> lines = report::step_plot({a, b});
    ASSERT_EQ(lines.size(), 20u);
    // b over a where they share cells: line 0 is b's from x = 0 to 2.5 (columns 6-24), a's on to 5.
    EXPECT_EQ(columns_with(lines, 0, 'o'), "6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 ");
    EXPECT_EQ(cell(lines, 0, 25), '*');
    EXPECT_EQ(cell(lines, 0, 42), '*');  // a's drop at x = 5, column 42
    EXPECT_EQ(cell(lines, 0, 43), ' ');
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(cell(lines, l, 24), 'o') << l;  // b's drop to 0.75, line 4
    EXPECT_EQ(columns_with(lines, 4, 'o'), "24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 ");
    for (int l = 4; l <= 16; ++l) EXPECT_EQ(cell(lines, l, 42), 'o') << l;  // b's drop to 0 at 5
    EXPECT_EQ(cell(lines, 16, 43), ' ');                                    // b ends there
    EXPECT_EQ(columns_with(lines, 8, '*'),
              "43 44 45 46 47 48 49 50 51 52 53 54 55 57 58 59 60 61 62 63 64 65 66 "
              "67 68 69 70 71 72 73 74 75 76 77 78 ");
    EXPECT_EQ(cell(lines, 8, 56), '+');                                    // the censoring at x = 7, over the curve
    for (int l = 1; l <= 3; ++l) EXPECT_EQ(cell(lines, l, 42), '*') << l;  // a's drop, above b's

    // The y axis and its scale, the x axis with a tee at each step, its numbers, the marks named.
    EXPECT_EQ(lines[0].substr(0, 6), screen_test::cp437(" 1.00┤"));
    EXPECT_EQ(lines[4].substr(0, 6), screen_test::cp437(" 0.75┤"));
    EXPECT_EQ(lines[16].substr(0, 6), screen_test::cp437(" 0.00┤"));
    EXPECT_EQ(static_cast<unsigned char>(cell(lines, 3, 5)), glyph::box_vertical);
    EXPECT_EQ(static_cast<unsigned char>(cell(lines, 17, 5)), glyph::box_bottom_left);
    for (int col : {6, 20, 35, 49, 64, 78})
        EXPECT_EQ(static_cast<unsigned char>(cell(lines, 17, col)), glyph::box_tee_down) << col;
    EXPECT_EQ(static_cast<unsigned char>(cell(lines, 17, 7)), glyph::box_horizontal);
    EXPECT_EQ(lines[18], "      0             2              4             6              8             10");
    EXPECT_EQ(lines[19], "      * Maintained  o Control  + censored");
}

TEST(StepPlot, TheScaleIsRoundAndTheMarksFitOnOneLine) {
    struct scale_case {
        double largest, top, step;
    } const cases[] = {
        {10, 10, 2}, {161, 175, 25}, {1022, 1200, 200}, {999, 1000, 200}, {0.0003, 0.0003, 0.00005},
        {8, 8, 1},   {0, 1, 0.25},   {7.2, 8, 1},       {1e9, 1e9, 2e8},
    };
    for (const scale_case& c : cases) {
        report::step_scale s = report::step_scale_of(c.largest);
        EXPECT_DOUBLE_EQ(s.top, c.top) << c.largest;
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.largest;
    }
    std::vector<step_curve> five;
    for (const char* name : {"Maintained", "Nonmaintai", "Third arm", "Fourth arm", "Fifth arm"})
        five.push_back({name, {{0, 1}, {161, 0.2}}, {{100, 1}}});
    std::vector<std::string> lines = report::step_plot(five);
    ASSERT_EQ(lines.size(), 20u);  // the names moved left to fit on one line
    EXPECT_EQ(lines[19], "  * Maintained  o Nonmaintai  x Third arm  # Fourth arm  % Fifth arm  + censored");
    EXPECT_EQ(lines[18].substr(lines[18].size() - 3), "175");
    for (const std::string& l : lines) EXPECT_LE(l.size(), 80u) << l;
}

}  // namespace
