// The title screen: boxes, fixed texts and the prompt at their rows and columns.
#include <gtest/gtest.h>

#include <string>

#include "launcher/display.h"
#include "launcher/title_screen.h"
#include "platform/glyphs.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "tests/support/cp437_text.h"

namespace {

// Draws the title screen afresh for each test on a console kept in memory and compares the cells
// with the expected layout: a double-lined box, a single-lined box below it and a highlighted
// prompt. SetUp does all the drawing, so the tests only read and do not depend on each other.
// Corners pass through screen_test::cp437 to become screen bytes, while the straight lines are
// built with repeated from the glyph constants.
std::string repeated(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override {
        platform::memory_console_start();
        launcher::display_setup();
        // Clearing first gives the checks for blank cells a known background.
        launcher::screen_clear();
        launcher::title_screen();
    }
};

TEST_F(TitleScreen, DrawsBothBoxesWithTheirCorners) {
    // 8 blanks, a corner, 61 line cells and a corner make 71, which puts the corners at columns 8
    // and 70, in line with the sides checked below.
    EXPECT_EQ(platform::screen_bytes(1, 0, 71), repeated(8, ' ') + screen_test::cp437("╔") +
                                                    repeated(61, glyph::double_horizontal) + screen_test::cp437("╗"));
    EXPECT_EQ(platform::screen_bytes(9, 8, 63),
              screen_test::cp437("╚") + repeated(61, glyph::double_horizontal) + screen_test::cp437("╝"));
    for (int row = 2; row <= 8; ++row) {
        EXPECT_EQ(platform::char_at(row, 8), glyph::double_vertical) << row;
        EXPECT_EQ(platform::char_at(row, 70), glyph::double_vertical) << row;
    }
    // 2 blanks, a corner, 74 line cells and a corner make 78, so this box has its sides at columns
    // 2 and 77.
    EXPECT_EQ(platform::screen_bytes(11, 0, 78),
              screen_test::cp437("  ┌") + repeated(74, glyph::box_horizontal) + screen_test::cp437("┐"));
    EXPECT_EQ(platform::screen_bytes(20, 2, 76),
              screen_test::cp437("└") + repeated(74, glyph::box_horizontal) + screen_test::cp437("┘"));
    for (int row = 12; row <= 19; ++row) {
        EXPECT_EQ(platform::char_at(row, 2), glyph::box_vertical) << row;
        EXPECT_EQ(platform::char_at(row, 77), glyph::box_vertical) << row;
    }
    EXPECT_EQ(platform::screen_bytes(10, 0, 80), repeated(80, ' '));
}

TEST_F(TitleScreen, CentresTheTitleLinesInTheDoubleBox) {
    struct centred {
        int row;
        const char* ends_with;
    };
    const centred lines[] = {{3, "CORVALE"}, {6, "(Editor)"}, {7, "(Associate Editors)"}, {8, ", 1988"}};
    for (const centred& line : lines) {
        std::string inside = platform::screen_bytes(line.row, 9, 61);
        std::size_t first = inside.find_first_not_of(' ');
        std::size_t last = inside.find_last_not_of(' ');
        // Stops the test on a blank line, where first would be npos and substr would throw.
        ASSERT_NE(first, std::string::npos) << line.row;
        std::string text = inside.substr(first, last - first + 1);
        EXPECT_TRUE(text.ends_with(line.ends_with)) << line.row << ": " << text;
        // Counts the blanks on each side of the text within cells 0 to 60. A text of 18 would run
        // from 21 to 38, leaving 21 on the left and 22 on the right; the odd blank may only be on
        // the right.
        int left = static_cast<int>(first), right = 60 - static_cast<int>(last);
        EXPECT_LE(right - left, 1) << line.row;
        EXPECT_GE(right - left, 0) << line.row;
    }
    EXPECT_EQ(platform::screen_bytes(5, 9, 61), repeated(61, ' '));
    EXPECT_NE(platform::screen_bytes(4, 9, 61), repeated(61, ' '));
}

TEST_F(TitleScreen, PutsTheCreditsInTwoColumnsUnderTheirHeading) {
    EXPECT_EQ(platform::screen_bytes(12, 21, 36), "Diskette conceived and programmed by");
    EXPECT_EQ(platform::screen_bytes(13, 3, 74), repeated(74, ' '));
    for (int row = 14; row <= 19; ++row) {
        EXPECT_NE(platform::char_at(row, 48), ' ') << row;
        EXPECT_EQ(platform::char_at(row, 47), ' ') << row;
        EXPECT_EQ(platform::screen_bytes(row, 3, 1), " ") << row;
        // Row 16 is indented: its text starts at column 7, as the end of this test checks.
        if (row != 16) {
            EXPECT_NE(platform::char_at(row, 4), ' ') << row << ": the left column starts at column 4";
        }
    }
    std::string licence;
    // Joins the right column, 29 cells a row, so the phrases are found on whichever row they
    // stand. The padding is kept, so a phrase split over two rows matches only if its first part
    // fills the row.
    for (int row = 14; row <= 19; ++row) licence += platform::screen_bytes(row, 48, 29) + " ";
    EXPECT_NE(licence.find("GNU General Public License"), std::string::npos) << licence;
    EXPECT_NE(licence.find("version 3"), std::string::npos) << licence;
    EXPECT_EQ(platform::screen_bytes(16, 4, 3), "   ");
    EXPECT_NE(platform::char_at(16, 7), ' ');
}

TEST_F(TitleScreen, ShowsThePromptHighlightedAndPutsTheCursorBehindIt) {
    EXPECT_EQ(platform::screen_bytes(23, 26, 28), "Press any key to continue...");
    // The prompt's 28 characters take columns 26 to 53; the cells at 25 and 54 must stay grey, and
    // the cursor waits at 54.
    for (int c = 26; c < 54; ++c) EXPECT_EQ(platform::attr_at(23, c), 0x70) << c;
    EXPECT_EQ(platform::attr_at(23, 25), 0x07);
    EXPECT_EQ(platform::attr_at(23, 54), 0x07);
    EXPECT_EQ(platform::cursor_row(), 23);
    EXPECT_EQ(platform::cursor_col(), 54);
    EXPECT_EQ(platform::attr_at(3, 30), 0x07);
}

}  // namespace
