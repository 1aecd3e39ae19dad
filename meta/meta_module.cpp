// meta_module: the first menu, and the two-by-two, mean-difference and published-estimate data
// sets run through the shared data-set workflow.
#include "meta/meta_module.h"

#include "meta/meta_entry.h"
#include "meta/meta_results.h"
#include "meta/review_entry.h"
#include "meta/review_results.h"
#include "store/data_file_names.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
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

template <typename Data, void (*Clear)(Data&), int (*Read)(Data&, const store::catalogue_record&),
          int (*Write)(const Data&, store::catalogue_record&)>
struct calls {
    static void clear(void* data) { Clear(*static_cast<Data*>(data)); }
    static int read(void* data, const store::catalogue_record& r) { return Read(*static_cast<Data*>(data), r); }
    static int write(void* data, store::catalogue_record& r) { return Write(*static_cast<const Data*>(data), r); }
};

// One kind's data set in memory and its menu, on the catalogue "<prefix>.DAT".
template <typename Data, void (*Clear)(Data&), int (*Read)(Data&, const store::catalogue_record&),
          int (*Write)(const Data&, store::catalogue_record&)>
void run_kind(const char* title, const char* prefix, const ui::entry_screen& entry,
              int (*results)(void*, const store::catalogue_record&)) {
    using c = calls<Data, Clear, Read, Write>;
    Data set;
    char catalogue[store::catalogue_name_size];
    store::catalogue_file_name(catalogue, prefix);
    const ui::data_set_kind kind{title,    catalogue, prefix,   &set,   set.title,
                                 c::clear, c::read,   c::write, &entry, results};
    ui::data_set_menu(kind);
}

void two_by_two() {
    run_kind<store::meta_data, store::meta_data_clear, store::meta_data_read, store::meta_data_write>(
        "Meta-analysis", "MET", meta_entry, meta_results);
}

void means() {
    run_kind<store::mec_data, store::mec_data_clear, store::mec_data_read, store::mec_data_write>(
        "Means and standard deviations", "MEC", mec_entry, mec_results);
}

void estimates() {
    run_kind<store::meg_data, store::meg_data_clear, store::meg_data_read, store::meg_data_write>(
        "Estimates with confidence limits", "MEG", meg_entry, meg_results);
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
