// The results screen and the tree-and-graph screen, switched by F5; F4 prints the report.
#include "decision/decision_results.h"

#include "decision/decision_data.h"
#include "decision/decision_entry.h"
#include "decision/decision_report.h"
#include "decision/decision_tree_graph.h"
#include "platform/key_codes.h"
#include "shell/data_file_names.h"
#include "shell/print_results.h"
#include "shell/results_hint.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace decision {
namespace {

struct results_screen {
    const char* key_hints;
    void (*draw)();
    bool prints;  // F4 prints the report
};

const results_screen screens[] = {
    {"<Esc>=Previous menu  <F1>=Help  <F2>=Edit data  <F4>=Print  <F5>=Graph", decision_report, true},
    {"<Esc>=Previous menu  <F1>=Help  <F2>=Edit data  <F5>=Results", decision_tree_graph, false},
};

void screen_draw(const results_screen& screen) {
    ui::key_bar(screen.key_hints, screen_title);
    screen.draw();
}

void report_print(const shell::catalogue_record& record) {
    char name[shell::print_file_name_size];
    shell::print_file_name(name, data_prefix, record.number);
    shell::print_results(name, [] { decision_report(); });
}

}  // namespace

int decision_results(const shell::catalogue_record& record) {
    int shown = 0;
    screen_draw(screens[shown]);
    int keys_read = 0;
    for (;;) {
        int key = ui::get_key();
        ++keys_read;
        if (key == platform::key_esc) return platform::key_esc;
        if (key == platform::key_f2) return platform::key_enter;
        if (key == platform::key_f1) {
            ui::help_show("dec.hlp");
        } else if (key == platform::key_f4 && screens[shown].prints) {
            report_print(record);
            screen_draw(screens[shown]);
            keys_read = 0;
        } else if (key == platform::key_f5) {
            shown = 1 - shown;
            screen_draw(screens[shown]);
            keys_read = 0;
        } else if (keys_read >= shell::hint_after_keys) {
            shell::results_hint();
        }
    }
}

}  // namespace decision
