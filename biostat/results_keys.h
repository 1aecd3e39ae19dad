// The key loop every results screen shares: Esc, F1 help, F2 edit, F4 print, the percentage
// keys where the screen has them, and the hint once a few keys have gone unheeded.
#pragma once

namespace biostat {

// The display flags of the table report: at most one is on; none means counts.
struct display_flags {
    bool row_percent = false;
    bool column_percent = false;
    bool total_percent = false;
};

struct results_screen {
    const char* help_file;
    const char* prefix;                          // of the print files "<prefix><n>.PRT"
    void (*draw)(const display_flags& flags);    // key bar and report on the screen
    void (*report)(const display_flags& flags);  // the report alone, as F4 prints it
    bool redraw_after_print;
    bool (*percentages)();                      // whether F5 to F7 act now (nullptr: never)
};

// The key bar of a table report for the flags, with the keys that switch them.
const char* percent_key_bar(const display_flags& flags);

// Draws the screen with every flag off and reads keys: 27 for Esc, 13 for F2. F4 prints the
// report through the print file of data set number.
int results_run(const results_screen& screen, int number);

}  // namespace biostat
