// The table analysis results screen: the table report in counts or percentages, printing.
#include "biostat/biostat_screens.h"
#include "biostat/engine/table_report.h"
#include "biostat/percent_views.h"
#include "shell/results_hint.h"
#include "ui/grid.h"

namespace biostat {
namespace {

using shell::table_data;

void report(const report::sink& out, void* results, percent_mode mode) {
    const table_data& table = *static_cast<const table_data*>(results);
    engine::count_matrix counts = {};
    for (int r = 0; r < table.rows; ++r) {
        for (int c = 0; c < table.columns; ++c) {
            counts[r + 1][c + 1] = static_cast<float>(table.counts[ui::counts_per_column * c + r]);
        }
    }
    const char* rows[shell::table_limit];
    const char* columns[shell::table_limit];
    for (int k = 0; k < shell::table_limit; ++k) {
        rows[k] = table.row_names[k];
        columns[k] = table.column_names[k];
    }
    engine::table_report(out, counts, table.rows, table.columns, table.row_variable, table.column_variable, rows,
                         columns, table.title, 0.0, mode == row_view, mode == column_view, mode == total_view);
}

constexpr percent_view_table views = percent_views<report>();

const shell::results_screen screen{"Table Analysis", "tab.hlp", "TAB", views.views, percent_view_count,
                                   true,             true,      shell::results_hint, nullptr};

}  // namespace

void table_reports(const report::sink& out, void* data) { shell::results_report(screen, data, out); }

int table_results(void* data, const shell::catalogue_record& record) {
    return shell::results_run(screen, data, record.number);
}

}  // namespace biostat
