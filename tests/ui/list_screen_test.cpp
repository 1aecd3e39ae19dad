// The list window of the kit: moving a line at a time with the scroll at the window's edges, and
// the pages and keys of a paged list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "tests/support/screen_shots.h"
#include "ui/list_screen.h"

namespace {

using namespace platform;

// Rows 4 to 6, columns 2 to 5 of the screen: a window of three lines.
const ui::list_window window{4, 3, 2, 5};

// Row r of the screen, columns 0 to 7.
std::string cells(int r) { return screen_bytes(r, 0, 8); }

TEST(ListWindow, LinesMoveWithinTheWindowAndScrollItAtItsEdges) {
    screen_test::start();
    for (int r = 3; r <= 7; ++r) {
        ui::cursor_to(r, 0);
        ui::put_string(std::string(8, static_cast<char>('a' + r)).c_str());
    }
    ui::list_place at{5, 0, 0};
    struct step_case {
        int step;
        ui::list_move move;
        int first, current, row;
    };
    const step_case steps[] = {
        {-1, ui::list_move::none, 0, 0, 4},     {1, ui::list_move::moved, 0, 1, 5},
        {1, ui::list_move::moved, 0, 2, 6},     {1, ui::list_move::scrolled, 1, 3, 6},
        {1, ui::list_move::scrolled, 2, 4, 6},  {1, ui::list_move::none, 2, 4, 6},
        {-1, ui::list_move::moved, 2, 3, 5},    {-1, ui::list_move::moved, 2, 2, 4},
        {-1, ui::list_move::scrolled, 1, 1, 4},
    };
    for (const step_case& s : steps) {
        EXPECT_EQ(ui::list_line(window, at, s.step), s.move) << s.first << " " << s.current;
        EXPECT_EQ(at.first, s.first);
        EXPECT_EQ(at.current, s.current);
        EXPECT_EQ(ui::list_row(window, at), s.row);
    }
    // Two scrolls up and one down moved columns 2 to 5 of rows 4 to 6 only, blanks coming in.
    EXPECT_EQ(cells(3), "dddddddd");
    EXPECT_EQ(cells(4), "ee    ee");
    EXPECT_EQ(cells(5), "ffggggff");
    EXPECT_EQ(cells(6), "gg    gg");
    EXPECT_EQ(cells(7), "hhhhhhhh");
}

TEST(ListWindow, PagesAndTheKeysOfAPagedList) {
    const ui::list_window pages{7, 15, 0, 79};
    ui::list_place at{31, 0, 0};
    struct key_case {
        int key;
        ui::key_effect effect;
        int first;
    };
    const key_case keys[] = {
        {key_f5, ui::key_effect::unheeded, 0},   {'x', ui::key_effect::unheeded, 0},
        {key_enter, ui::key_effect::redraw, 15}, {key_f6, ui::key_effect::redraw, 30},
        {key_f6, ui::key_effect::unheeded, 30},  {key_f5, ui::key_effect::redraw, 15},
        {key_f5, ui::key_effect::redraw, 0},     {key_f6, ui::key_effect::redraw, 15},
        {key_enter, ui::key_effect::redraw, 30}, {key_enter, ui::key_effect::leave, 30},
    };
    for (const key_case& k : keys) {
        EXPECT_EQ(ui::list_page_key(pages, at, key_of(k.key)), k.effect) << k.key << " from " << at.first;
        EXPECT_EQ(at.first, k.first);
        EXPECT_EQ(at.current, at.first);
        EXPECT_EQ(ui::list_more(pages, at), at.first < 30);
    }
    // A list of one page, or none at all, leaves on Enter.
    for (int count : {15, 0}) {
        ui::list_place one{count, 0, 0};
        EXPECT_FALSE(ui::list_more(pages, one));
        EXPECT_EQ(ui::list_page_key(pages, one, key_f6), ui::key_effect::unheeded);
        EXPECT_EQ(ui::list_page_key(pages, one, key_enter), ui::key_effect::leave);
    }
}

}  // namespace
