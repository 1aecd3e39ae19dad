// field_name: the unframed one-line text field, its ending keys, editing, soft cursor and help.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "ui/field.h"
#include "ui/field_name.h"

namespace {

using namespace platform;
using screen_test::shot_attr;
using screen_test::shot_bytes;

constexpr ui::cell at{6, 20};  // screen row 6, column 20

int edit(char* text, std::vector<int> keys) {
    for (int key : keys) memory_keys({key});
    return ui::field_name(text, 10, at, ui::mode_edit);
}

TEST(FieldName, EndingKeysAndTheLineTheyLeave) {
    struct case_t {
        std::vector<int> keys;
        int result;
        const char* text;
    };
    const case_t cases[] = {
        {{key_esc}, 27, "Smith     "},
        {{key_enter}, 13, "Smith     "},
        {{key_up}, 328, "Smith     "},
        {{key_down}, 336, "Smith     "},
        {{key_f2}, 316, "Smith     "},
        {{key_f10}, 324, "Smith     "},
        {{key_left}, 331, "Smith     "},  // Left at position 0
        {{key_right, key_left, key_left}, 331, "Smith     "},
        {{key_right, key_right, 'X', key_left, key_left, key_left, key_left}, 331, "SmXth     "},
        {{'J', 'o', 'n', 'e', 's', ' ', ' ', ' ', ' ', ' ', key_right}, 333, "Jones     "},   // Right at w
        {{key_home, key_tab, key_pgdn, key_end, 0x7F, 0x1B + 1, key_esc}, 27, "Smith     "},  // not ends, not typed
        {{key_right, key_ins, 'Q', key_enter}, 13, "SQmith    "},
        {{key_del, key_enter}, 13, "mith      "},
        {{key_backspace, key_right, key_backspace, key_enter}, 13, "mith      "},
    };
    for (const case_t& c : cases) {
        screen_test::start();
        char text[11] = "Smith     ";
        EXPECT_EQ(edit(text, c.keys), c.result) << c.keys.size() << " keys";
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(memory_keys_left(), 0);
        EXPECT_EQ(screen_bytes(6, 20, 10), c.text);
        EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 6, 20, 11, 0x07));
    }
}

// The letters of code page 437 (the terminal's UTF-8 arrives as their codes) are typed and pasted
// as any other; a control code, and a pasted character that code page 437 has not (the key decoder
// gives 127 for it), are left out, the paste with the bell.
TEST(FieldName, CodePage437LettersAreTypedAndPasted) {
    screen_test::start();
    char text[11] = "Smith     ";
    std::vector<int> keys;
    for (unsigned char c : screen_test::cp437("Müller")) keys.push_back(c);
    keys.push_back(0x7F);
    keys.push_back(0x1B + 1);
    keys.push_back(key_enter);
    EXPECT_EQ(edit(text, keys), 13);
    EXPECT_EQ(std::string(text), screen_test::cp437("Müller    "));
    EXPECT_EQ(screen_bytes(6, 20, 10), screen_test::cp437("Müller    "));
    EXPECT_EQ(memory_bells(), 0);

    screen_test::start();
    char pasted[11] = "          ";
    memory_keys({key_paste_begin});
    for (unsigned char c : screen_test::cp437("Æsop ")) memory_keys({c});
    memory_keys({0x7F, 0x84, key_paste_end, key_enter});  // ä after the character code page 437 lacks
    EXPECT_EQ(edit(pasted, {}), 13);
    EXPECT_EQ(std::string(pasted), screen_test::cp437("Æsop ä    "));
    EXPECT_EQ(memory_bells(), 1);
}

TEST(FieldName, InsertOnAFullLineDropsTheLastCharacterAndTheCursorReachesTheBlankBehind) {
    screen_test::start();
    char text[11] = "abcdefghij";
    EXPECT_EQ(edit(text, {key_ins, 'X', key_ins, key_right, key_right, key_right, key_right, key_right, key_right,
                          key_right, key_right, key_right, 'Y', key_esc}),
              27);
    EXPECT_STREQ(text, "Xabcdefghi");
    const auto& s = screen_test::shots;
    // One shot before each of the 14 keys: s[2] shows the line after 'X', s[12] the state before
    // 'Y' and s[13] the state after it.
    ASSERT_EQ(s.size(), 14u);
    EXPECT_EQ(shot_attr(s[0], 6, 20), 0x70);  // the soft cursor on the first character
    EXPECT_EQ(shot_bytes(s[2], 6, 20, 10), "Xabcdefghi");
    EXPECT_EQ(shot_attr(s[2], 6, 21), 0x70);
    // After nine Rights from position 1 the cursor stands on the blank behind the field; "Y" is refused.
    EXPECT_EQ(shot_bytes(s[12], 6, 20, 11), "Xabcdefghi ");
    // Column 30 is 20 + 10, the cell just past the last character.
    EXPECT_EQ(shot_attr(s[12], 6, 30), 0x70);
    EXPECT_EQ(shot_attr(s[12], 6, 29), 0x07);
    EXPECT_TRUE(s[13] == s[12]);
}

TEST(FieldName, DisplayModeDrawsWithoutReadingAKeyOrChangingTheBuffer) {
    screen_test::start();
    char text[12] = "ab\0\0\0\0\0\0\0\0Z";
    memory_keys({'x'});
    EXPECT_EQ(ui::field_name(text, 10, at, ui::mode_display), platform::key_none);
    EXPECT_EQ(memory_keys_left(), 1);
    EXPECT_EQ(screen_bytes(6, 20, 11), "ab         ");
    EXPECT_EQ(std::string(text, 11), std::string("ab\0\0\0\0\0\0\0\0\0", 11));
}

TEST(FieldName, F1ShowsTheTextFieldHelpAndEditingGoesOn) {
    file_test::scratch_dir dir;
    file_test::file_put("str.hlp", "Text fields\r\n");
    screen_test::start();
    char text[11] = "Smith     ";
    // The 'x' only closes the help and is not typed. The cursor is still at position 1, so 'Z'
    // replaces the "m".
    EXPECT_EQ(edit(text, {key_right, key_f1, 'x', 'Z', key_enter}), 13);
    EXPECT_STREQ(text, "SZith     ");
    const auto& s = screen_test::shots;
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(shot_bytes(s[2], 2, 0, 11), "Text fields");
    // The screen after the help closes equals the one before F1, soft cursor included.
    EXPECT_TRUE(s[3] == s[1]);
}

}  // namespace
