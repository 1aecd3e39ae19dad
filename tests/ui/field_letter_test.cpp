// field_letter: the character typed replaces the answer, the keys that empty it, the keys that
// end the edit, its cell in reverse video while edited, and F1.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "platform/key_codes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "ui/field.h"
#include "ui/field_letter.h"

namespace {

using namespace platform;
using screen_test::shot_attr;
using screen_test::shot_char;
using screen_test::shots;

constexpr ui::cell at{5, 10};  // screen row 5, column 10

TEST(FieldLetter, TypedReplacedEmptiedAndLeft) {
    struct letter_case {
        char start;
        std::vector<int> keys;  // the last one ends the edit
        char value;
        int key;
    };
    const letter_case cases[] = {
        {'Y', {'n', key_enter}, 'n', key_enter},
        {'Y', {'x', 'N', key_down}, 'N', key_down},
        {'Y', {key_backspace, key_up}, ' ', key_up},
        {'N', {key_del, key_f2}, ' ', key_f2},
        {'N', {' ', key_esc}, ' ', key_esc},
        {' ', {key_home, key_tab, 'Y', key_f4}, 'Y', key_f4},  // keys that neither type nor end
        {'Y', {key_right}, 'Y', key_right},
    };
    for (const letter_case& c : cases) {
        screen_test::start();
        for (int k : c.keys) memory_keys({k});
        char letter = c.start;
        EXPECT_EQ(ui::field_letter(&letter, at, "str.hlp", ui::mode_edit), c.key);
        EXPECT_EQ(letter, c.value);
        ASSERT_EQ(shots.size(), c.keys.size());
        EXPECT_EQ(shot_attr(shots[0], at.row, at.col), ui::attr_inverse);
        EXPECT_EQ(shot_char(shots[0], at.row, at.col), c.start == ' ' ? '_' : c.start);
        EXPECT_EQ(shot_attr(screen_test::screen_now(), at.row, at.col), ui::attr_plain);  // left in normal video
    }
}

TEST(FieldLetter, DisplayModeDrawsAndGivesNoKey) {
    screen_test::start();
    char letter = ' ';
    EXPECT_EQ(ui::field_letter(&letter, at, "str.hlp", ui::mode_display), platform::key_none);
    EXPECT_EQ(shot_char(screen_test::screen_now(), at.row, at.col), '_');
    EXPECT_TRUE(shots.empty());
}

TEST(FieldLetter, HelpOnF1) {
    file_test::scratch_dir dir;
    std::ofstream("str.hlp", std::ios::binary) << "Help on answers\r\n";
    screen_test::start();
    memory_keys({key_f1, key_enter, key_enter});
    char letter = 'Y';
    EXPECT_EQ(ui::field_letter(&letter, at, "str.hlp", ui::mode_edit), key_enter);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(screen_test::shot_bytes(shots[1], 2, 0, 15), "Help on answers");
    EXPECT_EQ(letter, 'Y');
}

}  // namespace
