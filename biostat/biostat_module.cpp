// The Biostatistics menu: the four analyses as kinds of data set of the shared workflow, and the
// sample-size calculators.
#include "biostat/biostat_module.h"

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/sample_size_screens.h"
#include "ui/data_set_workflow.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace biostat {
namespace {

// Each analysis as a kind of data set: its data file operations on its data set, its screens.
template <class D>
D& set_of(void* data) {
    return *static_cast<D*>(data);
}

ui::data_set_kind table_kind(store::table_data& set) {
    using D = store::table_data;
    return {"Table Analysis",
            "TAB.DAT",
            "TAB",
            &set,
            set.title,
            [](void* d) { store::table_data_clear(set_of<D>(d)); },
            [](void* d, const store::catalogue_record& r) { return store::table_data_read(set_of<D>(d), r); },
            [](void* d, store::catalogue_record& r) { return store::table_data_write(set_of<D>(d), r); },
            &table_entry,
            table_results};
}

ui::data_set_kind proportion_kind(store::proportion_data& set) {
    using D = store::proportion_data;
    return {"Proportion Analysis",
            "PRO.DAT",
            "PRO",
            &set,
            set.title,
            [](void* d) { store::proportion_data_clear(set_of<D>(d)); },
            [](void* d, const store::catalogue_record& r) { return store::proportion_data_read(set_of<D>(d), r); },
            [](void* d, store::catalogue_record& r) { return store::proportion_data_write(set_of<D>(d), r); },
            &proportion_entry,
            proportion_results};
}

ui::data_set_kind mean_kind(store::mean_data& set) {
    using D = store::mean_data;
    return {"Mean Analysis",
            "MEA.DAT",
            "MEA",
            &set,
            set.title,
            [](void* d) { store::mean_data_clear(set_of<D>(d)); },
            [](void* d, const store::catalogue_record& r) { return store::mean_data_read(set_of<D>(d), r); },
            [](void* d, store::catalogue_record& r) { return store::mean_data_write(set_of<D>(d), r); },
            &mean_entry,
            mean_results};
}

ui::data_set_kind regression_kind(store::regression_data& set) {
    using D = store::regression_data;
    return {"Linear Regression Analysis",
            "REG.DAT",
            "REG",
            &set,
            set.title,
            [](void* d) { store::regression_data_clear(set_of<D>(d)); },
            [](void* d, const store::catalogue_record& r) { return store::regression_data_read(set_of<D>(d), r); },
            [](void* d, store::catalogue_record& r) { return store::regression_data_write(set_of<D>(d), r); },
            &regression_entry,
            regression_results};
}

constexpr int item_count = 6;
constexpr int item_sample_size = 5;
constexpr int item_quit = 6;

constexpr const char* items[item_count] = {
    "Table analysis", "Proportion Analysis", "Mean Analysis", "Linear Regression Analysis", "Sample size and power",
    "Quit",
};

constexpr const char* descriptions[item_count] = {
    "Analysis of (2x2) or (rxc) contingency tables ", "Analysis of proportions in one or more samples",
    "Analysis of means in one or two samples       ", "Linear regression of Y on X                   ",
    "Number of patients a study needs, or its power", "Go back to previous menu                      ",
};

constexpr const char* help_files[item_count] = {"tab.hlp", "pro.hlp", "mea.hlp", "reg.hlp", "ssz.hlp", "men.hlp"};

}  // namespace

void biostat_module() {
    static sample_size_forms calculators;  // the values typed stay while the program runs
    data_sets sets;
    const ui::data_set_kind kinds[] = {table_kind(sets.table), proportion_kind(sets.proportion), mean_kind(sets.mean),
                                       regression_kind(sets.regression)};
    int start = 1;
    for (;;) {
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Biostatistics");
        int choice = ui::menu_choose(item_count, items, descriptions, start);
        if (choice < 0) {
            ui::help_show(help_files[-choice - 1]);
            start = -choice;
            continue;
        }
        if (choice == 0 || choice == item_quit) return;
        if (choice == item_sample_size) {
            sample_size_menu(calculators);
        } else {
            ui::data_set_menu(kinds[choice - 1]);
        }
        start = 1;
    }
}

}  // namespace biostat
