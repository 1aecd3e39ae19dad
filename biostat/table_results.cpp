// The table analysis results screen: the table report in counts or percentages, printing.
#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/results_keys.h"
#include "biostat/engine/table_report.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace biostat {
namespace {

shell::table_data& t = table_set;

void report(const display_flags& flags) {
    engine::count_matrix counts = {};
    for (int r = 0; r < t.rows; ++r) {
        for (int c = 0; c < t.columns; ++c) counts[r + 1][c + 1] = static_cast<float>(t.counts[ui::counts_per_column * c + r]);
    }
    const char* rows[5];
    const char* columns[5];
    for (int k = 0; k < 5; ++k) {
        rows[k] = t.row_names[k];
        columns[k] = t.column_names[k];
    }
    engine::table_report(counts, t.rows, t.columns, t.row_variable, t.column_variable, rows, columns, t.title,
                         0.0, flags.row_percent, flags.column_percent, flags.total_percent);
}

void draw(const display_flags& flags) {
    ui::key_bar(percent_key_bar(flags), "Table Analysis");
    ui::cursor_to(2, 0);
    report(flags);
}

bool percentages() { return true; }

const results_screen screen{"tab.hlp", "TAB", draw, report, true, percentages};

}  // namespace

int table_results(int number) {
    return results_run(screen, number);
}

}  // namespace biostat
