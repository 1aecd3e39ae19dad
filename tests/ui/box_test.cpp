// message_box and confirm_box: geometry, prompt, keys, and the screen put back as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "tests/ui/ui_fixture.h"
#include "ui/box.h"

namespace {

using screen_test::shot_attr;
using screen_test::shot_bytes;
using screen_test::shot_char;

// Checks the boxes cell by cell on the screens kept at each key read. The cases in box_cases state
// where a box must stand, and expect_box compares a kept screen with them through expect_border
// for the frames and expect_outside_untouched for the rest. Most tests first fill the screen with
// a pattern and keep a copy, so that anything a box leaves behind shows up. Keys are queued before
// a box is called, since it waits for them, and the number left over tells how many it took.
struct box_case {
    const char* title;
    std::vector<const char*> lines;
    bool confirm;
    // width counts the columns between the borders, so right = left + width + 1, and left is (80 -
    // width) / 2 - 1 rounded down: width 33 gives 23 - 1 = 22 and 22 + 34 = 56.
    int width, top, bottom, left, right;  // the border rows and columns
    // A text in a border is centred between the corners, from left + 1 + (width - length) / 2:
    // "ERROR" in width 33 starts at 23 + 14 = 37.
    int title_col, key_col;               // the columns of the title and of "Press any key" (-1: none)
};

const char* const line31 = "The data set could not be read.";  // 31 characters

// The width is the longest line plus 2, but at least 15, which is "Press any key" plus 2; "Hi"
// therefore gets 15. A confirm box has one more row than its lines, for the choices. With r rows
// inside, top is (24 - r) / 2 rounded down: three lines and the choices give 20 / 2 = 10, and
// bottom = 10 + 4 + 1 = 15.
const box_case box_cases[] = {
    {"ERROR", {line31}, false, 33, 11, 13, 22, 56, 37, 33},
    {"", {"Hi"}, false, 15, 11, 13, 31, 47, -1, 33},
    {"HINT", {"one", "two", "three"}, false, 15, 10, 14, 31, 47, 37, 33},
    {"CONFIRM",
     {"Are you sure you want to delete this clinical trial?", "If you answer YES, all information about this trial",
      "will be permanently erased..."},
     true,
     54,
     10,
     15,
     12,
     67,
     36,
     -1},
    {"PRINTER OR FILE",
     {"Do you wish to send these results to a printer?", " If not, they will be saved on file PRINT.OUT"},
     true,
     49,
     10,
     14,
     14,
     64,
     32,
     -1},
};

// Every cell outside the box is as it was before.
void expect_outside_untouched(const std::string& before, const std::string& shot, const box_case& b) {
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            bool inside = row >= b.top && row <= b.bottom && col >= b.left && col <= b.right;
            if (inside) continue;
            // ASSERT ends this helper at the first wrong cell, so a shifted box does not report
            // hundreds of them; the calling test still goes on.
            ASSERT_EQ(shot_char(shot, row, col), shot_char(before, row, col)) << row << "," << col;
            ASSERT_EQ(shot_attr(shot, row, col), shot_attr(before, row, col)) << row << "," << col;
        }
    }
}

// A border row of double lines with an optional reverse-video text from column text_col.
void expect_border(const std::string& shot, int row, const box_case& b, int left_corner, int right_corner,
                   const char* text, int text_col) {
    EXPECT_EQ(shot_char(shot, row, b.left), left_corner);
    EXPECT_EQ(shot_char(shot, row, b.right), right_corner);
    int length = static_cast<int>(std::strlen(text));
    for (int col = b.left + 1; col < b.right; ++col) {
        // Negative to the left of the text. With an empty text no column is inside it, whatever
        // text_col is, so -1 can be passed for a border without text.
        int index = col - text_col;
        bool in_text = index >= 0 && index < length;
        EXPECT_EQ(shot_char(shot, row, col),
                  in_text ? static_cast<unsigned char>(text[index]) : glyph::double_horizontal)
            << row << "," << col;
        EXPECT_EQ(shot_attr(shot, row, col), in_text ? 0x70 : 0x07) << row << "," << col;
    }
}

void expect_box(const std::string& before, const std::string& shot, const box_case& b) {
    int n = static_cast<int>(b.lines.size());
    expect_border(shot, b.top, b, glyph::double_top_left, glyph::double_top_right, b.title, b.title_col);
    for (int k = 0; k < n; ++k) {
        int row = b.top + 1 + k;  // the row of line k
        EXPECT_EQ(shot_char(shot, row, b.left), glyph::double_vertical);
        EXPECT_EQ(shot_char(shot, row, b.right), glyph::double_vertical);
        // One blank always separates the left border from the text.
        EXPECT_EQ(shot_char(shot, row, b.left + 1), ' ');
        std::string text = b.lines[static_cast<std::size_t>(k)];
        // The remaining width - 1 cells must be blank after the text: "Hi" in width 15 is followed
        // by 12 blanks. The subtraction is unsigned and relies on width being larger than the
        // line, which every case meets.
        std::string padded = text + std::string(static_cast<std::size_t>(b.width - 1) - text.size(), ' ');
        EXPECT_EQ(shot_bytes(shot, row, b.left + 2, b.width - 1), padded) << platform::screen_dump();
    }
    // A confirm box has no prompt in its bottom border. Its row of choices, just above that
    // border, is checked in ConfirmShowsYesAndNoWithTheChoiceHighlighted.
    if (b.confirm) {
        expect_border(shot, b.bottom, b, glyph::double_bottom_left, glyph::double_bottom_right, "", -1);
    } else {
        expect_border(shot, b.bottom, b, glyph::double_bottom_left, glyph::double_bottom_right, "Press any key",
                      b.key_col);
    }
    expect_outside_untouched(before, shot, b);
}

TEST(Box, EachBoxStandsWhereItsSizeSaysAndTheScreenComesBack) {
    for (const box_case& b : box_cases) {
        SCOPED_TRACE(b.title);
        screen_test::start();
        ui_test::fill_pattern();
        std::string before = screen_test::screen_now();
        // One Enter serves both kinds: it closes a message and accepts the preselected No of a
        // confirm box.
        platform::memory_keys({platform::key_enter});
        int n = static_cast<int>(b.lines.size());
        if (b.confirm) EXPECT_EQ(ui::confirm_box(b.title, n, b.lines.data(), ui::choice_no), ui::choice_no);
        else ui::message_box(b.title, n, b.lines.data());
        // One screen means that the box read exactly one key, and that screen shows it still open.
        ASSERT_EQ(screen_test::shots.size(), 1u);
        expect_box(before, screen_test::shots[0], b);
        EXPECT_EQ(platform::memory_keys_left(), 0);
        EXPECT_TRUE(screen_test::screen_now() == before) << platform::screen_dump();
    }
}

TEST(Box, MessageBoxTakesAnyKeyEvenAFunctionKey) {
    screen_test::start();
    ui_test::fill_pattern();
    std::string before = screen_test::screen_now();
    const char* lines[] = {"Saved."};
    platform::memory_keys({platform::key_f10, 'x'});
    ui::message_box("HINT", 1, lines);
    // F10 closes the box and the 'x' stays queued, so a single key is taken, whatever follows it.
    EXPECT_EQ(platform::memory_keys_left(), 1);
    EXPECT_TRUE(screen_test::screen_now() == before);
}

TEST(Box, ConfirmShowsYesAndNoWithTheChoiceHighlighted) {
    const box_case& b = box_cases[3];
    screen_test::start();
    // Screen i is kept before key i acts. From No, space goes to Yes and back to No, Right stays
    // on No, Left goes to Yes, Esc changes nothing and Enter accepts Yes, which gives the six
    // values in highlighted.
    platform::memory_keys({platform::key_space, platform::key_space, platform::key_right, platform::key_left, 27, 13});
    EXPECT_EQ(ui::confirm_box(b.title, 3, b.lines.data(), ui::choice_no), ui::choice_yes);
    ASSERT_EQ(screen_test::shots.size(), 6u);
    const int row = b.top + 4;  // the row of the choices, below the three lines
    const int yes = 36;         // (54 - 8) / 2 + 12 + 1
    const int highlighted[] = {ui::choice_no, ui::choice_yes, ui::choice_no,
                               ui::choice_no, ui::choice_yes, ui::choice_yes};
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string& shot = screen_test::shots[i];
        EXPECT_EQ(shot_bytes(shot, row, yes, 8), "Yes   No") << i;
        bool on_yes = highlighted[i] == ui::choice_yes;
        EXPECT_TRUE(screen_test::shot_attrs(shot, row, yes, 3, on_yes ? 0x70 : 0x07)) << i;
        // "No" starts 6 columns after "Yes": 3 letters and 3 blanks. The blanks keep the normal
        // attribute whichever choice is highlighted.
        EXPECT_TRUE(screen_test::shot_attrs(shot, row, yes + 6, 2, on_yes ? 0x07 : 0x70)) << i;
        EXPECT_TRUE(screen_test::shot_attrs(shot, row, yes + 3, 3, 0x07)) << i;
    }
}

TEST(Box, ConfirmKeys) {
    struct case_t {
        std::vector<int> keys;
        // Choices are 1 for Yes and 2 for No.
        int default_choice, result;
        int keys_left;
    };
    // A letter answers at once, which is why the 13 after 'N' is left over, while 13 accepts the
    // highlighted choice. 32 switches between the two, 333 goes to No and 331 to Yes; 27, 'x', 315
    // and 328 change nothing, so the box keeps waiting.
    const case_t cases[] = {
        {{'y'}, 2, 1, 0},
        {{'Y'}, 2, 1, 0},
        {{'n'}, 1, 2, 0},
        {{'N', 13}, 1, 2, 1},
        {{13}, 1, 1, 0},
        {{13}, 2, 2, 0},
        {{27, 27, 13}, 2, 2, 0},
        {{27, 'y'}, 2, 1, 0},
        {{32, 13}, 1, 2, 0},
        {{32, 32, 13}, 1, 1, 0},
        {{333, 13}, 1, 2, 0},
        {{331, 13}, 2, 1, 0},
        {{'x', 315, 328, 13}, 2, 2, 0},
    };
    for (const case_t& c : cases) {
        screen_test::start();
        ui_test::fill_pattern();
        std::string before = screen_test::screen_now();
        for (int key : c.keys) platform::memory_keys({key});
        const char* lines[] = {"Are you sure you want to delete these data?"};
        EXPECT_EQ(ui::confirm_box("CONFIRM", 1, lines, c.default_choice), c.result) << c.keys.size() << " keys";
        EXPECT_EQ(platform::memory_keys_left(), c.keys_left);
        EXPECT_TRUE(screen_test::screen_now() == before);
    }
}

TEST(Box, ABoxThatWouldNotFitIsRefusedWithoutDrawingOrWaiting) {
    // 77 characters make a width of 79, which with two borders needs 81 columns of the 80 there
    // are.
    const std::string line77(77, 'w');
    const char* wide[] = {line77.c_str()};
    // 24 lines and two borders need 26 rows of 25. The confirm box below is given just 23 of them,
    // but its row of choices brings it to 26 as well.
    std::vector<const char*> tall(24, "line");
    screen_test::start();
    ui_test::fill_pattern();
    std::string before = screen_test::screen_now();
    // Must outlast all four refused calls. Had the first confirm box read it, the answer would be
    // Yes and not the preselected No.
    platform::memory_keys({'y'});
    ui::message_box("ERROR", 1, wide);
    ui::message_box("ERROR", 24, tall.data());
    EXPECT_EQ(ui::confirm_box("CONFIRM", 1, wide, ui::choice_no), ui::choice_no);
    EXPECT_EQ(ui::confirm_box("CONFIRM", 23, tall.data(), ui::choice_yes), ui::choice_yes);
    EXPECT_EQ(platform::memory_keys_left(), 1);
    EXPECT_TRUE(screen_test::screen_now() == before);
    // The widest that fits: a 76-character line, W 78, from column 1 to column 80.
    const std::string line76(76, 'v');
    const char* widest[] = {line76.c_str()};
    ui::message_box("", 1, widest);
    EXPECT_EQ(platform::memory_keys_left(), 0);
    // The 'y' left over closed this box. A single screen also shows that none of the refused calls
    // waited for a key.
    ASSERT_EQ(screen_test::shots.size(), 1u);
    EXPECT_EQ(shot_char(screen_test::shots[0], 11, 0), glyph::double_top_left);
    EXPECT_EQ(shot_char(screen_test::shots[0], 11, 79), glyph::double_top_right);
    EXPECT_EQ(shot_bytes(screen_test::shots[0], 12, 2, 76), line76);
    EXPECT_TRUE(screen_test::screen_now() == before);
}

}  // namespace
