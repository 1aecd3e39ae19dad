// menu_choose and key_bar: layout, highlight bar, description line, keys and letter matching.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "tests/ui/ui_fixture.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace {

using screen_test::shot_attr;
using screen_test::shot_bytes;
using screen_test::shot_char;

const char* const analyses[] = {"Table analysis", "Proportion analysis", "Mean analysis", "Linear regression analysis",
                                "Quit"};
const char* const analysis_hints[] = {"Contingency tables", "Proportions in groups", "Means and t-tests",
                                      "Regression of Y on X", "Back to the main menu"};

int run(const char* const* items, const char* const* hints, int n, int start, std::vector<int> keys) {
    for (int key : keys) platform::memory_keys({key});
    return ui::menu_choose(n, items, hints, start);
}

// The item (0-based) that the picture shows in reverse video, or -1.
int highlighted(const std::string& shot, const char* const* items, int n, const int* rows, int col) {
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
    const case_t cases[] = {{"Biostatistics", 33, 34}, {"Clinical Trials", 32, 33}, {"", 40, 40}};
    for (const case_t& c : cases) {
        screen_test::start();
        ui_test::fill_pattern();
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", c.title);
        int length = static_cast<int>(std::strlen(c.title));
        EXPECT_EQ(platform::screen_bytes(0, 0, 31), "<Esc>=Previous menu  <F1>=Help ");
        EXPECT_EQ(platform::screen_bytes(1, 0, c.before), std::string(static_cast<std::size_t>(c.before), '\xC4'));
        EXPECT_EQ(platform::screen_bytes(1, c.before, length), c.title);
        EXPECT_EQ(platform::screen_bytes(1, c.before + length, c.after),
                  std::string(static_cast<std::size_t>(c.after), '\xC4'));
        EXPECT_EQ(c.before + length + c.after, 80);
        EXPECT_EQ(platform::screen_bytes(23, 0, 80), std::string(80, '\xC4'));
        for (int row : {2, 12, 22, 24}) EXPECT_EQ(platform::screen_bytes(row, 0, 80), std::string(80, ' ')) << row;
    }
}

TEST(Menu, FiveItemsStandOnEveryOtherRowFromRowEightAtColumn26) {
    screen_test::start();
    ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Biostatistics");
    std::string frame = screen_test::screen_now();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 1, {platform::key_enter}), 1);
    const std::string& shot = screen_test::shots.at(0);
    const int rows[] = {8, 10, 12, 14, 16};
    for (int i = 0; i < 5; ++i) {
        int length = static_cast<int>(std::strlen(analyses[i]));
        EXPECT_EQ(shot_bytes(shot, rows[i], 26, length), analyses[i]);
        EXPECT_EQ(shot_char(shot, rows[i], 25), ' ');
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
    const case_t cases[] = {{4, 9, 2, 38}, {1, 12, 2, 38}, {10, 3, 2, 37}, {12, 6, 1, 37}, {11, 7, 1, 37}};
    for (const case_t& c : cases) {
        screen_test::start();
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
        EXPECT_EQ(platform::memory_keys_left(), 0);
        EXPECT_EQ(platform::screen_bytes(24, 0, 80), std::string(80, ' '));
    }
}

TEST(Menu, TheHighlightAndDescriptionFollowEachKey) {
    screen_test::start();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 3, {platform::key_pgdn, platform::key_up, 't', platform::key_f1}), -1);
    const int rows[] = {8, 10, 12, 14, 16};
    const int want[] = {2, 4, 3, 0};
    const char* const hints[] = {"Means and t-tests", "Back to the main menu", "Regression of Y on X",
                                 "Contingency tables"};
    ASSERT_EQ(screen_test::shots.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(highlighted(screen_test::shots[i], analyses, 5, rows, 26), want[i]) << i;
        std::string hint = hints[i];
        EXPECT_EQ(shot_bytes(screen_test::shots[i], 24, 0, 30), hint + std::string(30 - hint.size(), ' ')) << i;
    }
}

TEST(Menu, ArrowsPassOverSeparatorsAndTheLaterOfTwoItemsTakesTheLetter) {
    const char* const items[] = {"Create new data set", "Use existing data set", " ", "Delete data set",
                                 "Display data"};
    struct case_t {
        std::vector<int> keys;
        int result;
    };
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
    const std::string long_hint(85, 'd');
    const char* const items[] = {"One", "Two"};
    const char* const hints[] = {long_hint.c_str(), "short"};
    screen_test::start();
    ui::key_bar("<Esc>=Previous menu", "Menu");
    EXPECT_EQ(run(items, hints, 2, 1, {platform::key_enter}), 1);
    EXPECT_EQ(shot_bytes(screen_test::shots.at(0), 24, 0, 80), std::string(79, 'd') + " ");
    EXPECT_EQ(shot_bytes(screen_test::shots.at(0), 0, 0, 19), "<Esc>=Previous menu");
    EXPECT_EQ(shot_bytes(screen_test::shots.at(0), 23, 0, 80), std::string(80, '\xC4'));
}

TEST(Menu, AfterHelpTheSameItemIsHighlightedAgain) {
    screen_test::start();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 1, {platform::key_down, platform::key_down, platform::key_f1}), -3);
    screen_test::shots.clear();
    EXPECT_EQ(run(analyses, analysis_hints, 5, 3, {platform::key_enter}), 3);
    const int rows[] = {8, 10, 12, 14, 16};
    EXPECT_EQ(highlighted(screen_test::shots.at(0), analyses, 5, rows, 26), 2);
}

}  // namespace
