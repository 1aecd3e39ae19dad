// The printed estimates views, from the estimate lines of the engine on the stored data sets.
#include "cli/estimate_reports.h"

#include <string>
#include <vector>

#include "biostat/engine/estimate_line.h"
#include "biostat/engine/estimate_lines.h"
#include "shell/mean_data.h"
#include "shell/proportion_data.h"
#include "shell/regression_data.h"
#include "shell/table_data.h"
#include "ui/field.h"

namespace cli {
namespace {

// A stored name or title without its padding blanks.
std::string name_of(const char* field) {
    std::string name = field;
    // "AB   " has its last non-blank at index 1 and is cut to 2 characters. For an all-blank field
    // the search gives npos, and npos + 1 wraps to 0, so the result is empty.
    name.resize(name.find_last_not_of(' ') + 1);
    return name;
}

// Every view of this file goes through here, so heading, date, title, compared text and column
// heading keep one order. The caller only chooses the texts and the estimate lines.
void estimates_view(const report::sink& out, const char* analysis, const char* title, const std::string& compared,
                    const engine::estimate_text& lines) {
    report::heading(out, analysis);
    report::date_line(out);
    report::format(out, "\n%s\n%s\n%s\n", name_of(title).c_str(), compared.c_str(), engine::estimate_heading().c_str());
    for (const std::string& line : lines) report::format(out, "%s\n", line.c_str());
}

// The values present in column column of a points table, in row order.
std::vector<double> values_of(const double* points, int column) {
    std::vector<double> values;
    for (int row = 0; row < ui::points_per_column; ++row) {
        // The table is stored column after column: row 2 of column 1 is at points_per_column + 2.
        double v = points[ui::points_per_column * column + row];
        // Missing values are dropped and the rest close up, so an index in the result is no longer
        // the row number once a value is missing.
        if (!ui::is_missing(v)) values.push_back(v);
    }
    return values;
}

}  // namespace

void table_estimates(const report::sink& out, void* data) {
    const shell::table_data& t = *static_cast<const shell::table_data*>(data);
    // Any other size prints nothing at all, not even a heading.
    if (t.rows != 2 || t.columns != 2) return;
    // Counts lie column after column too, so the row is the inner index. They become double here,
    // as the engine's functions are handed doubles.
    auto cell = [&t](int row, int column) { return static_cast<double>(t.counts[ui::counts_per_column * column + row]); };
    // Read along the rows: a and b are row 1, c and d row 2. Exchanging b and c would turn the
    // table on its side and change the estimates.
    double a = cell(0, 0), b = cell(0, 1), c = cell(1, 0), d = cell(1, 1);
    // The second column's name is not needed, since both comparisons are worded by the first
    // column.
    std::string row1 = name_of(t.row_names[0]), row2 = name_of(t.row_names[1]), column1 = name_of(t.column_names[0]);
    estimates_view(out, "Table Analysis", t.title, engine::two_by_two_compared(row1, row2, column1),
                   engine::effect_measure_lines(a, b, c, d));
    estimates_view(out, "Table Analysis", t.title, engine::diagnostic_compared(row1, column1),
                   engine::diagnostic_lines(a, b, c, d));
}

void proportion_estimates(const report::sink& out, void* data) {
    const shell::proportion_data& p = *static_cast<const shell::proportion_data*>(data);
    std::vector<std::string> names;
    std::vector<double> with, without;
    for (int g = 0; g < p.groups; ++g) {
        names.push_back(name_of(p.group_names[g]));
        // Each group is a column of counts, with the event in its first cell and without it in the
        // second.
        with.push_back(p.counts[ui::counts_per_column * g]);
        without.push_back(p.counts[ui::counts_per_column * g + 1]);
    }
    std::string event = name_of(p.event_name);
    // One group is estimated from its events and its total: 12 with and 28 without are passed as
    // 12 of 40.
    if (p.groups == 1) {
        estimates_view(out, "Table Analysis", p.title, " Group " + names[0] + "; outcome: " + event,
                       engine::proportion_lines(with[0], with[0] + without[0], p.hypothetical_proportion));
    } else if (p.groups == 2) {
        // The order is that of a, b, c, d in table_estimates, a group here taking the place of a
        // table row.
        estimates_view(out, "Table Analysis", p.title, engine::two_by_two_compared(names[0], names[1], event),
                       engine::effect_measure_lines(with[0], without[0], with[1], without[1]));
    } else {
        // Any other number of groups gets a line for the groups instead of a comparison of two.
        estimates_view(out, "Table Analysis", p.title,
                       engine::note_line(" Groups of " + name_of(p.group_variable) + "; outcome: " + event),
                       engine::group_proportion_lines(names, with, without));
    }
}

void mean_estimates(const report::sink& out, void* data) {
    const shell::mean_data& m = *static_cast<const shell::mean_data*>(data);
    std::vector<double> x = values_of(m.values, 0);
    std::string name1 = name_of(m.group_names[0]);
    if (m.groups == 1) {
        // The flag tells the engine whether a hypothetical mean was given; when it is false the
        // value passed along is just the missing mark.
        bool has_mu0 = !ui::is_missing(m.hypothetical_mean);
        estimates_view(out, "Mean Analysis", m.title, engine::note_line(" Group " + name1),
                       engine::one_mean_lines(x, has_mu0, m.hypothetical_mean));
        return;
    }
    std::vector<double> y = values_of(m.values, 1);
    std::string name2 = name_of(m.group_names[1]);
    // The two lists are matched by position, though values_of closed up each column separately.
    // The pairs therefore hold only if both columns are missing in the same rows; values_from in
    // mean_csv.cpp refuses a half pair for this reason.
    if (m.paired == 1) {
        estimates_view(out, "Mean Analysis", m.title, engine::note_line(" Pairs: " + name1 + " minus " + name2),
                       engine::paired_mean_lines(x, y));
    } else {
        estimates_view(out, "Mean Analysis", m.title,
                       engine::note_line(" Group 1 " + name1 + " against group 2 " + name2),
                       engine::two_mean_lines(name1, name2, x, y));
    }
}

void regression_estimates(const report::sink& out, void* data) {
    const shell::regression_data& r = *static_cast<const shell::regression_data*>(data);
    std::vector<double> x, y;
    for (int row = 0; row < ui::points_per_column; ++row) {
        // The first column holds X and the second Y, while the heading below names Y first.
        double vx = r.points[row], vy = r.points[ui::points_per_column + row];
        // A point is dropped whole if either half is missing, which keeps x[i] and y[i] from the
        // same row. Calling values_of on each column would lose that match.
        if (ui::is_missing(vx) || ui::is_missing(vy)) continue;
        x.push_back(vx);
        y.push_back(vy);
    }
    estimates_view(out, "Regression Analysis", r.title,
                   engine::note_line(" Y " + name_of(r.y_name) + " on X " + name_of(r.x_name)),
                   engine::regression_lines(x, y));
}

}  // namespace cli
