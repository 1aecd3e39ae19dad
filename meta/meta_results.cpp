// meta_results: the three results screens, their keys, the hint and printing.
#include "meta/meta_results.h"

#include "meta/meta_entry.h"
#include "meta/meta_report.h"
#include "platform/key_codes.h"
#include "shell/data_file_names.h"
#include "shell/print_results.h"
#include "shell/results_hint.h"
#include "ui/help.h"
#include "ui/screen.h"

namespace meta {
namespace {

enum results_screen { pooled_screen, studies_screen, forest_screen };

using report_writer = void (*)(const meta_data&, const meta_result&);

// Each screen: its report, and the screen F5, F6 and F7 lead to (-1 where the key bar has none).
struct screen_entry {
    report_writer report;
    int on_f5, on_f6, on_f7;
};

const screen_entry screens[] = {
    {meta_pooled_report, -1, studies_screen, forest_screen},
    {meta_study_report, pooled_screen, -1, forest_screen},
    {meta_forest, pooled_screen, studies_screen, -1},
};

meta_result result_now() {
    const meta_data& d = meta_current();
    study_counts counts[study_limit];
    meta_counts_of(d, counts);
    return meta_statistics(d.studies, counts);
}

void draw(int screen) {
    meta_result r = result_now();
    screens[screen].report(meta_current(), r);
}

int switch_target(int screen, int key) {
    if (key == platform::key_f5) return screens[screen].on_f5;
    if (key == platform::key_f6) return screens[screen].on_f6;
    if (key == platform::key_f7) return screens[screen].on_f7;
    return -1;
}

}  // namespace

void meta_print_report() {
    meta_result r = result_now();
    for (const screen_entry& s : screens) s.report(meta_current(), r);
}

int meta_results(const shell::catalogue_record& record) {
    int screen = pooled_screen;
    for (;;) {
        draw(screen);
        int keys_read = 0;
        bool redraw = false;
        while (!redraw) {
            int key = ui::get_key();
            ++keys_read;
            int target = switch_target(screen, key);
            if (key == platform::key_esc) return platform::key_esc;
            if (key == platform::key_f2) return platform::key_enter;
            if (key == platform::key_f1) {
                ui::help_show("met.hlp");
            } else if (key == platform::key_f4) {
                char name[shell::print_file_name_size];
                shell::print_file_name(name, "MET", record.number);
                shell::print_results(name, [] { meta_print_report(); });
                redraw = true;
            } else if (target >= 0) {
                screen = target;
                redraw = true;
            } else if (keys_read >= shell::hint_after_keys) {
                shell::results_hint();
            }
        }
    }
}

}  // namespace meta
