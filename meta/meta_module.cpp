// meta_module: the first menu, and the two-by-two, mean-difference and published-estimate data
// sets run through the shared data-set workflow.
#include "meta/meta_module.h"

#include "meta/meta_entry.h"
#include "meta/meta_results.h"
#include "meta/review_entry.h"
#include "meta/review_results.h"
#include "ui/data_set_workflow.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace meta {
namespace {

constexpr int item_count = 4;

const char* const items[item_count] = {
    "Two-by-two tables",
    "Means and standard deviations",
    "Estimates with confidence limits",
    "Quit",
};

const char* const descriptions[item_count] = {
    "Events and patients in each group of each study",
    "Patients, mean and SD in each group of each study",
    "Published ratios or differences with their 95% limits",
    "Go back to previous menu",
};

// One kind's data set in memory and its menu.
template <typename Data>
void run_kind(const char* title, const store::data_kind& data_kind, const ui::entry_screen& entry,
              int (*results)(void*, const store::catalogue_record&)) {
    Data set;
    ui::data_set_menu({title, &data_kind, &set, set.title, &entry, results});
}

void two_by_two() { run_kind<store::meta_data>("Meta-analysis", store::meta_kind, meta_entry, meta_results); }

void means() {
    run_kind<store::mec_data>("Means and standard deviations", store::mean_sd_kind, mec_entry, mec_results);
}

void estimates() {
    run_kind<store::meg_data>("Estimates with confidence limits", store::estimate_kind, meg_entry, meg_results);
}

void (*const actions[item_count])() = {two_by_two, means, estimates, nullptr};

}  // namespace

void meta_module() {
    int start = 1;
    for (;;) {
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Meta-analysis");
        int choice = ui::menu_choose(item_count, items, descriptions, start);
        if (choice < 0) {
            ui::help_show("men.hlp");
            start = -choice;
            continue;
        }
        if (choice == 0 || actions[choice - 1] == nullptr) return;
        actions[choice - 1]();
        start = choice;
    }
}

}  // namespace meta
