// A results screen as a table of views, and the one loop that runs it: Esc, F1 help, F2 edit,
// F4 print, the keys that switch views, and the hint once a few keys in a row have done nothing.
#pragma once

#include "platform/key_codes.h"
#include "report/report_sink.h"

namespace ui {

inline constexpr int view_key_limit = 6;

// A key that switches to another view of the same screen.
struct view_key {
    platform::key key;  // 0 ends the list
    int view;           // index in the screen's table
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

// What a screen's own key handler made of a key the table does not name: nothing (the key counts
// towards the hint), the view to be drawn again, or the screen to be left as with Esc.
enum class key_effect { unheeded, redraw, leave };

struct results_screen {
    const char* title;         // of the key bar
    const char* help_file;     // shown by F1 where a view names none (nullptr: nothing)
    const char* print_prefix;  // F4 prints through "<prefix><number>.PRT"
    const results_view* views;
    int view_count;
    bool edit_key;                                              // F2 leaves to edit the data again
    bool redraw_after_print;                                    // false: printing leaves the screen as it is
    void (*hint)();                                             // the hint box
    key_effect (*other_key)(platform::key key, void* results);  // nullptr: every other key does nothing
};

// How a results screen was left: back to the menu (Esc, or a key the screen's handler leaves
// with), or to edit the data again (F2 where the screen edits).
enum class results_outcome { menu, edit };

// Draws view first and reads keys until the screen is left. The hint comes with every key that
// does nothing from the fifth key read since the view was last drawn or printed.
results_outcome results_run(const results_screen& screen, void* results, int number, int first = 0);

// What F4 prints from each view, every view in turn, to out: a report that several views print
// alike goes out once.
void results_report(const results_screen& screen, void* results, const report::sink& out);

}  // namespace ui
