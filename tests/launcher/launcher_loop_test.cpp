// The launcher's run: title key, menu screen, start table, "Loading program..." and the reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/display.h"
#include "launcher/launcher_loop.h"
#include "platform/console.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "platform/module_codes.h"
#include "platform/video.h"

namespace {

using namespace platform;

// Runs the launcher loop on a console kept in memory, with fake_start in place of the real
// programs, and checks what was started and what the screen showed. fake_start notes each call
// together with row 24 at that moment and hands back queued results. StartReport swaps in a
// console whose key reads take a snapshot of the screen, because a message that waits for a key is
// gone again by the time the loop returns. Keys and results have to be queued before the loop is
// run.
struct start_call {
    std::string file;
    std::string argument;
    std::string row_24;
    std::uint8_t loading_attr;
};

std::vector<start_call> calls;
std::vector<int> results;  // what the fake start gives, one per call

// Row 24 is read inside the call because the menu is drawn again afterwards and overwrites it.
// Column 31 is the first letter of the loading text: 18 characters centred in 80 leave (80 - 18) /
// 2 = 31 blanks. With no result queued, the start counts as a normal end.
int fake_start(const char* file, const char* argument) {
    calls.push_back({file, argument, screen_bytes(24, 0, 80), attr_at(24, 31)});
    if (results.empty()) return 0;
    int result = results.front();
    results.erase(results.begin());
    return result;
}

// Gives the whole 80-column row, so a comparison also catches remains of an earlier, longer text.
// The column is passed in rather than worked out, which keeps the expected position independent of
// the launcher's own centring.
std::string centred_at(int column, const std::string& text) {
    std::string row = std::string(static_cast<std::size_t>(column), ' ') + text;
    row.resize(80, ' ');
    return row;
}

class LauncherLoop : public ::testing::Test {
protected:
    void SetUp() override {
        memory_console_start();
        launcher::display_setup();
        // Both lists are globals and outlive the fixture object, so calls from one test would be
        // counted in the next without this.
        calls.clear();
        results.clear();
    }
};

TEST_F(LauncherLoop, DrawsTheMenuScreenWithBannerAndRule) {
    memory_keys({key_esc});
    launcher::launcher_loop(fake_start);
    std::string banner(80, glyph::box_horizontal);
    // The label is 11 characters and replaces 11 rule characters, so the row stays 80 wide.
    banner.replace(20, 11, "[ CORVALE ]");
    EXPECT_EQ(screen_bytes(1, 0, 80), banner);
    EXPECT_EQ(screen_bytes(23, 0, 80), std::string(80, glyph::box_horizontal));
    EXPECT_EQ(screen_bytes(6, 30, 13), "Biostatistics");
    EXPECT_TRUE(calls.empty());
}

TEST_F(LauncherLoop, StartsEachItemWithItsProgramAndArgument) {
    // Each code becomes a one-character string with its closing zero, the same form in which the
    // program receives its argument.
    const char codes[3][2] = {{static_cast<char>(module_code_biostat), 0},
                              {static_cast<char>(module_code_decision), 0},
                              {static_cast<char>(module_code_trials), 0}};
    // Five letters start a program, each start returning 0 and bringing the menu back; 'q' then
    // ends the loop, hence five calls for six keys.
    memory_type("bdcmlq");
    launcher::launcher_loop(fake_start);
    ASSERT_EQ(calls.size(), 5u);
    const char* const files[5] = {"Z61SEG1.EXE", "Z61SEG1.EXE", "Z61SEG1.EXE", "Z61SEG2.EXE", "Z61SEG2.EXE"};
    const char* const arguments[5] = {codes[0], codes[1], codes[2], "4", "5"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(calls[i].file, files[i]) << i;
        EXPECT_EQ(calls[i].argument, arguments[i]) << i;
        EXPECT_EQ(calls[i].row_24, centred_at(31, "Loading program...")) << i;
        EXPECT_EQ(calls[i].loading_attr, 0x70) << i;
    }
    // Codes from 128 up lie outside ASCII, so they cannot be mistaken for the digit arguments "4"
    // and "5".
    for (unsigned char code : module_codes) EXPECT_GE(code, 128);
    EXPECT_NE(module_codes[0], module_codes[1]);
    EXPECT_NE(module_codes[1], module_codes[2]);
    EXPECT_NE(module_codes[0], module_codes[2]);
}

TEST_F(LauncherLoop, AfterANormalEndTheMenuIsDrawnAgainWithItemOne) {
    results = {0};
    memory_keys({key_down, key_down, key_enter});  // Clinical trials
    // These keys join the queue behind the first three; Esc is meant for the menu that appears
    // after the program has ended.
    memory_keys({key_esc});
    launcher::launcher_loop(fake_start);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].file, "Z61SEG1.EXE");
    // Item 3 on row 10 was chosen, yet the new menu lights item 1 on row 6: the choice is not
    // carried over.
    EXPECT_EQ(attr_at(6, 30), 0x70);
    EXPECT_EQ(attr_at(10, 30), 0x07);
    EXPECT_EQ(screen_bytes(24, 0, 80),
              centred_at(4, "Analysis of tables, proportions or means and linear regression analysis"));
    EXPECT_EQ(memory_keys_left(), 0);
}

// A console whose key reads note what row 24 shows at that moment, for the messages that wait.
struct key_moment {
    std::string row_24;
    // Taken at column 4, where the 71-character "not found" message begins.
    std::uint8_t attr_first;
    std::uint8_t attr_after;
    int other_attrs;  // cells in an attribute other than grey, black on grey, bright white or black
};

int cells_in_other_attributes() {
    int count = 0;
    for (int row = 0; row < screen_rows; ++row) {
        for (int col = 0; col < screen_cols; ++col) {
            std::uint8_t a = attr_at(row, col);
            if (a != 0x07 && a != 0x70 && a != 0x0F && a != 0x00) ++count;
        }
    }
    return count;
}
std::vector<int> moment_keys;
std::vector<key_moment> moments;

void moment_present() {}
// The snapshot is taken before the key is handed over, so moments[i] is the screen that the i-th
// key answered. When the list runs out it gives Esc, which the menu takes as Quit, so a loop that
// reads more keys than planned still ends.
key moment_read_key() {
    moments.push_back({screen_bytes(24, 0, 80), attr_at(24, 4), attr_at(24, 79), cells_in_other_attributes()});
    if (moment_keys.empty()) return key_esc;
    key k = key_of(moment_keys.front());
    moment_keys.erase(moment_keys.begin());
    return k;
}
void moment_nothing() {}
const console_backend moment_console{moment_present, moment_read_key, moment_nothing, moment_nothing};

class StartReport : public LauncherLoop {
protected:
    void SetUp() override {
        LauncherLoop::SetUp();
        // Comes after the base SetUp, which starts the memory console; TearDown starts that one
        // again so that later tests do not read keys from here.
        console_use(&moment_console);
        moments.clear();
    }
    void TearDown() override { memory_console_start(); }
};

const std::string not_found = "Program not found. Insert PROGRAM disk if appropriate. Press any key...";
const std::string execution_error = "Program execution error. Press any key to resume...";

TEST_F(StartReport, ShowsTheMessageForEachResultAndTheKeyAfterItDoesNotActOnTheMenu) {
    struct report_case {
        int result;
        const std::string* message;
        int column;
    };
    // Only -1 means "not found"; the other values shown are execution errors. 0x100 and 0x200 have
    // a low byte of zero, so a test of that byte alone would take them for a normal end.
    const report_case cases[] = {
        {-1, &not_found, 4},           {3, &execution_error, 14},     {200, &execution_error, 14},
        {0x100, &execution_error, 14}, {0x200, &execution_error, 14},
    };
    for (const report_case& c : cases) {
        // Called again for each case, because the screen, calls and moments would otherwise carry
        // over from the case before.
        SetUp();
        results = {c.result};
        moment_keys = {'b', 'q', key_esc};  // choose, dismiss with 'q', then Esc in the new menu
        launcher::launcher_loop(fake_start);
        // One read each by the first menu, the message and the new menu.
        ASSERT_EQ(moments.size(), 3u) << c.result;
        EXPECT_EQ(calls.size(), 1u) << "'q' dismissed the message and did not quit: " << c.result;
        EXPECT_EQ(moments[1].row_24, centred_at(c.column, *c.message)) << c.result;
        // Centring rounds down: 71 characters give 9 / 2 = 4, and 51 characters give 29 / 2 = 14.
        EXPECT_EQ(c.column, (80 - static_cast<int>(c.message->size())) / 2);
        for (const key_moment& m : moments) EXPECT_EQ(m.other_attrs, 0) << "colours other than grey and black";
        EXPECT_EQ(moments[2].row_24,
                  centred_at(4, "Analysis of tables, proportions or means and linear regression analysis"))
            << "the menu is drawn again, item 1 highlighted: " << c.result;
    }
}

TEST_F(StartReport, ANormalEndShowsNothingAndReadsNoKey) {
    launcher::start_report(0);
    EXPECT_TRUE(moments.empty());
    launcher::start_report(-1);
    ASSERT_EQ(moments.size(), 1u);
    EXPECT_EQ(moments[0].attr_first, 0x70);
    // moments[0] holds the row while the message waited; this reads the live screen after the key
    // was taken.
    EXPECT_EQ(screen_bytes(24, 0, 80), std::string(80, ' '));
    EXPECT_EQ(attr_at(24, 0), 0x0F) << "the row is blanked in bright white after a message";
    EXPECT_EQ(attr_at(24, 79), 0x0F);
}

TEST_F(StartReport, QuitStartsNothingAndShowsNoLoadingMessage) {
    moment_keys = {key_down, 'Q'};
    launcher::launcher_loop(fake_start);
    EXPECT_TRUE(calls.empty());
    for (const key_moment& m : moments) EXPECT_EQ(m.row_24.find("Loading"), std::string::npos);
}

TEST_F(StartReport, TheRunConsumesTheTitleKeyAndLeavesTheScreenClear) {
    // In the menu 'b' would start a program, so an empty calls list proves that the title screen
    // took it.
    moment_keys = {'b', key_esc};  // 'b' ends the title screen only
    launcher::launcher_run(fake_start);
    for (const key_moment& m : moments) EXPECT_EQ(m.other_attrs, 0) << "colours other than grey and black";
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(moments.size(), 2u);
    EXPECT_EQ(moments[0].row_24, std::string(80, ' ')) << "the title screen leaves row 24 blank";
    EXPECT_EQ(moments[1].row_24,
              centred_at(4, "Analysis of tables, proportions or means and linear regression analysis"))
        << "the second key is read by the menu";
    for (int row = 0; row < 25; ++row) EXPECT_EQ(screen_bytes(row, 0, 80), std::string(80, ' ')) << row;
    EXPECT_EQ(cursor_row(), 0);
    EXPECT_EQ(cursor_col(), 0);
}

}  // namespace
