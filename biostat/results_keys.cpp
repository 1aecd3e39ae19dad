// The results screens' key loop and the key bars of the percentage switches.
#include "biostat/results_keys.h"

#include "platform/key_codes.h"
#include "shell/data_file_names.h"
#include "shell/print_results.h"
#include "shell/results_hint.h"
#include "ui/help.h"
#include "ui/screen.h"

namespace biostat {
namespace {

// Runs a results screen: draw it, read keys, and leave on Esc or F2. The percentage keys change a
// set of display flags that lives for one call of results_run, and each change causes a redraw
// with the new flags. A screen's draw function can pass those flags to percent_key_bar, whose four
// bars each offer "Count" on the key of the percentage now shown.
constexpr const char* key_bar_counts =
    "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Tot %";
constexpr const char* key_bar_row =
    "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Count  <F6>=Col %  <F7>=Tot %";
constexpr const char* key_bar_column =
    "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Count  <F7>=Tot %";
constexpr const char* key_bar_total =
    "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Count";

// F5, F6 and F7 switch their own flag and turn the other two off.
display_flags switched(const display_flags& flags, int key) {
    // Starts with every flag off and sets at most one, which keeps the flags exclusive. With
    // row_percent on, F6 gives column_percent alone, while F5 negates row_percent and so returns
    // to counts.
    display_flags next;
    if (key == platform::key_f5) next.row_percent = !flags.row_percent;
    if (key == platform::key_f6) next.column_percent = !flags.column_percent;
    if (key == platform::key_f7) next.total_percent = !flags.total_percent;
    return next;
}

// Where the percentages do not apply, F5 to F7 count as unknown keys and can bring up the hint.
bool percent_key(const results_screen& screen, int key) {
    if (screen.percentages == nullptr || !screen.percentages()) return false;
    return key == platform::key_f5 || key == platform::key_f6 || key == platform::key_f7;
}

}  // namespace

const char* percent_key_bar(const display_flags& flags) {
    if (flags.row_percent) return key_bar_row;
    if (flags.column_percent) return key_bar_column;
    if (flags.total_percent) return key_bar_total;
    return key_bar_counts;
}

int results_run(const results_screen& screen, int number) {
    display_flags flags;
    for (;;) {
        screen.draw(flags);
        bool redraw = false;
        // Counts the keys since the last draw, F1 and F4 included, but only an unknown key shows
        // the hint. A redraw leaves this loop, so the count starts again at 1.
        for (int keys = 1; !redraw; ++keys) {
            int key = ui::get_key();
            if (key == platform::key_esc) return platform::key_esc;
            if (key == platform::key_f2) return platform::key_enter;
            if (key == platform::key_f1) {
                ui::help_show(screen.help_file);
            } else if (key == platform::key_f4) {
                char name[shell::print_file_name_size];
                // The report is printed with the current flags, so paper and screen show the same
                // percentages.
                shell::print_results(shell::print_file_name(name, screen.prefix, number),
                                     [&screen, &flags] { screen.report(flags); });
                redraw = screen.redraw_after_print;
            } else if (percent_key(screen, key)) {
                flags = switched(flags, key);
                redraw = true;
            } else if (keys >= shell::hint_after_keys) {
                shell::results_hint();
            }
        }
    }
}

}  // namespace biostat
