// field_text: the form's frame, its refusals, the soft cursor, overwrite and insert, and its keys.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "tests/support/cp437_text.h"
#include "tests/ui/ui_fixture.h"
#include "ui/field.h"

namespace {

using namespace platform;

// Two 10-wide name buffers as the callers keep them: blanks up to the width, then a zero byte.
struct names {
    char row_name[11] = "Smoking   ";
    char col_name[11] = "          ";
    // These pointers lead into the same object, so a copied names would still edit the buffers of
    // the original. Taking it by reference in edit lets a test read the result from its own n.
    char* values[2] = {row_name, col_name};
};
// The longer label, 16 characters, places the values of both lines: border on column 2, a blank,
// labels on 4 to 19, a blank, values from column 21.
const char* const labels[] = {"Row variable:", "Column variable:"};

int edit(names& n, std::vector<int> keys, int start_line = 0, int start_pos = 0) {
    // The keys are queued before the call because field_text reads them itself and returns only on
    // a key that ends the form, so a list has to finish with such a key.
    for (int key : keys) memory_keys({key});
    return ui::field_text("Variable names", {10, 2}, 2, 10, n.values, labels, start_line, start_pos, ui::mode_edit);
}

TEST(FieldText, TheFrameLabelsAndValuesStandAtTheirColumns) {
    for (int mode : {ui::mode_display, ui::mode_edit}) {
        // The display pass leaves its Esc unread, yet the edit pass expects an empty queue at the
        // end, so start has to clear the keys too.
        screen_test::start();
        names n;
        memory_keys({key_esc});
        platform::key result = ui::field_text("Variable names", {10, 2}, 2, 10, n.values, labels, 0, 0, mode);
        EXPECT_EQ(result, mode == ui::mode_display ? key_none : key_esc);
        EXPECT_EQ(memory_keys_left(), mode == ui::mode_display ? 1 : 0);
        // L 16, W 29: columns 2 to 32, rows 10 to 13.
        const std::string shot = mode == ui::mode_display ? screen_test::screen_now() : screen_test::shots.at(0);
        // The title's 14 characters leave 15 of the 29 inside columns: 7 rule characters go in
        // front and the odd one behind, 8, which puts the title on columns 10 to 23.
        EXPECT_EQ(screen_test::shot_bytes(shot, 10, 2, 31), screen_test::cp437("┌───────"
                                                                               "Variable names────────┐"));
        EXPECT_EQ(screen_test::shot_bytes(shot, 11, 2, 31), screen_test::cp437("│ Row variable:    Smoking    │"));
        EXPECT_EQ(screen_test::shot_bytes(shot, 12, 2, 31), screen_test::cp437("│ Column variable:            │"));
        EXPECT_EQ(screen_test::shot_bytes(shot, 13, 2, 31),
                  screen_test::cp437("└") + std::string(29, glyph::box_horizontal) + screen_test::cp437("┘"));
        EXPECT_TRUE(screen_test::shot_attrs(shot, 10, 10, 14, mode == ui::mode_edit ? 0x70 : 0x07));
        if (mode == ui::mode_edit) {
            EXPECT_EQ(screen_test::shot_attr(shot, 11, 21), 0x70);  // soft cursor on "S"
            // Leaving the form takes the highlight off the title and the soft cursor off the
            // value. That is why the edit pass looks for 0x70 in the picture taken at the first
            // key and for 0x07 on the final screen.
            EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 10, 2, 31, 0x07));
            EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 11, 2, 31, 0x07));
        }
    }
}

// Rows and columns count from 0 here, so column 79 and row 23 are already refused. Left 60 gives
// 60 + 19 = 79, too wide, and 59 gives 78, which fits; top 19 with three lines gives 19 + 3 + 1 =
// 23, too tall, and 18 gives 22.
TEST(FieldText, AFormThatWouldReachColumn80OrRow24IsRefusedUndrawn) {
    struct case_t {
        ui::cell at;
        int n;
        ui::form_fit fit;
    };
    // Title "T", one label of 5, w 10: W 18, right border at left + 19; bottom border at top + n + 1.
    const case_t cases[] = {
        {{3, 60}, 1, ui::form_fit::too_wide}, {{3, 59}, 1, ui::form_fit::fits},
        {{21, 8}, 1, ui::form_fit::too_tall}, {{20, 8}, 1, ui::form_fit::fits},
        {{19, 8}, 3, ui::form_fit::too_tall}, {{18, 8}, 3, ui::form_fit::fits},
    };
    for (const case_t& c : cases) {
        screen_test::start();
        // With a pattern on the whole screen, even a blank written by a refused form would differ
        // from before.
        ui_test::fill_pattern();
        std::string before = screen_test::screen_now();
        char a[11] = "          ", b[11] = "          ", d[11] = "          ";
        char* values[] = {a, b, d};
        const char* const five[] = {"Name:", "Name:", "Name:"};
        EXPECT_EQ(ui::field_text_fit("T", c.at, c.n, 10, five), c.fit) << c.at.row << "," << c.at.col;
        // Refused in either mode without a key read; drawn only when it fits.
        memory_keys({key_esc});
        platform::key result = ui::field_text("T", c.at, c.n, 10, values, five, 0, 0, ui::mode_edit);
        EXPECT_EQ(result, c.fit == ui::form_fit::fits ? key_esc : key_none) << c.at.row << "," << c.at.col;
        if (c.fit != ui::form_fit::fits) EXPECT_TRUE(screen_test::screen_now() == before);
        else EXPECT_EQ(platform::char_at(c.at.row, c.at.col + 19), glyph::box_top_right);
    }
}

TEST(FieldText, TypingOverwritesAndTheSoftCursorReachesTheBlankBehindTheField) {
    screen_test::start();
    names n;
    std::strcpy(n.row_name, "          ");
    EXPECT_EQ(edit(n, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', key_right, key_left, 'X', key_esc}), 27);
    EXPECT_STREQ(n.row_name, "abcdefghiX");
    const auto& s = screen_test::shots;
    // One picture is taken at each key read, before that key acts: s[10] follows the ten letters,
    // s[11] the "k", s[12] Right, s[13] Left and s[14] the "X".
    ASSERT_EQ(s.size(), 15u);
    // After ten characters the cursor stands on the blank behind the field; "k" and Right change nothing.
    EXPECT_EQ(screen_test::shot_bytes(s[10], 11, 21, 11), "abcdefghij ");
    EXPECT_EQ(screen_test::shot_attr(s[10], 11, 31), 0x70);
    EXPECT_TRUE(s[11] == s[10]);
    EXPECT_TRUE(s[12] == s[10]);
    EXPECT_EQ(screen_test::shot_attr(s[13], 11, 30), 0x70);
    EXPECT_EQ(screen_test::shot_attr(s[13], 11, 31), 0x07);
    EXPECT_EQ(platform::screen_bytes(11, 21, 10), "abcdefghiX");
}

TEST(FieldText, EditingKeysChangeTheLineInPlace) {
    struct case_t {
        const char* start;
        int pos;
        std::vector<int> keys;
        const char* want;
    };
    // The start position runs from 0 to 10, where 10 is the blank behind the field. Ins is a
    // switch: in the third case X is inserted before b, the second Ins turns inserting off, and Y
    // then overwrites that b. Backspace at 0 and Del at 10 have nothing to remove.
    const case_t cases[] = {
        {"abcdefghij", 1, {key_ins, 'X'}, "aXbcdefghi"},       // insert on a full line drops the last
        {"abcdefghij", 9, {key_ins, 'X', 'Y'}, "abcdefghiX"},  // the last position, then behind the field
        {"abc       ", 1, {key_ins, 'X', key_ins, 'Y'}, "aXYc      "},
        {"abcdefghij", 2, {key_backspace}, "acdefghij "},
        {"abcdefghij", 0, {key_backspace}, "abcdefghij"},
        {"abcdefghij", 2, {key_del}, "abdefghij "},
        {"abcdefghij", 10, {key_del}, "abcdefghij"},
        {"abcdefghij", 10, {key_backspace, key_backspace}, "abcdefgh  "},
        {"abcdefghij", 0, {key_left, 'Z'}, "Zbcdefghij"},
        // Code page 437's letters are typed (Ç and Θ), its control codes and the other keys are not.
        {"abcdefghij", 0, {0x7F, 0x80, 0xE9, key_tab, key_home, 0x1F, 'Q'}, "\x80\xE9Qdefghij"},
    };
    for (const case_t& c : cases) {
        screen_test::start();
        names n;
        std::strcpy(n.row_name, c.start);
        std::vector<int> keys = c.keys;
        keys.push_back(key_esc);
        EXPECT_EQ(edit(n, keys, 0, c.pos), 27);
        // Esc ends the form without undoing anything: the typed changes are already in the
        // caller's buffer.
        EXPECT_STREQ(n.row_name, c.want) << c.start << " at " << c.pos;
        EXPECT_EQ(platform::screen_bytes(11, 21, 10), c.want);
        EXPECT_EQ(memory_keys_left(), 0);
    }
}

TEST(FieldText, MovingBetweenLinesAndLeavingTheForm) {
    struct case_t {
        std::vector<int> keys;
        int start_line, result;
        const char* row_name;
        const char* col_name;
    };
    // The result is the code of the key that ended the form. Down and Up keep the position within
    // the line, so Z lands at position 2 after two Rights, while Enter goes to position 0 of the
    // next line. Up on the first line, and Down or Enter on the last, end the form.
    const case_t cases[] = {
        {{key_right, key_right, key_down, 'Z', key_down}, 0, 336, "Smoking   ", "  Z       "},
        {{key_right, key_right, key_enter, 'Z', key_enter}, 0, 13, "Smoking   ", "Z         "},
        {{key_right, key_up, 'Z', key_up}, 1, 328, "SZoking   ", "          "},
        {{key_up}, 0, 328, "Smoking   ", "          "},
        {{'Z', key_f2}, 1, 316, "Smoking   ", "Z         "},
        {{key_f10}, 0, 324, "Smoking   ", "          "},
        {{key_down, key_esc}, 0, 27, "Smoking   ", "          "},
    };
    for (const case_t& c : cases) {
        screen_test::start();
        names n;
        EXPECT_EQ(edit(n, c.keys, c.start_line), c.result);
        EXPECT_STREQ(n.row_name, c.row_name);
        EXPECT_STREQ(n.col_name, c.col_name);
        EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 10, 10, 14, 0x07));  // title back to normal
        EXPECT_EQ(memory_keys_left(), 0);
    }
}

TEST(FieldText, ZeroBytesInsideAValueShowAsBlanksAndBecomeBlanksWhenEdited) {
    screen_test::start();
    names n;
    // Eight written zeros and the literal's own terminator make up the 11 bytes; strcpy would stop
    // after "ab" and leave the rest of "Smoking" behind its zero.
    std::memcpy(n.row_name, "ab\0\0\0\0\0\0\0\0", 11);
    EXPECT_EQ(edit(n, {key_right, key_right, key_right, 'X', key_esc}), 27);
    // Comparing all 11 bytes shows that the zeros on both sides of the X became blanks and that
    // the terminator at index 10 stayed.
    EXPECT_EQ(std::string(n.row_name, 11), std::string("ab X      \0", 11));
    EXPECT_EQ(screen_test::shot_bytes(screen_test::shots.at(0), 11, 21, 11), "ab         ");
}

}  // namespace
