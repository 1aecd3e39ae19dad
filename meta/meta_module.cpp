// meta_module: the first menu, and the two-by-two, mean-difference and published-estimate data
// sets run through the shared data-set workflow.
#include "meta/meta_module.h"

#include "meta/meta_entry.h"
#include "meta/meta_results.h"
#include "meta/review_entry.h"
#include "meta/review_results.h"
#include "ui/data_set_workflow.h"
#include "ui/menu.h"

namespace meta {
namespace {

// One kind's data set in memory and its menu.
template <typename Data>
void run_kind(const char* title, const store::data_kind& data_kind, const ui::entry_screen& entry,
              ui::results_outcome (*results)(void*, const store::catalogue_record&)) {
    // One local data set serves the whole stay in the menu. Its address and that of its title are
    // handed over, so they hold only until data_set_menu returns and must not be kept beyond it.
    Data set;
    // The kind, the entry screen and the results function get the data set as a void pointer, so
    // the compiler can't tell if one of them expects another type. The template argument and these
    // three must be changed together.
    ui::data_set_menu({title, &data_kind, &set, set.title, &entry, results});
}

void two_by_two(void*) { run_kind<store::meta_data>("Meta-analysis", store::meta_kind, meta_entry, meta_results); }

// Same path as the two-by-two kind, with the mec_data type and the entry screen and results made
// for it.
void means(void*) {
    run_kind<store::mec_data>("Means and standard deviations", store::mean_sd_kind, mec_entry, mec_results);
}

void estimates(void*) {
    run_kind<store::meg_data>("Estimates with confidence limits", store::estimate_kind, meg_entry, meg_results);
}

// Each function builds its data set on entry, so nothing in memory passes from one kind to
// another. "Quit" has no function.
const ui::menu_item items[] = {
    {"Two-by-two tables", "Events and patients in each group of each study", nullptr, two_by_two},
    {"Means and standard deviations", "Patients, mean and SD in each group of each study", nullptr, means},
    {"Estimates with confidence limits", "Published ratios or differences with their 95% limits", nullptr, estimates},
    {"Quit", "Go back to previous menu", nullptr, nullptr},
};

const ui::menu_table menu{"Meta-analysis",
                          "<Esc>=Previous menu  <F1>=Help",
                          items,
                          sizeof items / sizeof items[0],
                          "men.hlp",
                          ui::menu_return::same_item,
                          ui::menu_return::same_item};

}  // namespace

void meta_module() { ui::menu_run(menu); }

}  // namespace meta
