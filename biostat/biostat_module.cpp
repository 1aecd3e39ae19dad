// The Biostatistics menu: the analyses as kinds of data set of the shared workflow, and the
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

constexpr int item_count = 8;
constexpr int item_sample_size = 7;
constexpr int item_quit = 8;

constexpr const char* items[item_count] = {
    "Table analysis",       "Proportion Analysis", "Mean Analysis",         "Linear Regression Analysis",
    "Diagnostic ROC curve", "Incidence rates",     "Sample size and power", "Quit",
};

constexpr const char* descriptions[item_count] = {
    "Analysis of (2x2) or (rxc) contingency tables ", "Analysis of proportions in one or more samples",
    "Analysis of means in one or two samples       ", "Linear regression of Y on X                   ",
    "ROC curves of one or two diagnostic tests     ", "Events per person-time in one to five groups  ",
    "Number of patients a study needs, or its power", "Go back to previous menu                      ",
};

constexpr const char* help_files[item_count] = {"tab.hlp", "pro.hlp", "mea.hlp", "reg.hlp",
                                                "roc.hlp", "rat.hlp", "ssz.hlp", "men.hlp"};

}  // namespace

void biostat_module() {
    static sample_size_forms calculators;  // the values typed stay while the program runs
    data_sets sets;
    const ui::data_set_kind kinds[] = {
        {"Table Analysis", &store::table_kind, &sets.table, sets.table.title, &table_entry, table_results},
        {"Proportion Analysis", &store::proportion_kind, &sets.proportion, sets.proportion.title, &proportion_entry,
         proportion_results},
        {"Mean Analysis", &store::mean_kind, &sets.mean, sets.mean.title, &mean_entry, mean_results},
        {"Linear Regression Analysis", &store::regression_kind, &sets.regression, sets.regression.title,
         &regression_entry, regression_results},
        {"Diagnostic ROC curve", &store::roc_kind, &sets.roc, sets.roc.title, &roc_entry, roc_results},
        {"Incidence rates", &store::rate_kind, &sets.rate, sets.rate.title, &rate_entry, rate_results}};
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
