// The menu of the sample-size calculators.
#include "biostat/sample_size_screens.h"
#include "ui/help.h"
#include "ui/key_bar.h"
#include "ui/menu.h"

namespace biostat {
namespace {

constexpr int item_count = calculator_count + 1;
constexpr int item_quit = item_count;

constexpr const char* items[item_count] = {
    "Two proportions",
    "Two means",
    "One mean or paired means",
    "Case-control study",
    "Time to event (log-rank)",
    "Precision of a proportion",
    "Quit",
};

constexpr const char* descriptions[item_count] = {
    "Compare the proportions with an event in two groups",
    "Compare the means of two independent groups",
    "Compare one mean, or a mean difference, with a value",
    "Detect an odds ratio between cases and controls",
    "Events and patients to detect a hazard ratio",
    "Estimate one proportion within a given margin",
    "Go back to previous menu",
};

}  // namespace

void sample_size_menu(sample_size_forms& forms) {
    int start = 1;
    for (;;) {
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Sample Size and Power");
        int choice = ui::menu_choose(item_count, items, descriptions, start);
        if (choice < 0) {
            ui::help_show("ssz.hlp");
            start = -choice;
            continue;
        }
        if (choice == 0 || choice == item_quit) return;
        sample_size_form(static_cast<store::calculator>(choice - 1), forms.of[choice - 1]);
        start = 1;
    }
}

}  // namespace biostat
