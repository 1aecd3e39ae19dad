// The menu of the sample-size calculators.
#include "biostat/sample_size_screens.h"
#include "ui/menu.h"

namespace biostat {
namespace {

// Opens the calculator chosen from a menu, each on its own kept entries. The pointer to the forms
// given to sample_size_menu passes through menu_run as the context and comes back here, where the
// calculator's enum value is the index into of. Those values must therefore stay within 0 to
// calculator_count - 1.
template <store::calculator c>
void calculator(void* context) {
    sample_size_form(c, static_cast<sample_size_forms*>(context)->of[static_cast<int>(c)]);
}

const ui::menu_item items[] = {
    {"Two proportions", "Compare the proportions with an event in two groups", nullptr,
     calculator<store::calculator::two_proportions>},
    {"Two means", "Compare the means of two independent groups", nullptr, calculator<store::calculator::two_means>},
    {"One mean or paired means", "Compare one mean, or a mean difference, with a value", nullptr,
     calculator<store::calculator::one_mean>},
    {"Case-control study", "Detect an odds ratio between cases and controls", nullptr,
     calculator<store::calculator::case_control>},
    {"Time to event (log-rank)", "Events and patients to detect a hazard ratio", nullptr,
     calculator<store::calculator::time_to_event>},
    {"Precision of a proportion", "Estimate one proportion within a given margin", nullptr,
     calculator<store::calculator::precision>},
    {"Quit", "Go back to previous menu", nullptr, nullptr},
};

// Six calculators and Quit make 7 items. The check catches a missing or extra row, not a row that
// opens the wrong calculator.
static_assert(sizeof items / sizeof items[0] == calculator_count + 1);

const ui::menu_table menu{
    "Sample Size and Power",     "<Esc>=Previous menu  <F1>=Help", items, sizeof items / sizeof items[0], "ssz.hlp",
    ui::menu_return::first_item, ui::menu_return::same_item};

}  // namespace

void sample_size_menu(sample_size_forms& forms) { ui::menu_run(menu, &forms); }

}  // namespace biostat
