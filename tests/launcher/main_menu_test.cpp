// The main menu: its cells, hot letters, moving keys, Esc and the keys that do nothing.
#include <gtest/gtest.h>

#include <string>

#include "launcher/display.h"
#include "launcher/main_menu.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "platform/video.h"

namespace {

using namespace platform;

// Drives the main menu with queued keys and checks the item number it returns, the highlighted
// label and the description on row 24. The three tables run in parallel, with index 0 for item 1.
// A test queues its keys and calls run, then highlighted_item and expect_description_of read the
// screen the menu left behind. The last test calls menu_key directly and follows
// launcher::current_item instead.
const char* const labels[6] = {"Biostatistics", "Decision analysis",   "Clinical trials",
                               "Meta-analysis", "Literature searches", "Quit"};
const int rows[6] = {6, 8, 10, 12, 14, 16};
const char* const descriptions[6] = {
    "Analysis of tables, proportions or means and linear regression analysis",
    "Decision trees and calculation of threshold values",
    "Randomization and lists of patients",
    "Analysis of odds ratios and of risk differences",
    "Information on literature searching and management",
    "Leave this program and return to DOS",
};

// 20 cells is the full width of the highlight bar, columns 30 to 49, so the blanks behind a short
// label are compared too.
std::string padded(const char* label) {
    std::string s = label;
    s.resize(20, ' ');
    return s;
}

// Which item shows the highlight, checking that every label is in place and only one is lit.
int highlighted_item() {
    // Stays 0 when no item is lit, which no expected item number matches.
    int found = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(screen_bytes(rows[i], 30, 20), padded(labels[i])) << "item " << i + 1;
        std::uint8_t attr = attr_at(rows[i], 30);
        // The bar must have one attribute over its whole width, and the cells on either side, 29
        // and 50, must stay grey; a bar one cell too wide fails here.
        for (int c = 30; c < 50; ++c) EXPECT_EQ(attr_at(rows[i], c), attr) << "item " << i + 1 << " col " << c;
        EXPECT_EQ(attr_at(rows[i], 29), 0x07);
        EXPECT_EQ(attr_at(rows[i], 50), 0x07);
        if (attr == 0x70) {
            EXPECT_EQ(found, 0) << "two items highlighted";
            found = i + 1;
        } else {
            EXPECT_EQ(attr, 0x07) << "item " << i + 1;
        }
    }
    return found;
}

// Row 24 holds exactly the centred description of the item, in attribute 7, blanks elsewhere.
void expect_description_of(int item) {
    std::string text = descriptions[item - 1];
    int length = static_cast<int>(text.size());
    // An odd blank goes to the right: 35 characters start at column 22, with 22 blanks before and
    // 23 after.
    int column = (80 - length) / 2;
    std::string expected = std::string(static_cast<std::size_t>(column), ' ') + text;
    expected.resize(80, ' ');
    EXPECT_EQ(screen_bytes(24, 0, 80), expected);
    for (int c = 0; c < 80; ++c) {
        bool inside = c >= column && c < column + length;
        // Cells outside the text must have attribute 0, not just hold a blank, so leftover
        // colouring from a longer description is noticed.
        EXPECT_EQ(attr_at(24, c), inside ? 0x07 : 0x00) << "col " << c;
    }
    EXPECT_EQ(cursor_row(), 24);
    EXPECT_EQ(cursor_col(), 78);
}

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        memory_console_start();
        launcher::display_setup();
        launcher::screen_clear();
    }
    // Runs the menu on the keys; the last key must end it. Gives the result.
    int run(std::initializer_list<int> keys) {
        // The keys go behind those already waiting, so a test can queue its moves first and then
        // call run with only the key that ends the menu.
        memory_keys(keys);
        int result = launcher::main_menu();
        // A menu that ended too early would leave keys behind.
        EXPECT_EQ(memory_keys_left(), 0);
        return result;
    }
};

TEST_F(MainMenu, StartsWithBiostatisticsHighlightedAndItsDescription) {
    EXPECT_EQ(run({key_enter}), 1);
    EXPECT_EQ(highlighted_item(), 1);
    expect_description_of(1);
}

TEST_F(MainMenu, HotLettersInEitherCaseChooseAtOnce) {
    const char* const letters[2] = {"BDCMLQ", "bdcmlq"};
    for (const char* set : letters) {
        for (int item = 1; item <= 6; ++item) {
            SetUp();
            // The letter is the only key queued, so it has to move the highlight and end the menu
            // without Enter.
            EXPECT_EQ(run({set[item - 1]}), item) << set[item - 1];
            EXPECT_EQ(highlighted_item(), item) << set[item - 1];
            expect_description_of(item);
        }
    }
}

TEST_F(MainMenu, MovingKeysWrapAndJumpThenEnterChooses) {
    struct move_case {
        const char* name;
        std::initializer_list<int> keys;
        int item;
    };
    // The lists hold only the moves; run adds Enter. Up from item 1 wraps to 6 and a second Up
    // gives 5, while End followed by Down goes from 6 back to 1.
    const move_case cases[] = {
        {"Up on the first item", {key_up}, 6},
        {"Down on the last item", {key_end, key_down}, 1},
        {"Down twice", {key_down, key_down}, 3},
        {"Up from the third", {key_down, key_down, key_up}, 2},
        {"End", {key_end}, 6},
        {"PgDn", {key_pgdn}, 6},
        {"Home", {key_down, key_down, key_home}, 1},
        {"PgUp", {key_up, key_pgup}, 1},
        {"Up twice round", {key_up, key_up}, 5},
    };
    for (const move_case& c : cases) {
        SetUp();
        memory_keys(c.keys);
        EXPECT_EQ(run({key_enter}), c.item) << c.name;
        EXPECT_EQ(highlighted_item(), c.item) << c.name;
        expect_description_of(c.item);
    }
}

TEST_F(MainMenu, EscIsQuit) {
    // Esc returns 6, the number of Quit, but leaves the highlight where it was.
    EXPECT_EQ(run({key_esc}), 6);
    EXPECT_EQ(highlighted_item(), 1) << "Esc redraws nothing";
    SetUp();
    EXPECT_EQ(run({key_down, key_esc}), 6);
    EXPECT_EQ(highlighted_item(), 2);
}

TEST_F(MainMenu, UnlistedKeysChangeNothing) {
    // Digits, F1, Left and Right, letters that are no hot key, Ctrl+B (code 2) and Ctrl+Enter.
    const int keys[] = {'1', '2', '6', key_f1, key_f10, key_left, key_right, key_del, 'x', 'Z', ' ', 2, 4, 10};
    for (int key : keys) {
        SetUp();
        // Starts from item 2, so that a key which jumped back to the first item would show as well
        // as one that moved on.
        memory_keys({key_down});
        memory_keys({key});
        EXPECT_EQ(run({key_enter}), 2) << "key " << key;
        EXPECT_EQ(highlighted_item(), 2) << "key " << key;
        expect_description_of(2);
    }
}

TEST_F(MainMenu, EveryHighlightMoveLeavesOneCentredDescription) {
    // From the longest description (71 characters) to the shortest (35): nothing of it is left.
    memory_keys({key_down, key_home, key_end});
    // The highlight goes 1, 2, 1, 6. The first description fills columns 4 to 74 and the last only
    // 22 to 57, so anything not erased would stick out on both sides.
    run({key_enter});
    expect_description_of(6);
}

TEST(MenuKey, GivesItsResultsAndMovesTheHighlight) {
    memory_console_start();
    launcher::display_setup();
    // menu_key works from this global, so the test can set the starting item without running the
    // menu.
    launcher::current_item = 3;
    EXPECT_EQ(launcher::menu_key(key_enter), 3);
    // Here Esc has a result of its own; it is main_menu that reports it as 6.
    EXPECT_EQ(launcher::menu_key(key_esc), launcher::menu_escaped);
    EXPECT_EQ(launcher::menu_key(key_down), launcher::menu_no_choice);
    EXPECT_EQ(launcher::current_item, 4);
    // Given an item number, menu_key highlights that item and returns it. Raw key codes 2 and 4
    // typed in the menu must not get this far, which UnlistedKeysChangeNothing checks.
    EXPECT_EQ(launcher::menu_key(5), 5);
    EXPECT_EQ(launcher::current_item, 5);
    EXPECT_EQ(launcher::menu_key(key_f1), launcher::menu_no_choice);
    EXPECT_EQ(launcher::current_item, 5);
}

}  // namespace
