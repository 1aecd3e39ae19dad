// help_show: the page from a file, line ends and skipped bytes, the missing file, the screen put back.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "platform/program_directory.h"
#include "store/missing_values.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/help.h"
#include "ui/key_bar.h"

namespace {

using screen_test::shot_bytes;

// Runs each test in a fresh temporary directory, the help files' current directory.
class HelpPage : public ::testing::Test {
protected:
    // Fills the rows a page covers and those it leaves alone, so that both a row wrongly
    // overwritten and a row not put back show up in the comparisons.
    void SetUp() override {
        screen_test::start();
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Biostatistics");
        for (int row = 2; row <= 22; ++row) {
            ui::cursor_to(row, 5);
            ui::put_string("work area text");
        }
        ui::cursor_to(24, 0);
        ui::put_string("hint line");
    }
    static void write(const char* name, const std::string& bytes) { file_test::file_put(name, bytes); }
    // Shows the page, checks the prompt and that the screen comes back; gives the page's picture.
    static std::string show(const char* name) {
        // The whole screen is kept before the call and compared afterwards, so each page shown
        // through this function also tests that help_show restores what it covered.
        std::string before = screen_test::screen_now();
        // The one key answers "Press any key". It has to be queued first, and the check for an
        // empty queue shows that help_show took it.
        platform::memory_keys({'x'});
        // The result is 0 whether the page was found or not; the test of the missing file goes
        // through here too.
        EXPECT_EQ(ui::help_show(name), 0);
        EXPECT_EQ(platform::memory_keys_left(), 0);
        EXPECT_TRUE(screen_test::screen_now() == before) << platform::screen_dump();
        // This is the oldest picture kept, so a test that shows a second page must clear the shots
        // before it or it gets the first page again.
        return screen_test::shots.at(0);
    }
    // GoogleTest builds a new fixture object for each test, so the directory exists before SetUp
    // runs and goes when the test is over.
    file_test::scratch_dir dir;
};

// The text may have at most 80 bytes; the subtraction is unsigned and would wrap round for a
// longer one.
std::string blanks_after(const std::string& text) { return text + std::string(80 - text.size(), ' '); }

TEST_F(HelpPage, ThirtyLinesShowTheFirst21AndThePromptSitsInTheBottomRule) {
    std::string text;
    char line[16];
    for (int k = 1; k <= 30; ++k) {
        std::snprintf(line, sizeof line, "Line %02d\r\n", k);
        text += line;
    }
    write("tab.hlp", text);
    std::string before = screen_test::screen_now();
    std::string page = show("tab.hlp");
    for (int k = 1; k <= 21; ++k) {
        std::snprintf(line, sizeof line, "Line %02d", k);
        EXPECT_EQ(shot_bytes(page, 1 + k, 0, 80), blanks_after(line)) << k;
    }
    EXPECT_EQ(shot_bytes(page, 23, 0, 32), std::string(32, glyph::box_horizontal));
    EXPECT_EQ(shot_bytes(page, 23, 32, 13), "Press any key");
    EXPECT_TRUE(screen_test::shot_attrs(page, 23, 32, 13, 0x70));
    // The prompt begins at column 32 and has 13 characters, so 32 + 13 + 35 rule characters fill
    // the row.
    EXPECT_EQ(shot_bytes(page, 23, 45, 35), std::string(35, glyph::box_horizontal));
    // The page covers rows 2 to 23 only; the rows above it and the hint line stay visible while it
    // is shown.
    for (int row : {0, 1, 24}) EXPECT_EQ(shot_bytes(page, row, 0, 80), shot_bytes(before, row, 0, 80)) << row;
}

TEST_F(HelpPage, LineEndsLongLinesAndSkippedBytes) {
    struct case_t {
        std::string bytes;
        // A null pointer stands for a full row of 80 "a", the line that is cut.
        const char* row2;
        const char* row3;
    };
    // A carriage return ends a line and a line feed alone does not. The second of two carriage
    // returns is swallowed, otherwise "two" would stand on row 4. The control-byte text needs its
    // length given because of the zero byte inside it; the 12 also counts the literal's own
    // terminator. It is split after \x1f because the "c" would otherwise be read as one more
    // hexadecimal digit.
    const case_t cases[] = {
        {std::string(100, 'a') + "\r\nnext\r\n", nullptr, "next"},  // cut at 80
        {"first\nsecond\nthird\n", "firstsecondthird", ""},         // line feed only
        {"one\rtwo", "one", "two"},                                 // a lone carriage return
        {"one\r\rtwo", "one", "two"},                               // the byte after it is skipped
        {std::string("a\tb\x01\x0b\x0c\x1c\x1f"
                     "c\0d",
                     12),
         "abcd", ""},                    // control bytes take no column
        {"end\r\n\x1a", "end", "\x1a"},  // 26 is shown
        {"\x0e\x1b\x82\xe9\xfe", "\x0e\x1b\x82\xe9\xfe", ""},
    };
    for (const case_t& c : cases) {
        write("pro.hlp", c.bytes);
        // show returns the first picture kept, so without this each case would be checked against
        // the page of the first one.
        screen_test::shots.clear();
        std::string page = show("pro.hlp");
        std::string row2 = c.row2 == nullptr ? std::string(80, 'a') : blanks_after(c.row2);
        EXPECT_EQ(shot_bytes(page, 2, 0, 80), row2) << c.bytes;
        EXPECT_EQ(shot_bytes(page, 3, 0, 80), blanks_after(c.row3)) << c.bytes;
        EXPECT_EQ(shot_bytes(page, 4, 0, 80), std::string(80, ' '));
    }
}

TEST_F(HelpPage, AMissingFileGivesTheNoHelpBox) {
    std::string before = screen_test::screen_now();
    std::string page = show("nothere.hlp");
    // Two lines, W 19: rows 10 to 13 and columns 29 to 49.
    EXPECT_EQ(shot_bytes(page, 10, 29, 21),
              screen_test::cp437("╔") + std::string(19, glyph::double_horizontal) + screen_test::cp437("╗"));
    EXPECT_EQ(shot_bytes(page, 11, 29, 21), screen_test::cp437("║ No help available ║"));
    EXPECT_EQ(shot_bytes(page, 12, 29, 21), screen_test::cp437("║   at this stage   ║"));
    EXPECT_EQ(shot_bytes(page, 13, 29, 21), screen_test::cp437("╚═══"
                                                               "Press any key═══╝"));
    EXPECT_TRUE(screen_test::shot_attrs(page, 13, 33, 13, 0x70));
    // The box is drawn over the work area without clearing it: row 2 still shows its old text.
    EXPECT_EQ(shot_bytes(page, 2, 0, 80), shot_bytes(before, 2, 0, 80));
}

// The current directory (the data folder) first, then beside the program, then the installed
// help folder <prefix>/share/corvale of a program in <prefix>/lib/corvale.
TEST_F(HelpPage, APageIsLookedForInTheDataFolderThenBesideTheProgramThenInTheInstalledFolder) {
    std::filesystem::create_directories("P/lib/corvale");
    std::filesystem::create_directories("P/share/corvale");
    // The path is made absolute from the scratch directory, which is the current one here.
    platform::program_directory_set(std::filesystem::absolute("P/lib/corvale").string());
    struct place {
        const char* file;
        const char* text;
    } places[] = {{"P/share/corvale/reg.hlp", "installed page"},
                  {"P/lib/corvale/reg.hlp", "beside the program"},
                  {"reg.hlp", "in the data folder"}};
    // The places are filled from the last one searched to the first, and earlier files stay. Each
    // round therefore shows that the new file wins over those already there, with "reg.hlp" in the
    // current directory winning over both others.
    for (const place& p : places) {
        write(p.file, std::string(p.text) + "\r\n");
        screen_test::shots.clear();
        EXPECT_EQ(shot_bytes(show("reg.hlp"), 2, 0, 18), blanks_after(p.text).substr(0, 18)) << p.file;
    }
    screen_test::shots.clear();
    // This page was written in none of the three places, so the search runs through all of them
    // and ends in the box.
    EXPECT_EQ(shot_bytes(show("mea.hlp"), 11, 29, 21), screen_test::cp437("║ No help available ║"));
    // The setting is not part of the fixture and would otherwise still point into this test's
    // directory when later tests run.
    platform::program_directory_set("");
}

TEST_F(HelpPage, AFieldGoesOnWithItsValueAndPositionAfterHelp) {
    write("flo.hlp", "Real numbers\r\n");
    screen_test::start();
    double value = 2.5;
    // The "1" replaces 2.5, F1 opens the page, "x" closes it, and the "5" is added behind the "1",
    // giving 15. Had help reset the field to its first-key state, the "5" would have replaced the
    // "1".
    platform::memory_keys({'1', platform::key_f1, 'x', '5', platform::key_enter});
    EXPECT_EQ(ui::field_real(&value, 8, {9, 19}, "flo.hlp", ui::mode_edit), 13);
    EXPECT_EQ(value, 15.0);
    ASSERT_EQ(screen_test::shots.size(), 5u);
    EXPECT_EQ(shot_bytes(screen_test::shots[2], 2, 0, 12), "Real numbers");
    // Picture 1 is the field before F1 and picture 3 the field after the page was closed; they
    // must be equal in text and cursor.
    EXPECT_TRUE(screen_test::shots[3] == screen_test::shots[1]);
}

TEST_F(HelpPage, ATextFormShowsTheTextFieldPageAndGoesOnWhereItWas) {
    write("str.hlp", "Text fields\r\n");
    char name[11] = "abcdefghij";
    char* values[] = {name};
    const char* labels[] = {"Name:"};
    platform::memory_keys({platform::key_right, platform::key_f1, 'x', 'Z', platform::key_enter});
    // No help file is passed here: field_text opens str.hlp by itself. The "Z" replaces the "b",
    // so the position 1 reached with Right outlasted the help page.
    EXPECT_EQ(ui::field_text("Names", {3, 8}, 1, 10, values, labels, 0, 0, ui::mode_edit), 13);
    EXPECT_STREQ(name, "aZcdefghij");
    ASSERT_EQ(screen_test::shots.size(), 5u);
    EXPECT_EQ(shot_bytes(screen_test::shots[2], 2, 0, 11), "Text fields");
    EXPECT_TRUE(screen_test::shots[3] == screen_test::shots[1]);
}

TEST_F(HelpPage, EveryCellOfAGridShowsTheGridsHelpFile) {
    write("int.hlp", "Whole numbers\r\n");
    write("flo.hlp", "Real numbers\r\n");
    std::int32_t counts[20];
    double points[400];
    for (std::int32_t& c : counts) c = store::missing_integer;
    for (double& p : points) p = store::missing_real();
    char h1[11] = "A", h2[11] = "B";
    char* headings[] = {h1, h2};
    const char* labels[] = {"One", "Two"};
    // F1 on the second cell of each grid, after a Right.
    platform::memory_keys({platform::key_right, platform::key_f1, 'x', platform::key_esc});
    EXPECT_EQ(ui::grid_counts(counts, 2, 2, 5, {11, 2}, "Table", headings, labels, "int.hlp", ui::mode_edit), 27);
    ASSERT_EQ(screen_test::shots.size(), 4u);
    EXPECT_EQ(shot_bytes(screen_test::shots[2], 2, 0, 13), "Whole numbers");
    EXPECT_TRUE(screen_test::shots[3] == screen_test::shots[1]);
    // Clearing makes the second grid's pictures count from 0 again, so the same numbers 1, 2 and 3
    // mean before, during and after help.
    screen_test::shots.clear();
    platform::memory_keys({platform::key_right, platform::key_f1, 'x', platform::key_esc});
    EXPECT_EQ(ui::grid_points(points, 2, 8, {11, 8}, 22, "Data points", headings, "flo.hlp", ui::mode_edit), 27);
    ASSERT_EQ(screen_test::shots.size(), 4u);
    EXPECT_EQ(shot_bytes(screen_test::shots[2], 2, 0, 12), "Real numbers");
    EXPECT_TRUE(screen_test::shots[3] == screen_test::shots[1]);
}

}  // namespace
