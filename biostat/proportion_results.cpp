// The proportion analysis results screen: the groups as a table of two rows, or one group
// against its hypothetical proportion.
#include "biostat/biostat_screens.h"
#include "biostat/engine/table_report.h"
#include "biostat/percent_views.h"
#include "shell/results_hint.h"
#include "ui/grid.h"

namespace biostat {
namespace {

using shell::proportion_data;

const char* const row_names[] = {"With event", "Without   "};

void report(const report::sink& out, void* results, percent_mode mode) {
    const proportion_data& proportion = *static_cast<const proportion_data*>(results);
    engine::count_matrix counts = {};
    for (int g = 0; g < proportion.groups; ++g) {
        counts[1][g + 1] = static_cast<float>(proportion.counts[ui::counts_per_column * g]);
        counts[2][g + 1] = static_cast<float>(proportion.counts[ui::counts_per_column * g + 1]);
    }
    const char* groups[shell::table_limit];
    for (int k = 0; k < shell::table_limit; ++k) groups[k] = proportion.group_names[k];
    engine::table_report(out, counts, 2, proportion.groups, proportion.event_name, proportion.group_variable,
                         row_names, groups, proportion.title, proportion.hypothetical_proportion, mode == row_view,
                         mode == column_view, mode == total_view);
}

void one_group_report(const report::sink& out, void* results) { report(out, results, counts_view); }

// Several groups: the four views of a table; one group: its proportion alone.
constexpr percent_view_table views = percent_views<report>();
const shell::results_view one_group_views[] = {
    {plain_key_bar, nullptr, one_group_report, one_group_report, {}},
};

const shell::results_screen groups_screen{"Proportion Analysis", "pro.hlp", "PRO", views.views, percent_view_count,
                                          true, true, shell::results_hint, nullptr};
const shell::results_screen one_group_screen{"Proportion Analysis", "pro.hlp", "PRO", one_group_views, 1,
                                             true, true, shell::results_hint, nullptr};

const shell::results_screen& screen_of(const proportion_data& proportion) {
    return proportion.groups > 1 ? groups_screen : one_group_screen;
}

}  // namespace

void proportion_reports(const report::sink& out, void* data) {
    shell::results_report(screen_of(*static_cast<const proportion_data*>(data)), data, out);
}

int proportion_results(void* data, const shell::catalogue_record& record) {
    return shell::results_run(screen_of(*static_cast<const proportion_data*>(data)), data, record.number);
}

}  // namespace biostat
