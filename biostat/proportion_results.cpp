// The proportion analysis results screen: the groups as a table of two rows, or one group
// against its hypothetical proportion; F8 the estimates of the proportions.
#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "report/biostat_views.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

using store::proportion_data;

// Chooses between two results screens for a data set and runs the chosen one. Several groups get a
// table with percentage views, a single group gets a view of counts and one of estimates. The data
// set itself is passed through ui::results_run as the untyped results pointer, and the view
// functions cast it back and read it as const.
const proportion_data& proportion_of(void* results) { return *static_cast<const proportion_data*>(results); }

// The cast carries the number over unchanged, so percent_mode and report::table_mode must list
// their modes with the same values.
void report(const report::sink& out, void* results, percent_mode mode) {
    report::proportion_view(out, proportion_of(results), static_cast<report::table_mode>(mode));
}

void one_group_report(const report::sink& out, void* results) { report(out, results, counts_view); }

void estimates(const report::sink& out, void* results) { report::proportion_estimates(out, proportion_of(results)); }

constexpr percent_estimate_table views =
    percent_views_with<report>({estimates_key_bar, estimates, "epro.hlp"}, {nullptr, nullptr, nullptr});
// The numbers beside the keys are places in this array: F8 leads from view 0 to view 1 and back.
// Reordering the rows means changing them.
const ui::results_view one_group_views[] = {
    {plain_key_bar, estimates_offer, one_group_report, one_group_report, {{platform::key_f8, 1}}},
    {estimates_key_bar, nullptr, estimates, estimates, {{platform::key_f8, 0}}, "epro.hlp"},
};

const ui::results_screen groups_screen{"Proportion Analysis", "pro.hlp", "PRO", views.views, views.count, true, true,
                                       ui::results_hint,      nullptr};
// The 2 is the length of one_group_views and has to follow it.
const ui::results_screen one_group_screen{"Proportion Analysis", "pro.hlp", "PRO", one_group_views, 2, true, true,
                                          ui::results_hint,      nullptr};

// Anything up to 1 takes the one-group screen, 2 and above the table. Both screens are namespace
// constants, so the reference stays valid after the return.
const ui::results_screen& screen_of(const proportion_data& proportion) {
    return proportion.groups > 1 ? groups_screen : one_group_screen;
}

}  // namespace

ui::results_outcome proportion_results(void* data, const store::catalogue_record& record) {
    return ui::results_run(screen_of(*static_cast<const proportion_data*>(data)), data, record.number);
}

}  // namespace biostat
