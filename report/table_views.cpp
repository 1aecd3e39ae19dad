// The table analysis views: the table report in counts or percentages, and a 2 x 2 table's
// estimates as effect measures or read as a diagnostic test.
#include "report/biostat_views.h"
#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/table_report.h"

namespace report {
namespace {

constexpr const char* analysis = "Table Analysis";

// The cell of row r, column c (0-based) of the 2 x 2 table.
double cell(const store::table_data& table, int r, int c) { return table.counts[store::counts_per_column * c + r]; }

// The lines of a 2 x 2 table from its four cells, or why there are none.
estimate_text two_by_two_lines(const store::table_data& table, estimate_text (*lines)(double, double, double, double)) {
    // Counts are stored column by column, so b is read from index counts_per_column and c from
    // index 1. The four are passed on in reading order: a and b from the first row, c and d from
    // the second.
    double a = cell(table, 0, 0), b = cell(table, 0, 1), c = cell(table, 1, 0), d = cell(table, 1, 1);
    // A negative count yields a single note in place of the estimates, and the lines function is
    // not called.
    if (a < 0 || b < 0 || c < 0 || d < 0) return {note_line(" A count is negative: no estimates.")};
    return lines(a, b, c, d);
}

bool two_by_two(const store::table_data& table) { return table.rows == 2 && table.columns == 2; }

}  // namespace

// Turns the stored table, which counts from 0 by column, into a matrix that counts from 1 by row:
// the stored cell at row 0, column 1 becomes counts[1][2]. Row 0 and column 0 of the matrix stay
// zero.
void table_view(const sink& out, const store::table_data& table, table_mode mode) {
    stats::count_matrix counts = {};
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.columns; ++c)
            counts[r + 1][c + 1] = static_cast<float>(table.counts[store::counts_per_column * c + r]);
    // These hold pointers into the table, not copies of the names, so the table must stay in place
    // during the call. Every slot is filled, even those past the table's own rows and columns.
    const char* rows[store::table_limit];
    const char* columns[store::table_limit];
    for (int k = 0; k < store::table_limit; ++k) {
        rows[k] = table.row_names[k];
        columns[k] = table.column_names[k];
    }
    // The mode has one value, so at most one of the three flags is true, as table_report requires;
    // with none true the table shows counts.
    table_report(out, counts, table.rows, table.columns, table.row_variable, table.column_variable, rows, columns,
                 table.title, 0.0, mode == table_mode::row_percent, mode == table_mode::column_percent,
                 mode == table_mode::total_percent);
}

// Reads the first two rows and columns without testing the shape, so callers must pass a 2 x 2
// table, as table_reports ensures. The same holds for the diagnostic page.
void table_effect_page(const sink& out, const store::table_data& table) {
    std::string compared = two_by_two_compared(stored_text(table.row_names[0]), stored_text(table.row_names[1]),
                                               stored_text(table.column_names[0]));
    estimate_page(out, analysis, table.title, compared, two_by_two_lines(table, effect_measure_lines));
}

void table_diagnostic_page(const sink& out, const store::table_data& table) {
    std::string compared = diagnostic_compared(stored_text(table.row_names[0]), stored_text(table.column_names[0]));
    estimate_page(out, analysis, table.title, compared, two_by_two_lines(table, diagnostic_lines));
}

void table_reports(const sink& out, const store::table_data& table) {
    stats::count_matrix counts = {};
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.columns; ++c)
            counts[r + 1][c + 1] = static_cast<float>(table.counts[store::counts_per_column * c + r]);
    const char* rows[store::table_limit];
    const char* columns[store::table_limit];
    for (int k = 0; k < store::table_limit; ++k) {
        rows[k] = table.row_names[k];
        columns[k] = table.column_names[k];
    }
    table_report_in_full(out, counts, table.rows, table.columns, table.row_variable, table.column_variable, rows,
                         columns, table.title);
    // Larger tables end here, as the effect and diagnostic pages rest on exactly four cells.
    if (!two_by_two(table)) return;
    table_effect_page(out, table);
    table_diagnostic_page(out, table);
}

}  // namespace report
