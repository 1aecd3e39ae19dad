// menu_choose and key_bar: layout, highlight bar, description line, keys and letter matching; and
// menu_run over a table: actions, help pages and where the highlight comes back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "tests/support/scratch_dir.h"
#include "tests/ui/ui_fixture.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace {

using screen_test::shot_attr;
using screen_test::shot_bytes;
using screen_test::shot_char;

// The longest item, "Linear regression analysis", is 26 characters, and the tests below expect the
// menu at column 26. Changing an item's length can move that column, and a new first letter
// changes the letter cases.
const char* const analyses[] = {"Table analysis", "Proportion analysis", "Mean analysis", "Linear regression analysis",
                                "Quit"};
// One description for each item, in the same order: the two arrays are read by the same index.
const char* const analysis_hints[] = {"Contingency tables", "Proportions in groups", "Means and t-tests",
                                      "Regression of Y on X", "Back to the main menu"};

// Queues the keys, then lets menu_choose read them, so the list must end with a key that finishes
// the menu (Enter, Ctrl+Enter, Esc or F1). Items count from 1 in start and in the result.
int run(const char* const* items, const char* const* hints, int n, int start, std::vector<int> keys) {
    for (int key : keys) platform::memory_keys({key});
    return ui::menu_choose(n, items, hints, start);
}

// The item (0-based) that the picture shows in reverse video, or -1.
int highlighted(const std::string& shot, const char* const* items, int n, const int* rows, int col) {
    // An item counts only if its whole text has attribute 0x70. A second such item turns the
    // result into -2, which equals no index, so two bars at once fail a test just as a missing one
    // does.
    int found = -1;
    for (int i = 0; i < n; ++i) {
        int length = static_cast<int>(std::strlen(items[i]));
        if (screen_test::shot_attrs(shot, rows[i], col, length, 0x70)) found = found == -1 ? i : -2;
    }
    return found;
}

TEST(KeyBar, TitleIsSetIntoTheRuleOnRowOne) {
    struct case_t {
        const char* title;
        int before, after;
    };
    // The title is centred on 80 columns, with the odd cell going to the right: "Biostatistics"
    // has 13 letters, 80 - 13 = 67, so 33 cells of rule stand before it and 34 after. An empty
    // title leaves an unbroken rule.
    const case_t cases[] = {{"Biostatistics", 33, 34}, {"Clinical Trials", 32, 33}, {"", 40, 40}};
    for (const case_t& c : cases) {
        screen_test::start();
        // The pattern goes on before key_bar, so the blank rows checked at the end of the loop
        // show that key_bar clears what was there.
        ui_test::fill_pattern();
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", c.title);
        int length = static_cast<int>(std::strlen(c.title));
        // The key text is 30 characters; the 31st cell shows that nothing follows it directly.
        EXPECT_EQ(platform::screen_bytes(0, 0, 31), "<Esc>=Previous menu  <F1>=Help ");
        EXPECT_EQ(platform::screen_bytes(1, 0, c.before),
                  std::string(static_cast<std::size_t>(c.before), glyph::box_horizontal));
        EXPECT_EQ(platform::screen_bytes(1, c.before, length), c.title);
        EXPECT_EQ(platform::screen_bytes(1, c.before + length, c.after),
                  std::string(static_cast<std::size_t>(c.after), glyph::box_horizontal));
        // Checks the case table itself: the two pieces of rule and the title must add up to the
        // full row.
        EXPECT_EQ(c.before + length + c.after, 80);
        EXPECT_EQ(platform::screen_bytes(23, 0, 80), std::string(80, glyph::box_horizontal));
        for (int row : {2, 12, 22, 24}) EXPECT_EQ(platform::screen_bytes(row, 0, 80), std::string(80, ' ')) << row;
    }
}

TEST(Menu, FiveItemsStandOnEveryOtherRowFromRowEightAtColumn26) {
    screen_test::start();
    ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Biostatistics");
    // Taken after key_bar and before the menu, so that rows 0, 1 and 23 can be compared later: the
    // menu must leave the frame alone.
    std::string frame = screen_test::screen_now();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 1, {platform::key_enter}), 1);
    // A picture is taken as each key is waited for, so the first one shows the menu before Enter
    // was read.
    const std::string& shot = screen_test::shots.at(0);
    const int rows[] = {8, 10, 12, 14, 16};
    for (int i = 0; i < 5; ++i) {
        int length = static_cast<int>(std::strlen(analyses[i]));
        EXPECT_EQ(shot_bytes(shot, rows[i], 26, length), analyses[i]);
        EXPECT_EQ(shot_char(shot, rows[i], 25), ' ');
        // The cell after each item has the normal attribute, so the highlight bar ends with the
        // text of its item.
        EXPECT_EQ(shot_attr(shot, rows[i], 26 + length), 0x07);
    }
    EXPECT_EQ(highlighted(shot, analyses, 5, rows, 26), 0);
    EXPECT_EQ(shot_bytes(shot, 24, 0, 19), "Contingency tables ");
    EXPECT_FALSE(platform::cursor_visible());
    for (int row : {0, 1, 23})
        EXPECT_EQ(shot_bytes(shot, row, 0, 80), screen_test::shot_bytes(frame, row, 0, 80)) << row;
    // Finishing takes the description away and leaves the menu.
    EXPECT_EQ(platform::screen_bytes(24, 0, 80), std::string(80, ' '));
    EXPECT_EQ(platform::screen_bytes(8, 26, 14), "Table analysis");
}

TEST(Menu, RowsForFewAndForManyItems) {
    const char* const many[] = {"a1", "b2", "c3", "d4", "e5", "f6", "g7", "h8", "i9", "j10", "k11", "l12"};
    struct case_t {
        int n, first_row, step, col;
    };
    // Up to ten items stand two rows apart from row 13 - n (4 items: 9, 10 items: 3); eleven or
    // more stand on adjoining rows from 12 - n / 2 (11 items: 7, 12 items: 6). The column follows
    // the longest item shown: 38 for two characters, 37 once "j10" is among them.
    const case_t cases[] = {{4, 9, 2, 38}, {1, 12, 2, 38}, {10, 3, 2, 37}, {12, 6, 1, 37}, {11, 7, 1, 37}};
    for (const case_t& c : cases) {
        screen_test::start();
        // 27 is Esc. The items stay on the screen after the menu ends, so the live screen can be
        // read instead of a picture.
        run(many, many, c.n, 1, {27});
        for (int i = 0; i < c.n; ++i)
            EXPECT_EQ(platform::screen_bytes(c.first_row + c.step * i, c.col, 2), std::string(many[i], 2))
                << c.n << " items, item " << i << "\n"
                << platform::screen_dump();
    }
}

TEST(Menu, KeysAndTheirResults) {
    struct case_t {
        std::vector<int> keys;
        int start, result;
    };
    // Enter gives the item's number, Esc gives 0 and F1 the number negated, so a caller can tell
    // help on item 3 (-3) from choosing it (3). Letters match in either case.
    const case_t cases[] = {
        {{platform::key_enter}, 2, 2},
        {{platform::key_ctrl_enter}, 4, 4},
        {{platform::key_esc}, 3, 0},
        {{platform::key_f1}, 3, -3},
        {{platform::key_down, platform::key_enter}, 5, 1},  // round the bottom
        {{platform::key_up, platform::key_enter}, 1, 5},    // round the top
        {{platform::key_down, platform::key_down, platform::key_up, platform::key_enter}, 1, 2},
        {{'t', platform::key_enter}, 5, 1},
        {{'M', 'l', platform::key_enter}, 1, 4},
        {{'z', platform::key_enter}, 2, 2},                  // no item: the highlight stays
        {{platform::key_pgdn, platform::key_enter}, 1, 5},   // scan code 0x51, Q
        {{platform::key_right, platform::key_enter}, 1, 3},  // scan code 0x4D, M
        {{'q', platform::key_esc}, 1, 0},                    // a letter only moves the highlight
        {{'Q', 'q', platform::key_f1}, 1, -5},
    };
    for (const case_t& c : cases) {
        screen_test::start();
        EXPECT_EQ(run(analyses, analysis_hints, 5, c.start, c.keys), c.result) << "start " << c.start;
        // No key may be left over: a letter that finished the menu by itself would leave the Enter
        // or Esc after it unread.
        EXPECT_EQ(platform::memory_keys_left(), 0);
        EXPECT_EQ(platform::screen_bytes(24, 0, 80), std::string(80, ' '));
    }
}

TEST(Menu, TheHighlightAndDescriptionFollowEachKey) {
    screen_test::start();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 3, {platform::key_pgdn, platform::key_up, 't', platform::key_f1}), -1);
    const int rows[] = {8, 10, 12, 14, 16};
    // Picture i shows the state before key i is read: start 3 is index 2, PgDn acts as Q and gives
    // 4, Up gives 3, and 't' gives 0. F1 then returns -1, for item 1.
    const int want[] = {2, 4, 3, 0};
    const char* const hints[] = {"Means and t-tests", "Back to the main menu", "Regression of Y on X",
                                 "Contingency tables"};
    // Stops the test here if pictures are missing, since the loop indexes them directly.
    ASSERT_EQ(screen_test::shots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(highlighted(screen_test::shots[i], analyses, 5, rows, 26), want[i]) << i;
        std::string hint = hints[i];
        // Padding to 30 cells catches remains of a longer description: the 21 characters of "Back
        // to the main menu" are followed by one of 20.
        EXPECT_EQ(shot_bytes(screen_test::shots[i], 24, 0, 30), hint + std::string(30 - hint.size(), ' ')) << i;
    }
}

TEST(Menu, ArrowsPassOverSeparatorsAndTheLaterOfTwoItemsTakesTheLetter) {
    // The third entry, a single blank, is the separator. It still takes a number, so "Delete data
    // set" is item 4 and "Display data" item 5.
    const char* const items[] = {"Create new data set", "Use existing data set", " ", "Delete data set",
                                 "Display data"};
    struct case_t {
        std::vector<int> keys;
        int result;
    };
    // From item 1, Down goes to 2 and then over 3 to 4; Up from there returns to 2. Both 4 and 5
    // begin with D, and the letter goes to 5.
    const case_t cases[] = {
        {{platform::key_down, platform::key_down, platform::key_enter}, 4},
        {{platform::key_down, platform::key_down, platform::key_up, platform::key_enter}, 2},
        {{'d', platform::key_enter}, 5},
        {{'D', platform::key_up, platform::key_enter}, 4},
        {{platform::key_space, platform::key_enter}, 1},  // a blank never picks the separator
    };
    for (const case_t& c : cases) {
        screen_test::start();
        EXPECT_EQ(run(items, items, 5, 1, c.keys), c.result);
    }
}

TEST(Menu, ALongDescriptionStopsShortOfTheLastCellSoTheScreenDoesNotScroll) {
    // The string must outlive the menu call, as hints holds only a pointer into it.
    const std::string long_hint(85, 'd');
    const char* const items[] = {"One", "Two"};
    const char* const hints[] = {long_hint.c_str(), "short"};
    screen_test::start();
    ui::key_bar("<Esc>=Previous menu", "Menu");
    EXPECT_EQ(run(items, hints, 2, 1, {platform::key_enter}), 1);
    EXPECT_EQ(shot_bytes(screen_test::shots.at(0), 24, 0, 80), std::string(79, 'd') + " ");
    // Had the screen scrolled, the key line would have left row 0 and the rule would have moved up
    // from row 23.
    EXPECT_EQ(shot_bytes(screen_test::shots.at(0), 0, 0, 19), "<Esc>=Previous menu");
    EXPECT_EQ(shot_bytes(screen_test::shots.at(0), 23, 0, 80), std::string(80, glyph::box_horizontal));
}

TEST(Menu, AfterHelpTheSameItemIsHighlightedAgain) {
    screen_test::start();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 1, {platform::key_down, platform::key_down, platform::key_f1}), -3);
    // Without this, at(0) below would be the first picture of the earlier run, with item 1
    // highlighted.
    screen_test::shots.clear();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 3, {platform::key_enter}), 3);
    const int rows[] = {8, 10, 12, 14, 16};
    EXPECT_EQ(highlighted(screen_test::shots.at(0), analyses, 5, rows, 26), 2);
}

// menu_run on three items: Alpha with a help page of its own, Beta with the menu's, and Quit.
std::vector<std::string> actions_run;

// The context that menu_run was given arrives here unchanged and must point to a terminated
// string; recording it shows both which action ran and what it received.
void run_alpha(void* context) { actions_run.push_back(std::string("Alpha ") + static_cast<const char*>(context)); }
void run_beta(void* context) { actions_run.push_back(std::string("Beta ") + static_cast<const char*>(context)); }

// A null help page falls back on the menu's own page, and a null action makes the item end the
// menu.
const ui::menu_item table_items[] = {
    {"Alpha", "First item", "one.hlp", run_alpha},
    {"Beta", "Second item", nullptr, run_beta},
    {"Quit", "Leave", nullptr, nullptr},
};

// The 3 is the length of table_items and must change with it.
ui::menu_table table_of(ui::menu_return after_action, ui::menu_return after_help) {
    return {"Table Menu", "<Esc>=Back  <F1>=Help", table_items, 3, "all.hlp", after_action, after_help};
}

// Rows of three items: 10, 12, 14 from column 36.
int highlighted_row(const std::string& shot) {
    // Column 36 is the first letter of each item, so one cell is enough to tell which row holds
    // the bar.
    for (int row : {10, 12, 14})
        if (screen_test::shot_attr(shot, row, 36) == 0x70) return row;
    return -1;
}

TEST(MenuRun, ActionsHelpPagesAndWhereTheHighlightComesBack) {
    file_test::scratch_dir dir;
    file_test::file_put("one.hlp", "Alpha's own page\r\n");
    file_test::file_put("all.hlp", "The menu's page\r\n");
    struct case_t {
        ui::menu_return after_action, after_help;
        const char* chosen;  // the item Enter runs after the help page of Beta
        int row_after_action;
    };
    // In the third case help on Beta returns to the first item, so Enter runs Alpha; same_item
    // then keeps row 10, where Alpha stands.
    const case_t cases[] = {
        {ui::menu_return::same_item, ui::menu_return::same_item, "Beta", 12},
        {ui::menu_return::first_item, ui::menu_return::same_item, "Beta", 10},
        {ui::menu_return::same_item, ui::menu_return::first_item, "Alpha", 10},
        {ui::menu_return::first_item, ui::menu_return::first_item, "Alpha", 10},
    };
    // An array, not a pointer to a literal, because the context is passed as a plain void pointer.
    char context[] = "in context";
    for (const case_t& c : cases) {
        screen_test::start();
        actions_run.clear();
        // Beta's help, closed; Enter; then Alpha's help, closed; Esc.
        platform::memory_keys(
            {'b', platform::key_f1, 'x', platform::key_enter, 'a', platform::key_f1, 'x', platform::key_esc});
        ui::menu_run(table_of(c.after_action, c.after_help), context);
        EXPECT_EQ(platform::memory_keys_left(), 0);
        EXPECT_EQ(actions_run, std::vector<std::string>{std::string(c.chosen) + " in context"});
        // One picture for each of the eight keys: 2 and 6 show the help pages, 3 and 7 the menu
        // after each page is closed, 4 the menu after the action.
        ASSERT_EQ(screen_test::shots.size(), 8u);
        EXPECT_EQ(shot_bytes(screen_test::shots[0], 0, 0, 21), "<Esc>=Back  <F1>=Help");
        EXPECT_NE(screen_test::shot_row(screen_test::shots[0], 1).find("Table Menu"), std::string::npos);
        EXPECT_EQ(shot_bytes(screen_test::shots[2], 2, 0, 15), "The menu's page");
        EXPECT_EQ(highlighted_row(screen_test::shots[3]), c.after_help == ui::menu_return::same_item ? 12 : 10);
        // The description must be drawn again after the help page; "First item " is padded to the
        // length of "Second item".
        EXPECT_EQ(shot_bytes(screen_test::shots[3], 24, 0, 11),
                  c.after_help == ui::menu_return::same_item ? "Second item" : "First item ");
        EXPECT_EQ(highlighted_row(screen_test::shots[4]), c.row_after_action);
        EXPECT_EQ(shot_bytes(screen_test::shots[6], 2, 0, 16), "Alpha's own page");
        // Row 10 in all four cases: Alpha is both the item help was asked on and the first item.
        EXPECT_EQ(highlighted_row(screen_test::shots[7]), 10);
    }
}

TEST(MenuRun, QuitAndEscLeaveWithoutAnAction) {
    // The casts give both values one type, which the braced list of a range-for needs.
    for (int key : {static_cast<int>('q'), static_cast<int>(platform::key_esc)}) {
        screen_test::start();
        actions_run.clear();
        platform::memory_keys({key, platform::key_enter});
        ui::menu_run(table_of(ui::menu_return::same_item, ui::menu_return::same_item), nullptr);
        EXPECT_TRUE(actions_run.empty());
        // 'q' only moves to Quit, so Enter is read to choose it. Esc leaves at once, and the Enter
        // behind it stays in the queue.
        EXPECT_EQ(platform::memory_keys_left(), key == 'q' ? 0 : 1);
    }
}

}  // namespace
