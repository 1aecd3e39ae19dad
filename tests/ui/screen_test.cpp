// The screen and keyboard primitives: clamping, writing, clearing, scrolling, saving and keys.
#include <gtest/gtest.h>

#include "platform/console.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "tests/ui/ui_fixture.h"
#include "ui/screen.h"

namespace {

using platform::attr_at;
using platform::char_at;

// The tests drive the ui screen calls against the memory console and read the result back through
// platform calls or through whole-screen snapshots from screen_test. Where a test checks what a
// call leaves alone, it lays down a pattern first and compares with a snapshot taken before the
// call. The current attribute is shared state: a test that turns reverse on goes back to normal
// before it ends, or later writes would come out in 0x70. The queued keys, the bell count and the
// saved rectangle are also held outside the tests, so the order of calls within a test matters.
TEST(ScreenCursor, CursorToClampsToTheLastRowAndColumn) {
    struct case_t {
        int row, col, want_row, want_col;
    };
    // Each coordinate is clamped by itself: {5, 80} loses only its column and {25, 0} only its
    // row, while {24, 79}, the limit itself, passes unchanged.
    const case_t cases[] = {{30, 100, 24, 79}, {5, 80, 5, 79}, {25, 0, 24, 0}, {3, 4, 3, 4}, {24, 79, 24, 79}};
    screen_test::start();
    for (const case_t& c : cases) {
        ui::cursor_to(c.row, c.col);
        // Starting from -1, which is no valid position, makes the check fail if cursor_get leaves
        // its arguments unwritten.
        int row = -1, col = -1;
        ui::cursor_get(row, col);
        EXPECT_EQ(row, c.want_row) << c.row << "," << c.col;
        EXPECT_EQ(col, c.want_col) << c.row << "," << c.col;
    }
    ui::cursor_to(7, 10);
    ui::cursor_left(4);
    EXPECT_EQ(platform::cursor_col(), 6);
    EXPECT_EQ(platform::cursor_row(), 7);
}

TEST(ScreenWrite, PutCharWritesInTheCurrentAttributeAndWrapsAfterColumn79) {
    screen_test::start();
    // Column 78 leaves room for two characters: x lands in 78, y in 79, and the cursor then goes
    // on to row 5, column 0.
    ui::cursor_to(4, 78);
    ui::attr_reverse();
    EXPECT_EQ(ui::put_char('x'), 'x');
    ui::put_char('y');
    ui::attr_normal();
    EXPECT_EQ(char_at(4, 78), 'x');
    EXPECT_EQ(attr_at(4, 78), 0x70);
    EXPECT_EQ(attr_at(4, 79), 0x70);
    EXPECT_EQ(platform::cursor_row(), 5);
    EXPECT_EQ(platform::cursor_col(), 0);
    // A control glyph goes through the teletype only: the cell keeps its attribute.
    ui::attr_reverse();
    // The cursor stands at row 5, column 0 after the wrap. Reverse is on, so finding 0x07 there
    // afterwards shows that the current attribute was not applied.
    ui::put_char(0x1A);
    ui::attr_normal();
    EXPECT_EQ(char_at(5, 0), 0x1A);
    EXPECT_EQ(attr_at(5, 0), 0x07);
    EXPECT_EQ(ui::put_char(0x100 + glyph::box_horizontal), glyph::box_horizontal);  // the low byte
}

TEST(ScreenWrite, LastCellOfTheScreenScrollsItUp) {
    screen_test::start();
    ui::cursor_to(3, 5);
    ui::put_string("top");
    ui::cursor_to(24, 79);
    // Writing the last cell moves every row up by one: "top" goes from row 3 to row 2, the z from
    // row 24 to row 23, and a blank row comes in at the bottom.
    ui::put_char('z');
    EXPECT_EQ(platform::screen_bytes(2, 5, 3), "top");
    EXPECT_EQ(char_at(23, 79), 'z');
    EXPECT_EQ(char_at(24, 79), ' ');
}

TEST(ScreenAttribute, ReverseOnlyFromNormalAndNormalAlwaysBack) {
    // 0x0F is neither normal (0x07) nor reverse (0x70), so attr_reverse must leave it alone.
    // attr_normal has no such condition, which is why it has to come before the second attempt.
    ui::current_attribute = 0x0F;
    ui::attr_reverse();
    EXPECT_EQ(ui::current_attribute, 0x0F);
    ui::attr_normal();
    ui::attr_reverse();
    EXPECT_EQ(ui::current_attribute, 0x70);
    ui::attr_normal();
    EXPECT_EQ(ui::current_attribute, 0x07);
}

TEST(ScreenClear, ClearingWritesBlanksInTheCurrentAttributeWhereItShould) {
    screen_test::start();
    // The pattern holds only the letters A to Z, so a blank found later can only come from the
    // call being tested.
    ui_test::fill_pattern();
    ui::cursor_to(9, 70);
    ui::attr_reverse();
    ui::clear_to_eol();
    ui::attr_normal();
    EXPECT_EQ(platform::cursor_col(), 70);
    EXPECT_NE(char_at(9, 69), ' ');
    EXPECT_EQ(platform::screen_bytes(9, 70, 10), std::string(10, ' '));
    EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 9, 70, 10, 0x70));
    // The clearing stops at column 79 and does not run on into the next row.
    EXPECT_NE(char_at(10, 0), ' ');

    ui_test::fill_pattern();
    // The work area is rows 2 to 22; the two rows above it and the two below it must keep their
    // pattern.
    ui::work_area_clear();
    for (int row : {0, 1, 23, 24}) EXPECT_NE(platform::screen_bytes(row, 0, 80), std::string(80, ' ')) << row;
    for (int row = 2; row <= 22; ++row) EXPECT_EQ(platform::screen_bytes(row, 0, 80), std::string(80, ' ')) << row;

    ui_test::fill_pattern();
    ui::clear_screen();
    // The last cursor_to in fill_pattern goes to row 24, column 79, so the position 0, 0 is the
    // work of clear_screen.
    EXPECT_EQ(platform::cursor_row(), 0);
    EXPECT_EQ(platform::cursor_col(), 0);
    for (int row = 0; row < 25; ++row) EXPECT_EQ(platform::screen_bytes(row, 0, 80), std::string(80, ' '));
    EXPECT_EQ(attr_at(24, 79), 0x07);
}

TEST(ScreenClear, BlankAreaTakesItsCornersInclusive) {
    screen_test::start();
    ui_test::fill_pattern();
    std::string before = screen_test::screen_now();
    ui::blank_area({2, 4}, {3, 7});  // screen rows 2 and 3, columns 4 to 7
    std::string after = screen_test::screen_now();
    // The loops cover the 2 by 4 rectangle and a margin of one cell around it, so a corner that is
    // off by one shows on either side.
    for (int row = 1; row <= 4; ++row) {
        for (int col = 3; col <= 8; ++col) {
            bool inside = row >= 2 && row <= 3 && col >= 4 && col <= 7;
            if (inside) EXPECT_EQ(char_at(row, col), ' ') << row << "," << col;
            else
                EXPECT_EQ(screen_test::shot_char(after, row, col), screen_test::shot_char(before, row, col))
                    << row << "," << col;
        }
    }
}

TEST(ScreenScroll, ScrollsTheRectangleOneLineAndBringsInANormalBlankLine) {
    screen_test::start();
    // Each row gets the same digits, then a letter from a to e over its first one. The letters lie
    // outside the scrolled columns 2 to 4, so they show that the rest of each row stays in place.
    for (int row = 0; row < 5; ++row) {
        ui::cursor_to(row, 0);
        ui::put_string("0123456789");
        ui::cursor_to(row, 0);
        ui::put_char('a' + row);
    }
    ui::attr_reverse();
    ui::scroll_region_up({1, 2}, {3, 4});  // screen rows 1 to 3, columns 2 to 4
    ui::attr_normal();
    EXPECT_EQ(platform::screen_bytes(1, 0, 6),
              "b1234"
              "5");
    EXPECT_EQ(platform::screen_bytes(0, 0, 6), "a12345");
    EXPECT_EQ(platform::screen_bytes(3, 0, 6), "d1   5");
    // Reverse was on during the scroll, yet the new line is in 0x07: the fill does not follow the
    // current attribute.
    EXPECT_EQ(attr_at(3, 3), 0x07);
    // The blank piece was in row 3. Scrolling down pushes it out, brings a new one in at row 1 and
    // moves the digits of rows 1 and 2 to rows 2 and 3.
    ui::scroll_region_down({1, 2}, {3, 4});
    EXPECT_EQ(platform::screen_bytes(1, 0, 6), "b1   5");
    EXPECT_EQ(platform::screen_bytes(2, 0, 6), "c12345");
    EXPECT_EQ(platform::screen_bytes(4, 0, 6), "e12345");
}

TEST(ScreenSave, RestoreGivesBackTheSavedRectangleExactly) {
    screen_test::start();
    ui_test::fill_pattern();
    std::string before = screen_test::screen_now();
    // The result is the number of cells saved, with both corners included: rows 2 to 4 are 3,
    // columns 9 to 19 are 11, together 33.
    EXPECT_EQ(ui::save_area({2, 9}, {4, 19}), 3 * 11);
    ui::clear_screen();
    ui::restore_area();
    std::string after = screen_test::screen_now();
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            bool inside = row >= 2 && row <= 4 && col >= 9 && col <= 19;
            int want_char = inside ? screen_test::shot_char(before, row, col) : ' ';
            int want_attr = inside ? screen_test::shot_attr(before, row, col) : 0x07;
            ASSERT_EQ(screen_test::shot_char(after, row, col), want_char) << row << "," << col;
            ASSERT_EQ(screen_test::shot_attr(after, row, col), want_attr) << row << "," << col;
        }
    }
    // Restoring leaves the cursor on the bottom right corner of the rectangle.
    EXPECT_EQ(platform::cursor_row(), 4);
    EXPECT_EQ(platform::cursor_col(), 19);
}

TEST(ScreenSave, AnEmptyRectangleSavesNothingAndKeepsTheBoundsBefore) {
    struct case_t {
        ui::cell top_left, bottom_right;
    };
    // The first rectangle ends one row above its top (5 to 4), the second one column left of its
    // start (9 to 8).
    const case_t empty[] = {{{5, 0}, {4, 79}}, {{0, 9}, {24, 8}}};
    for (const case_t& c : empty) {
        screen_test::start();
        ui_test::fill_pattern();
        std::string before = screen_test::screen_now();
        // This save must succeed first: the empty one after it returns 0 without replacing it, so
        // restore_area still brings back rows 0 and 1.
        ASSERT_GT(ui::save_area({0, 0}, {1, 79}), 0);
        EXPECT_EQ(ui::save_area(c.top_left, c.bottom_right), 0);
        ui::clear_screen();
        ui::restore_area();
        EXPECT_EQ(platform::screen_bytes(0, 0, 80), screen_test::shot_bytes(before, 0, 0, 80));
        EXPECT_EQ(platform::screen_bytes(1, 0, 80), screen_test::shot_bytes(before, 1, 0, 80));
        EXPECT_EQ(platform::screen_bytes(2, 0, 80), std::string(80, ' '));
    }
}

TEST(ScreenSave, OnlyTheSecondOfTwoSavesCanBeRestored) {
    screen_test::start();
    ui_test::fill_pattern();
    std::string before = screen_test::screen_now();
    ui::save_area({0, 0}, {0, 9});
    // There is one saved rectangle, and this call replaces the one from row 0.
    ui::save_area({9, 0}, {9, 9});
    ui::clear_screen();
    ui::restore_area();
    EXPECT_EQ(platform::screen_bytes(0, 0, 10), std::string(10, ' '));
    EXPECT_EQ(platform::screen_bytes(9, 0, 10), screen_test::shot_bytes(before, 9, 0, 10));
    // A second restore writes the same cells again.
    ui::clear_screen();
    ui::restore_area();
    EXPECT_EQ(platform::screen_bytes(9, 0, 10), screen_test::shot_bytes(before, 9, 0, 10));
}

TEST(ScreenKeys, GetKeyGivesCharactersAndScanCodesPlus256) {
    screen_test::start();
    // Keys without a character come back as 256 plus their scan code: F1 is 256 + 59 = 315, Up 256
    // + 72 = 328, Del 256 + 83 = 339. Character 255 stays below that range.
    platform::memory_keys({platform::key_f1, platform::key_up, 'a', platform::key_del, 255});
    EXPECT_EQ(ui::get_key(), 315);
    EXPECT_EQ(ui::get_key(), 328);
    EXPECT_EQ(ui::get_key(), 97);
    EXPECT_EQ(ui::get_key(), 339);
    EXPECT_EQ(ui::get_key(), 255);
}

// Alt and a letter: Esc and then the letter where keys act (menus, boxes: typed ahead, both act);
// one key that only rings the bell where a field reads keys.
TEST(ScreenKeys, AltAndALetterIsEscThenTheLetterExceptInAField) {
    screen_test::start();
    // Three queued keys give five reads, since each Alt key is split in two while F1 passes whole.
    platform::memory_keys({platform::key_alt('d'), platform::key_alt(130), platform::key_f1});
    for (int key : {27, int('d'), 27, 130, 315}) EXPECT_EQ(ui::get_key(), key);
    EXPECT_EQ(platform::memory_bells(), 0);
    platform::memory_keys({platform::key_alt('x'), platform::key_alt(' '), 'y', platform::key_esc});
    // Both Alt keys are passed over with one bell each before the y is returned.
    EXPECT_EQ(ui::get_key_or_paste(), 'y');
    EXPECT_EQ(platform::memory_bells(), 2);
    EXPECT_EQ(ui::get_key_or_paste(), 27) << "Esc alone is still Esc";
    // The launcher's key service splits it too, and drops a paste with the bell.
    platform::memory_keys({platform::key_alt('m'), platform::key_paste_begin, 'b', '\r', platform::key_paste_end, 'z'});
    for (int key : {27, int('m'), int('z')}) EXPECT_EQ(platform::key_wait(), key);
    // The count runs on from the 2 above; the dropped paste adds one bell, however many characters
    // it held.
    EXPECT_EQ(platform::memory_bells(), 3);
}

TEST(ScreenCursor, CursorHideSwitchesTheHardwareCursorOff) {
    screen_test::start();
    EXPECT_TRUE(platform::cursor_visible());
    ui::cursor_hide();
    EXPECT_FALSE(platform::cursor_visible());
}

}  // namespace
