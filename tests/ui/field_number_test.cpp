// field_real and field_integer: drawing, the missing value, typing rules, and committing.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "tests/support/screen_shots.h"
#include "tests/ui/ui_fixture.h"
#include "ui/field.h"

namespace {

using platform::key_backspace;
using platform::key_enter;

constexpr ui::cell at{5, 10};  // screen row 5, column 10
const double missing = store::missing_real();

std::uint64_t bits(double v) { return std::bit_cast<std::uint64_t>(v); }

double edit_real(double start, int w, std::vector<int> keys, int* key_out = nullptr) {
    screen_test::start();
    for (int key : keys) platform::memory_keys({key});
    double value = start;
    int key = ui::field_real(&value, w, at, "flo.hlp", ui::mode_edit);
    if (key_out != nullptr) *key_out = key;
    return value;
}

std::int32_t edit_integer(std::int32_t start, int w, std::vector<int> keys) {
    screen_test::start();
    for (int key : keys) platform::memory_keys({key});
    std::int32_t value = start;
    ui::field_integer(&value, w, at, "int.hlp", ui::mode_edit);
    return value;
}

TEST(FieldNumber, MissingValuesHaveTheirBitPatterns) {
    EXPECT_EQ(bits(store::missing_real()), 0xC6393E5939A08CE4u);
    EXPECT_TRUE(store::is_missing(store::missing_real()));
    EXPECT_FALSE(store::is_missing(-2e30));
    EXPECT_FALSE(store::is_missing(0.0));
    EXPECT_EQ(store::missing_integer, -1000000);
    EXPECT_TRUE(store::is_missing(std::int32_t{-1000000}));
}

TEST(FieldNumber, DisplayModeDrawsTheValueAndReadsNoKey) {
    struct case_t {
        double value;
        int w;
        const char* text;
    };
    const case_t cases[] = {
        {2.5, 8, "_____2.5 "},        {missing, 8, "________ "},   {-12, 5, "__-12 "},
        {0, 7, "______0 "},           {1.234567, 8, "_1.23457 "},  // six significant digits
        {-1.234567, 8, "-1.23457 "},  {3.14159265, 5, "3.142 "},   // as many digits as fit
        {0.125, 5, "0.125 "},         {1234567.0, 8, "_1234567 "},  // a whole number where the six-digit form needs an exponent
        {-1234567.4, 8, "-1234567 "}, {1e6, 7, "1000000 "},        {1e6, 5, "***** "},
        {12345678.0, 7, "******* "},  {1e30, 8, "******** "},      {123456.0, 5, "***** "},
        {99999.7, 5, "***** "},  // rounds up to a number that needs an exponent
        {0.00001, 8, "******** "},    {0.0001234, 5, "***** "},    {0.0001234, 9, "0.0001234 "},
    };
    for (const case_t& c : cases) {
        screen_test::start();
        platform::memory_keys({'9'});
        double value = c.value;
        EXPECT_EQ(ui::field_real(&value, c.w, at, "flo.hlp", ui::mode_display), platform::key_none);
        EXPECT_EQ(platform::screen_bytes(5, 10, c.w + 1), c.text) << c.value;
        EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 5, 10, c.w + 1, 0x07));
        EXPECT_EQ(bits(value), bits(c.value));
        EXPECT_EQ(platform::memory_keys_left(), 1);
    }
    struct int_case_t {
        std::int32_t value;
        int w;
        const char* text;
    };
    const int_case_t int_cases[] = {
        {5, 5, "____5 "}, {-1000000, 5, "_____ "}, {-1234, 5, "-1234 "}, {99999, 5, "99999 "}, {123456, 5, "***** "},
        {7, 1, "7 "},     {12, 1, "* "},           {-1000000, 1, "_ "},
    };
    for (const int_case_t& c : int_cases) {
        screen_test::start();
        std::int32_t value = c.value;
        EXPECT_EQ(ui::field_integer(&value, c.w, at, "int.hlp", ui::mode_display), platform::key_none);
        EXPECT_EQ(platform::screen_bytes(5, 10, c.w + 1), c.text) << c.value;
        EXPECT_EQ(value, c.value);
    }
}

TEST(FieldNumber, TypingIntoARealField) {
    struct case_t {
        double start;
        int w;
        std::vector<int> keys;
        double want;
    };
    const case_t cases[] = {
        {2.5, 8, {key_enter}, 2.5},
        {2.5, 8, {'3', key_enter}, 3},
        {missing, 8, {'-', '1', '2', key_enter}, -12},
        {missing, 8, {'-', '-', '1', key_enter}, -1},
        {missing, 8, {'1', '-', '2', key_enter}, 12},
        {missing, 3, {' ', ' ', '-', '5', key_enter}, 5},  // no "-" in the last position
        {missing, 3, {' ', '-', '5', key_enter}, -5},
        {4, 8, {' ', ' ', key_enter}, missing},  // only blanks: left empty
        {4, 8, {' ', '7', key_enter}, 7},
        {7.25, 8, {'1', '2', key_backspace, key_backspace, key_enter}, 7.25},
        {7.25, 8, {'1', '2', key_backspace, '5', key_enter}, 15},
        {missing, 8, {'1', '.', '5', '.', '2', key_enter}, 1.52},
        {missing, 8, {'.', '5', key_enter}, 0.5},
        {missing, 8, {'5', '.', key_enter}, 5},
        {missing, 8, {'-', '.', '2', '5', key_enter}, -0.25},
        {missing, 8, {'1', '.', key_backspace, '.', '2', key_enter}, 1.2},
        {4, 8, {'.', key_enter}, 4},  // nothing to read
        {4, 8, {'-', key_enter}, 4},
        {missing, 8, {'-', key_enter}, missing},
        {missing, 8, {'1', 'e', '5', 'x', key_enter}, 15},  // letters are refused
        {missing, 8, {'1', ',', '5', key_enter}, 1.5},      // a decimal comma is the point
        {missing, 8, {'-', ',', '2', '5', key_enter}, -0.25},
        {missing, 8, {'1', ',', '5', ',', '2', '.', key_enter}, 1.52},  // only one point, however typed
        {missing, 3, {'1', '2', '3', '4', key_enter}, 123},
        {missing, 8, {'-', key_backspace, '-', '3', key_enter}, -3},
        // Del, and Backspace with nothing typed left to take back, empty the field.
        {2.5, 8, {key_backspace, key_enter}, missing},
        {2.5, 8, {platform::key_del, key_enter}, missing},
        {2.5, 8, {'1', '2', platform::key_del, key_enter}, missing},
        {2.5, 8, {'1', '2', platform::key_del, '7', key_enter}, 7},
        {7.25, 8, {'1', key_backspace, key_backspace, '3', key_enter}, 3},
        {7.25, 8, {'1', key_backspace, key_backspace, key_enter}, missing},
    };
    for (const case_t& c : cases) {
        double got = edit_real(c.start, c.w, c.keys);
        EXPECT_EQ(bits(got), bits(c.want)) << c.keys.size() << " keys from " << c.start << ": got " << got;
        EXPECT_EQ(platform::memory_keys_left(), 0);
    }
}

TEST(FieldNumber, TypingIntoAnIntegerField) {
    struct case_t {
        std::int32_t start;
        int w;
        std::vector<int> keys;
        std::int32_t want;
    };
    const case_t cases[] = {
        {9, 5, {key_enter}, 9},
        {9, 5, {'-', '5', key_enter}, -5},
        {9, 5, {'1', '.', '5', key_enter}, 15},  // no decimal point in an integer
        {9, 5, {'1', ',', '5', key_enter}, 15},  // nor a decimal comma
        {9, 5, {' ', ' ', ' ', key_enter}, store::missing_integer},
        {9, 5, {'4', key_backspace, key_enter}, 9},
        {9, 1, {'-', '3', key_enter}, 3},  // a one-wide field takes no sign
        {9, 12, {'9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', key_enter}, 9},  // beyond 32 bits
        {9, 12, {'-', '2', '1', '4', '7', '4', '8', '3', '6', '4', '8', key_enter}, INT32_MIN},
        {9, 5, {platform::key_del, key_enter}, store::missing_integer},
        {9, 5, {key_backspace, '4', key_enter}, 4},
    };
    for (const case_t& c : cases) EXPECT_EQ(edit_integer(c.start, c.w, c.keys), c.want) << c.keys.size() << " keys";
}

TEST(FieldNumber, EveryEndingKeyIsReturnedAndCommitsTheTyping) {
    const int ending[] = {27, 13, 328, 336, 331, 333, 316, 324};
    for (int end : ending) {
        int key = 0;
        double got = edit_real(1, 5, {platform::key_home, platform::key_tab, 339, '9', end}, &key);
        EXPECT_EQ(key, end);
        EXPECT_EQ(got, 9.0) << end;
        EXPECT_EQ(platform::memory_keys_left(), 0);
        EXPECT_EQ(platform::screen_bytes(5, 10, 6), "____9 ");
    }
}

TEST(FieldNumber, AFieldLeftWithoutTypingKeepsItsValueBitForBit) {
    const double values[] = {1.234567, 1234567.0, 0.1 + 0.2, -3.000000001, 1e-9, missing};
    for (double v : values) {
        for (int end : {13, 27, 331, 333}) {
            double got = edit_real(v, 8, {end});
            EXPECT_EQ(bits(got), bits(v)) << v;
        }
    }
    EXPECT_EQ(edit_integer(123456, 5, {13}), 123456);
}

TEST(FieldNumber, TheSoftCursorAndTheFirstKeyWipingTheOldValue) {
    screen_test::start();
    platform::memory_keys({'4', '2', key_backspace, '7', '1', '5', '6', key_enter});
    double value = 2.5;
    ui::field_real(&value, 4, at, "flo.hlp", ui::mode_edit);
    const auto& s = screen_test::shots;
    ASSERT_EQ(s.size(), 8u);
    // Before any key: the value, the cursor on its first cell.
    EXPECT_EQ(screen_test::shot_bytes(s[0], 5, 10, 5), "_2.5 ");
    EXPECT_EQ(screen_test::shot_attr(s[0], 5, 10), 0x70);
    EXPECT_EQ(screen_test::shot_attr(s[0], 5, 11), 0x07);
    // "4": the old value gone, the cursor on the next cell.
    EXPECT_EQ(screen_test::shot_bytes(s[1], 5, 10, 5), "4___ ");
    EXPECT_EQ(screen_test::shot_attr(s[1], 5, 10), 0x07);
    EXPECT_EQ(screen_test::shot_attr(s[1], 5, 11), 0x70);
    // Backspace after "42": the cursor back on the cell it emptied.
    EXPECT_EQ(screen_test::shot_bytes(s[3], 5, 10, 2), "4 ");
    EXPECT_EQ(screen_test::shot_attr(s[3], 5, 11), 0x70);
    EXPECT_EQ(screen_test::shot_char(s[3], 5, 12), '_');
    EXPECT_EQ(screen_test::shot_attr(s[3], 5, 12), 0x07);
    // A full field: the cursor on the blank behind it; one more digit is refused, the field as it
    // was and row 24 saying how wide it is.
    EXPECT_EQ(screen_test::shot_bytes(s[6], 5, 10, 5), "4715 ");
    EXPECT_EQ(screen_test::shot_attr(s[6], 5, 14), 0x70);
    EXPECT_EQ(s[7].substr(0, 24 * 160), s[6].substr(0, 24 * 160));
    EXPECT_EQ(screen_test::shot_row(s[7], 24).substr(0, 40), " The field is full: it holds 4 character");
    EXPECT_EQ(value, 4715);
    EXPECT_EQ(platform::screen_bytes(5, 10, 5), "4715 ");
    EXPECT_TRUE(screen_test::shot_attrs(screen_test::screen_now(), 5, 10, 5, 0x07));
}

// A character the field cannot take leaves the text as it was, rings the bell and says on row 24
// what can be typed until the next key, which puts row 24 back exactly as it was; a digit, sign
// or point past the field's width says the width. One of the right kind in the wrong place (a
// minus after a digit) only rings.
TEST(FieldNumber, ARefusedCharacterRingsAndSaysOnRowTwentyFourWhatCanBeTyped) {
    struct {
        bool reals;
        int w;
        std::vector<int> keys;  // the refused key is the second
        const char* line;       // row 24 after it, nullptr when row 24 stays as it was
        double want;
    } cases[] = {
        {true, 8, {'1', 'x', '2', key_enter}, " Only digits, a sign and a decimal point can be typed here.", 12},
        {true, 8, {'1', 'e', '3', key_enter}, " Only digits, a sign and a decimal point can be typed here.", 13},
        {false, 2, {'7', ',', '5', key_enter}, " Only digits and a sign can be typed here.", 75},
        {true, 8, {'1', '-', '2', key_enter}, nullptr, 12},
        {false, 1, {'1', '2', platform::key_home, key_enter}, " The field is full: it holds 1 character.", 1},
        {false, 1, {'1', '-', platform::key_home, key_enter}, " The field is full: it holds 1 character.", 1},
        {true, 1, {'1', '.', platform::key_home, key_enter}, " The field is full: it holds 1 character.", 1},
        {true, 1, {'1', ' ', platform::key_home, key_enter}, nullptr, 1},  // a blank is no digit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys[1]);
        screen_test::start();
        ui_test::fill_pattern();
        const std::string before = screen_test::screen_now().substr(24 * 160, 160);
        for (int key : c.keys) platform::memory_keys({key});
        double real = 5;
        std::int32_t integer = 5;
        if (c.reals) ui::field_real(&real, c.w, at, "flo.hlp", ui::mode_edit);
        else ui::field_integer(&integer, c.w, at, "int.hlp", ui::mode_edit);
        const auto& s = screen_test::shots;
        ASSERT_EQ(s.size(), 4u);
        // Shot k is taken while waiting for key k: shot 2 shows what the refused key left.
        EXPECT_EQ(platform::memory_bells(), 1);
        EXPECT_EQ(screen_test::shot_bytes(s[2], 5, 10, c.w), screen_test::shot_bytes(s[1], 5, 10, c.w));
        if (c.line != nullptr) {
            std::string line = c.line;
            EXPECT_EQ(screen_test::shot_row(s[2], 24), line + std::string(80 - line.size(), ' '));
            EXPECT_TRUE(screen_test::shot_attrs(s[2], 24, 0, 80, 0x07));
        } else {
            EXPECT_EQ(s[2].substr(24 * 160, 160), before);
        }
        EXPECT_EQ(s[3].substr(24 * 160, 160), before);
        EXPECT_EQ(screen_test::screen_now().substr(24 * 160, 160), before);
        EXPECT_EQ(c.reals ? real : integer, c.want);
    }
}

// The keys of a longer number typed into a field too narrow for it: those past the width refused,
// each with the bell and the width on row 24, the number kept as far as it fits.
TEST(FieldNumber, DigitsPastTheWidthAreRefusedWithTheWidthOnRowTwentyFour) {
    struct {
        bool reals;
        const char* typed;
        double want;
    } cases[] = {{true, "-10.25", -10.2}, {false, "123456", 12345}, {true, "12345-", 12345}, {true, "1234.5", 1234}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        screen_test::start();
        platform::memory_type(c.typed);
        platform::memory_keys({key_enter});
        double real = 5;
        std::int32_t integer = 5;
        if (c.reals) ui::field_real(&real, 5, at, "flo.hlp", ui::mode_edit);
        else ui::field_integer(&integer, 5, at, "int.hlp", ui::mode_edit);
        EXPECT_EQ(c.reals ? real : integer, c.want);
        EXPECT_EQ(platform::memory_bells(), 1);
        const std::string& last = screen_test::shots.back();  // waiting for the Enter
        EXPECT_EQ(screen_test::shot_row(last, 24), " The field is full: it holds 5 characters." + std::string(38, ' '));
        EXPECT_EQ(screen_test::shot_row(screen_test::screen_now(), 24), std::string(80, ' '));
    }
}

}  // namespace
