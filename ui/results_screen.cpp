// The results loop: one view on the screen at a time, its keys, printing and the hint.
#include "ui/results_screen.h"

#include "platform/key_codes.h"
#include "report/report_sinks.h"
#include "store/data_file_names.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/print_results.h"
#include "ui/results_hint.h"
#include "ui/screen.h"
#include "ui/screen_sink.h"

namespace ui {
namespace {

// Runs a table of views as one interactive screen. The outer loop of results_run draws the view
// that shown points at, and the inner loop reads keys; breaking out of the inner loop is what
// draws again, while continue stays on the screen as it is. The untyped results pointer is handed
// on unchanged to the draw, report and key callbacks of the table. results_report walks the same
// table without reading keys.
void view_draw(const results_screen& screen, const results_view& view, void* results) {
    ui::key_bar(view.key_bar, screen.title);
    if (view.bottom_line != nullptr) {
        ui::cursor_to(24, 0);
        ui::put_string(view.bottom_line);
    }
    ui::cursor_to(2, 0);
    report::report_target target;
    view.draw(ui::screen_sink(target), results);
}

// Gives the index of the first entry for this key, or -1. An entry with key 0 stops the search,
// and a list that fills every slot needs none.
int view_for_key(const results_view& view, platform::key key) {
    for (const view_key& k : view.keys) {
        if (k.key == 0) break;
        if (k.key == key) return k.view;
    }
    return -1;
}

void view_print(const results_screen& screen, const results_view& view, void* results, int number) {
    char name[store::print_file_name_size];
    store::print_file_name(name, screen.print_prefix, number);
    print_results(name, [&view, results](const report::sink& out) { view.report(out, results); });
}

}  // namespace

results_outcome results_run(const results_screen& screen, void* results, int number, int first) {
    int shown = first;
    for (;;) {
        const results_view& view = screen.views[shown];
        view_draw(screen, view, results);
        // Counts the keys read since the last draw, the current one included. F1 continues without
        // a reset, so a look at the help counts too.
        for (int keys = 1;; ++keys) {
            platform::key key = ui::get_key();
            if (key == platform::key_esc) return results_outcome::menu;
            if (key == platform::key_f2 && screen.edit_key) return results_outcome::edit;
            const char* help = view.help_file != nullptr ? view.help_file : screen.help_file;
            if (key == platform::key_f1 && help != nullptr) {
                ui::help_show(help);
                continue;
            }
            if (key == platform::key_f4 && view.report != nullptr) {
                view_print(screen, view, results, number);
                if (screen.redraw_after_print) break;
                // The loop's increment comes next, so the following key is number 1 again.
                keys = 0;
                continue;
            }
            int target = view_for_key(view, key);
            if (target >= 0 && target < screen.view_count) {
                shown = target;
                break;
            }
            // F1, F2 and F4 get this far too when the view or the screen has nothing for them.
            key_effect done = screen.other_key != nullptr ? screen.other_key(key, results) : key_effect::unheeded;
            if (done == key_effect::leave) return results_outcome::menu;
            if (done == key_effect::redraw) break;
            if (keys >= hint_after_keys) screen.hint();
        }
    }
}

void results_report(const results_screen& screen, void* results, const report::sink& out) {
    for (int k = 0; k < screen.view_count; ++k) {
        auto print = screen.views[k].report;
        // Reports are compared by function pointer with those of earlier views: views with A, B, A
        // send out A and B once each. A null report counts as printed and is skipped.
        bool printed = print == nullptr;
        for (int j = 0; j < k && !printed; ++j) printed = screen.views[j].report == print;
        if (!printed) print(out, results);
    }
}

}  // namespace ui
