// The proportion analysis views: the groups as a table of two rows (with and without the event),
// or one group against its hypothetical proportion; the estimates of the proportions.
#include <vector>

#include "report/biostat_views.h"
#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/table_report.h"

namespace report {
namespace {

// The report's own file heading: the proportions are reported as a table.
constexpr const char* analysis = "Table Analysis";
const char* const row_names[] = {"With event", "Without   "};

}  // namespace

void proportion_view(const sink& out, const store::proportion_data& proportion, table_mode mode) {
    stats::count_matrix counts = {};
    for (int g = 0; g < proportion.groups; ++g) {
        counts[1][g + 1] = static_cast<float>(proportion.counts[store::counts_per_column * g]);
        counts[2][g + 1] = static_cast<float>(proportion.counts[store::counts_per_column * g + 1]);
    }
    const char* groups[store::table_limit];
    for (int k = 0; k < store::table_limit; ++k) groups[k] = proportion.group_names[k];
    table_report(out, counts, 2, proportion.groups, proportion.event_name, proportion.group_variable, row_names, groups,
                 proportion.title, proportion.hypothetical_proportion, mode == table_mode::row_percent,
                 mode == table_mode::column_percent, mode == table_mode::total_percent);
}

// One group against p0; two groups compared as a 2 x 2 table (group 1 as row 1, "with event" as
// column 1); three to five one proportion each.
void proportion_estimates(const sink& out, const store::proportion_data& p) {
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
    estimate_text lines;
    bool negative = false;
    for (int g = 0; g < p.groups; ++g) negative = negative || with[g] < 0 || without[g] < 0;
    if (p.groups == 1) {
        compared = " Group " + names[0] + "; event: " + event + "; hypothetical proportion " +
                   estimate_number(p.hypothetical_proportion);
        if (!negative) lines = proportion_lines(with[0], with[0] + without[0], p.hypothetical_proportion);
    } else if (p.groups == 2) {
        compared = " Group 1 " + names[0] + " against group 2 " + names[1] + "; outcome: " + event;
        if (!negative) lines = effect_measure_lines(with[0], without[0], with[1], without[1], names[0], names[1]);
    } else {
        std::string variable = stored_text(p.group_variable);
        compared = (variable.empty() ? std::string(" Groups") : " Groups by " + variable) + "; event: " + event;
        if (!negative) lines = group_proportion_lines(names, with, without);
    }
    if (negative) lines = {note_line(" A count is negative: no estimates.")};
    estimate_page(out, analysis, p.title, compared, lines);
}

void proportion_reports(const sink& out, const store::proportion_data& proportion) {
    int modes = proportion.groups > 1 ? table_mode_count : 1;
    for (int m = 0; m < modes; ++m) proportion_view(out, proportion, static_cast<table_mode>(m));
    proportion_estimates(out, proportion);
}

}  // namespace report
