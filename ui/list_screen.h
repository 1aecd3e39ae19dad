// The lists of the screens: the rows of a list in a window of screen rows, gone through a line at a
// time (the window scrolling a line at its edges) or a page at a time; the keys of a paged list;
// and the one key loop of a list to choose from. Rows and columns are 0-based.
#pragma once

#include "platform/key_codes.h"
#include "ui/results_screen.h"

namespace ui {

// The window a list is shown in: its first row, how many rows it has, the columns its rows take.
struct list_window {
    int top = 0, lines = 0, left = 0, right = 0;
};

// Where a list stands: how many rows it has, the row on the window's first line, the current row.
struct list_place {
    int count = 0;
    int first = 0;
    int current = 0;
};

// The screen row the current row is on.
int list_row(const list_window& w, const list_place& at);

// What a move did: nothing (at an end of the list), moved the current row within the window, or
// scrolled the window a line, the current row's line now blank for the caller to draw it on.
enum class list_move { none, moved, scrolled };

// The current row a line down (step 1) or up (step -1).
list_move list_line(const list_window& w, list_place& at, int step);

// A page on (step 1) or back (step -1), its first row the current one; false when there is none.
bool list_page(const list_window& w, list_place& at, int step);

// Whether rows follow those in the window.
bool list_more(const list_window& w, const list_place& at);

// The keys of a paged list: F5 the page before, F6 or Enter the next, Enter on the last page
// leaves; the caller draws the page again after a page key (key_effect::redraw).
key_effect list_page_key(const list_window& w, list_place& at, platform::key key);

// A list to choose from: each row drawn by draw_row at its screen row (in reverse video when it is
// the current one), the key hints on row 0 and the bottom line on row 24.
struct list_screen {
    list_window window;
    const char* key_hints;
    const char* bottom_line;
    const char* help_file;  // shown by F1
    void (*draw_row)(const void* rows, int index, int row, bool current);
};

// The work area cleared, the key hints and the bottom line.
void list_frame(const list_screen& screen);

// Draws the list from its first row, the current one, and reads keys: Down and Up move the current
// row, Enter chooses it, Esc leaves, F1 shows the help; any other key does nothing. Gives the row
// chosen, or -1 for Esc.
int list_choose(const list_screen& screen, const void* rows, int count);

}  // namespace ui
