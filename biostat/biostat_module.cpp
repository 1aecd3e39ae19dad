// The Biostatistics menu: the analyses as kinds of data set of the shared workflow, and the
// sample-size calculators.
#include "biostat/biostat_module.h"

#include <memory>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/sample_size_screens.h"
#include "ui/data_set_workflow.h"
#include "ui/menu.h"

namespace biostat {
namespace {

// What the items work on: the data set of each analysis and the calculators' values.
struct module_context {
    // Points to the first element of the kinds array in biostat_module. Neither member owns
    // anything: both refer to objects that must last until menu_run returns.
    const ui::data_set_kind* kinds;
    sample_size_forms& calculators;
};

// A menu item holds a plain function that is given only the context, so the number of the analysis
// is fixed at compile time, with one function for each k.
template <int k>
void analysis(void* context) {
    // k is the position in the kinds array, not in the menu, and nothing checks it against the
    // array's length.
    ui::data_set_menu(static_cast<module_context*>(context)->kinds[k]);
}

void sample_size(void* context) { sample_size_menu(static_cast<module_context*>(context)->calculators); }

// The menu's order differs from that of kinds: Groups: ANOVA stands fourth but uses kind 4, and
// Linear Regression after it uses kind 3. An item can be moved freely as long as it keeps its
// number. Quit has no function to run.
const ui::menu_item items[] = {
    {"Table analysis", "Analysis of (2x2) or (rxc) contingency tables ", "tab.hlp", analysis<0>},
    {"Proportion Analysis", "Analysis of proportions in one or more samples", "pro.hlp", analysis<1>},
    {"Mean Analysis", "Analysis of means in one or two samples       ", "mea.hlp", analysis<2>},
    {"Groups: ANOVA", "Means of 3 to 5 groups: ANOVA, Tukey          ", "grp.hlp", analysis<4>},
    {"Linear Regression Analysis", "Linear regression of Y on X                   ", "reg.hlp", analysis<3>},
    {"Kaplan-Meier survival", "Survival curves, medians, log-rank and Cox    ", "sur.hlp", analysis<5>},
    {"Agreement, paired tables", "Agreement of two ratings: kappa, McNemar test ", "agr.hlp", analysis<6>},
    {"Cochran-Mantel-Haenszel", "Stratified 2 x 2 tables                       ", "cmh.hlp", analysis<7>},
    {"Diagnostic ROC curve", "ROC curves of one or two diagnostic tests     ", "roc.hlp", analysis<8>},
    {"Incidence rates", "Events per person-time in one to five groups  ", "rat.hlp", analysis<9>},
    {"Regression, multiple/logistic", "Linear and logistic models, several predictors", "mlr.hlp", analysis<10>},
    {"Sample size and power", "Number of patients a study needs, or its power", "ssz.hlp", sample_size},
    {"Quit", "Go back to previous menu                      ", "men.hlp", nullptr},
};

// The number of items comes from the array's size, so an item added above is counted without a
// change here.
const ui::menu_table menu{"Biostatistics",
                          "<Esc>=Previous menu  <F1>=Help",
                          items,
                          sizeof items / sizeof items[0],
                          "men.hlp",
                          ui::menu_return::first_item,
                          ui::menu_return::same_item};

}  // namespace

void biostat_module() {
    static sample_size_forms calculators;       // the values typed stay while the program runs
    auto held = std::make_unique<data_sets>();  // larger than a stack should carry
    data_sets& sets = *held;
    // The order is fixed by the numbers in the menu items: kinds[0] is the table analysis and
    // kinds[10] the multiple and logistic regression. A new kind belongs at the end, or the
    // numbers after it must change too. Each entry points into sets for its data and its title, so
    // held has to outlive the menu.
    const ui::data_set_kind kinds[] = {
        {"Table Analysis", &store::table_kind, &sets.table, sets.table.title, &table_entry, table_results},
        {"Proportion Analysis", &store::proportion_kind, &sets.proportion, sets.proportion.title, &proportion_entry,
         proportion_results},
        {"Mean Analysis", &store::mean_kind, &sets.mean, sets.mean.title, &mean_entry, mean_results},
        {"Linear Regression Analysis", &store::regression_kind, &sets.regression, sets.regression.title,
         &regression_entry, regression_results},
        {"Groups: ANOVA", &store::grp_kind, &sets.groups, sets.groups.title, &grp_entry, grp_results},
        {"Kaplan-Meier Survival", &store::sur_kind, &sets.sur, sets.sur.title, &sur_entry, sur_results},
        {"Agreement, paired tables", &store::agreement_kind, &sets.agr, sets.agr.title, &agr_entry, agr_results},
        {"Cochran-Mantel-Haenszel", &store::stratified_kind, &sets.str, sets.str.title, &str_entry, str_results},
        {"Diagnostic ROC curve", &store::roc_kind, &sets.roc, sets.roc.title, &roc_entry, roc_results},
        {"Incidence rates", &store::rate_kind, &sets.rate, sets.rate.title, &rate_entry, rate_results},
        {"Multiple/Logistic Regression", &store::mlr_kind, &sets.mlr, sets.mlr.title, &mlr_entry, mlr_results}};
    module_context context{kinds, calculators};
    // The context and the kinds are locals, which works because menu_run returns only when the
    // menu is left. The data sets are freed then and made anew at the next entry, unlike the
    // calculators' values.
    ui::menu_run(menu, &context);
}

}  // namespace biostat
