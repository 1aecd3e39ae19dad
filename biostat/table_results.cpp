// The table analysis results screen: the table report in counts or percentages, printing; a
// 2 x 2 table adds its estimates, as effect measures or read as a diagnostic test.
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

using store::table_data;

constexpr const char* analysis = "Table Analysis";

void report(const report::sink& out, void* results, percent_mode mode) {
    const table_data& table = *static_cast<const table_data*>(results);
    stats::count_matrix counts = {};
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            counts[r + 1][c + 1] = static_cast<float>(table.counts[store::counts_per_column * c + r]);
        }
    }
    const char* rows[store::table_limit];
    const char* columns[store::table_limit];
    for (int k = 0; k < store::table_limit; ++k) {
        rows[k] = table.row_names[k];
        columns[k] = table.column_names[k];
    }
    report::table_report(out, counts, table.rows, table.columns, table.row_variable, table.column_variable, rows,
                         columns, table.title, 0.0, mode == row_view, mode == column_view, mode == total_view);
}

// The cell of row r, column c (0-based) of the 2 x 2 table.
double cell(const table_data& table, int r, int c) { return table.counts[store::counts_per_column * c + r]; }

// The lines of a 2 x 2 table from its four cells, or why there are none.
report::estimate_text two_by_two_lines(const table_data& table,
                                       report::estimate_text (*lines)(double, double, double, double)) {
    double a = cell(table, 0, 0), b = cell(table, 0, 1), c = cell(table, 1, 0), d = cell(table, 1, 1);
    if (a < 0 || b < 0 || c < 0 || d < 0) return {report::note_line(" A count is negative: no estimates.")};
    return lines(a, b, c, d);
}

void effect_page(const report::sink& out, void* results) {
    const table_data& table = *static_cast<const table_data*>(results);
    std::string compared = report::two_by_two_compared(stored_text(table.row_names[0]), stored_text(table.row_names[1]),
                                                       stored_text(table.column_names[0]));
    estimate_page(out, analysis, table.title, compared, two_by_two_lines(table, report::effect_measure_lines));
}

void diagnostic_page(const report::sink& out, void* results) {
    const table_data& table = *static_cast<const table_data*>(results);
    std::string compared =
        report::diagnostic_compared(stored_text(table.row_names[0]), stored_text(table.column_names[0]));
    estimate_page(out, analysis, table.title, compared, two_by_two_lines(table, report::diagnostic_lines));
}

constexpr percent_view_table views = percent_views<report>();
constexpr percent_estimate_table two_by_two_views = percent_views_with<report>(
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Diagnostic test  <F8>=Report", effect_page, "e2x2.hlp"},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Effect measures  <F8>=Report", diagnostic_page, "edia.hlp"});

const ui::results_screen screen{analysis, "tab.hlp",        "TAB",  views.views, percent_view_count, true,
                                true,     ui::results_hint, nullptr};
const ui::results_screen two_by_two_screen{
    analysis, "tab.hlp", "TAB", two_by_two_views.views, two_by_two_views.count, true, true, ui::results_hint, nullptr};

// A 2 x 2 table has its estimates views besides.
const ui::results_screen& screen_of(void* data) {
    const table_data& table = *static_cast<const table_data*>(data);
    return table.rows == 2 && table.columns == 2 ? two_by_two_screen : screen;
}

}  // namespace

void table_reports(const report::sink& out, void* data) { ui::results_report(screen_of(data), data, out); }

int table_results(void* data, const store::catalogue_record& record) {
    return ui::results_run(screen_of(data), data, record.number);
}

}  // namespace biostat
