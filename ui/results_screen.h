// A results screen as a table of views, and the one loop that runs it: Esc, F1 help, F2 edit,
// F4 print, the keys that switch views, and the hint once a few keys in a row have done nothing.
#pragma once

#include "report/report_sink.h"

namespace ui {

inline constexpr int view_key_limit = 6;

// A key that switches to another view of the same screen.
struct view_key {
    int key;   // 0 ends the list
    int view;  // index in the screen's table
};

struct results_view {
    const char* key_bar;      // the top row
    const char* bottom_line;  // the text of row 24, or nullptr for none
    // Draws the view from row 2 under its key bar (the cursor is there), the report on screen.
    void (*draw)(const report::sink& screen, void* results);
    void (*report)(const report::sink& out, void* results);  // what F4 prints (nullptr: F4 does nothing)
    view_key keys[view_key_limit];
    const char* help_file = nullptr;  // shown by F1 (nullptr: the screen's)
};

// What a screen's own key handler makes of a key the table does not name.
inline constexpr int key_unheeded = 0;  // it did nothing: it counts towards the hint
inline constexpr int key_redraw = 1;    // the view is drawn again
inline constexpr int key_leave = 2;     // the screen is left as with Esc

struct results_screen {
    const char* title;         // of the key bar
    const char* help_file;     // shown by F1 where a view names none (nullptr: nothing)
    const char* print_prefix;  // F4 prints through "<prefix><number>.PRT"
    const results_view* views;
    int view_count;
    bool edit_key;                             // F2 leaves to edit the data again
    bool redraw_after_print;                   // false: printing leaves the screen as it is
    void (*hint)();                            // the hint box
    int (*other_key)(int key, void* results);  // nullptr: every other key does nothing
};

// Draws view first and reads keys: 27 for Esc (or a key the screen's handler leaves with), 13 for
// F2 where it edits. The hint comes with every key that does nothing from the fifth key read since
// the view was last drawn or printed.
int results_run(const results_screen& screen, void* results, int number, int first = 0);

// What F4 prints from each view, every view in turn, to out: a report that several views print
// alike goes out once.
void results_report(const results_screen& screen, void* results, const report::sink& out);

}  // namespace ui
