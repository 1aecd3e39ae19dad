// The proportion analysis results screen: the groups as a table of two rows, or one group
// against its hypothetical proportion; F8 the estimates of the proportions.
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/estimate_page.h"
#include "biostat/percent_views.h"
#include "report/estimate_line.h"
#include "report/table_report.h"
#include "store/widths.h"
#include "ui/grid.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

using store::proportion_data;

// The report's own file heading: the proportions are reported as a table.
constexpr const char* analysis = "Table Analysis";
const char* const row_names[] = {"With event", "Without   "};

void report(const report::sink& out, void* results, percent_mode mode) {
    const proportion_data& proportion = *static_cast<const proportion_data*>(results);
    stats::count_matrix counts = {};
    for (int g = 0; g < proportion.groups; ++g) {
        counts[1][g + 1] = static_cast<float>(proportion.counts[store::counts_per_column * g]);
        counts[2][g + 1] = static_cast<float>(proportion.counts[store::counts_per_column * g + 1]);
    }
    const char* groups[store::table_limit];
    for (int k = 0; k < store::table_limit; ++k) groups[k] = proportion.group_names[k];
    report::table_report(out, counts, 2, proportion.groups, proportion.event_name, proportion.group_variable, row_names,
                         groups, proportion.title, proportion.hypothetical_proportion, mode == row_view,
                         mode == column_view, mode == total_view);
}

void one_group_report(const report::sink& out, void* results) { report(out, results, counts_view); }

// One group against p0; two groups compared as a 2 x 2 table (group 1 as row 1, "with event" as
// column 1); three to five one proportion each.
void estimates(const report::sink& out, void* results) {
    const proportion_data& p = *static_cast<const proportion_data*>(results);
    std::vector<double> with, without;
    std::vector<std::string> names;
    for (int g = 0; g < p.groups; ++g) {
        with.push_back(p.counts[store::counts_per_column * g]);
        without.push_back(p.counts[store::counts_per_column * g + 1]);
        std::string name = stored_text(p.group_names[g]);
        names.push_back(name.empty() ? "group " + std::to_string(g + 1) : name);
    }
    std::string event = stored_text(p.event_name);
    std::string compared;
    report::estimate_text lines;
    bool negative = false;
    for (int g = 0; g < p.groups; ++g) negative = negative || with[g] < 0 || without[g] < 0;
    if (p.groups == 1) {
        compared = " Group " + names[0] + "; event: " + event + "; hypothetical proportion " +
                   report::estimate_number(p.hypothetical_proportion);
        if (!negative) lines = report::proportion_lines(with[0], with[0] + without[0], p.hypothetical_proportion);
    } else if (p.groups == 2) {
        compared = " Group 1 " + names[0] + " against group 2 " + names[1] + "; outcome: " + event;
        if (!negative) lines = report::effect_measure_lines(with[0], without[0], with[1], without[1]);
    } else {
        std::string variable = stored_text(p.group_variable);
        compared = (variable.empty() ? std::string(" Groups") : " Groups by " + variable) + "; event: " + event;
        if (!negative) lines = report::group_proportion_lines(names, with, without);
    }
    if (negative) lines = {report::note_line(" A count is negative: no estimates.")};
    estimate_page(out, analysis, p.title, compared, lines);
}

constexpr percent_estimate_table views =
    percent_views_with<report>({estimates_key_bar, estimates, "epro.hlp"}, {nullptr, nullptr, nullptr});
const ui::results_view one_group_views[] = {
    {plain_key_bar, estimates_offer, one_group_report, one_group_report, {{platform::key_f8, 1}}},
    {estimates_key_bar, nullptr, estimates, estimates, {{platform::key_f8, 0}}, "epro.hlp"},
};

const ui::results_screen groups_screen{"Proportion Analysis", "pro.hlp", "PRO", views.views, views.count, true, true,
                                       ui::results_hint,      nullptr};
const ui::results_screen one_group_screen{"Proportion Analysis", "pro.hlp", "PRO", one_group_views, 2, true, true,
                                          ui::results_hint,      nullptr};

const ui::results_screen& screen_of(const proportion_data& proportion) {
    return proportion.groups > 1 ? groups_screen : one_group_screen;
}

}  // namespace

void proportion_reports(const report::sink& out, void* data) {
    ui::results_report(screen_of(*static_cast<const proportion_data*>(data)), data, out);
}

int proportion_results(void* data, const store::catalogue_record& record) {
    return ui::results_run(screen_of(*static_cast<const proportion_data*>(data)), data, record.number);
}

}  // namespace biostat
