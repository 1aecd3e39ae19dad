// table_report: the heading, the table in its display mode and then the statistics or the message.
#include "biostat/engine/table_report.h"

#include <cmath>
#include <string>

#include "shell/report_stream.h"

namespace engine {
namespace {

// Prints a table and then either its statistics or the reason they are refused. table_report sums
// the margins once, so printed totals, percentages and the checks for zero rest on the same
// figures. A single column takes its own short path to proportion_statistics. Wider tables go
// through general_table, which prints the whole table even when a total is zero and reports that
// back, so the user sees the counts above the message. The fixed widths of header, rules, rows and
// total line must stay in step.
constexpr char vertical = '\xB3';
constexpr char cross = '\xC5';
// Longer than the widest piece cut from it, 11 characters. The precision in %11.11s shortens it,
// but a string that was too short would be padded with blanks and leave gaps.
const std::string rule(17, '\xC4');

using shell::report_printf;
using shell::report_write;

// A zero whole gives 0, so an empty row or column can still be printed as 0% before the statistics
// are refused.
double percent(double part, double whole) { return whole != 0 ? 100.0 * part / whole : 0.0; }

// A rule under the header or above the total line: the corner, one piece per column and, when
// there is a total column, its piece.
void rule_line(int columns, bool total_column) {
    report_printf("%10.10s%c", rule.c_str(), cross);
    // Eleven characters match a cell of 2 + 5 + 4 in the rows below. The last column takes 10 and
    // then the cross, which falls in line with the vertical bar.
    for (int j = 1; j < columns; ++j) report_printf("%11.11s", rule.c_str());
    if (total_column) {
        report_printf("%10.10s%c%10.10s", rule.c_str(), cross, rule.c_str());
    } else {
        report_printf("%10.10s%c", rule.c_str(), cross);
    }
    report_write("\n");
}

void heading(const char* title) {
    if (!shell::report_on_screen()) report_write("\n\nTable Analysis\n\n");
    shell::report_date_line();
    report_printf("\n%s", title);
}

// With one column the row totals equal the cells, so each percentage is a share of the grand
// total: counts of 30 and 10 give 75% and 25%.
void single_column(const count_matrix t, int rows, const char* row_variable, const char* const row_names[],
                   const char* column_name, const table_margins& m) {
    report_printf("\nEvent of interest: %-10s", row_variable);
    report_write("\n\n");
    report_printf("          %c", vertical);
    report_printf("%10s%c PERCENT\n", column_name, vertical);
    rule_line(1, true);
    for (int i = 1; i <= rows; ++i) {
        report_printf("%-10s%c", row_names[i - 1], vertical);
        report_printf("  %5.0f   %c", t[i][1], vertical);
        report_printf("  %5.0f%%\n", percent(m.row[i], m.total));
    }
    rule_line(1, true);
    report_printf("TOTAL     %c", vertical);
    report_printf("  %5.0f   %c  %5.0f%%\n", m.column[1], vertical, percent(m.column[1], m.total));
}

enum class display { counts, row, column, total };

// Writes the table of two or more columns; false when a row or column total is zero.
bool general_table(const count_matrix t, int rows, int columns, const char* row_variable,
                   const char* column_variable, const char* const row_names[], const char* const column_names[],
                   const table_margins& m, display mode) {
    bool permitted = true;
    report_printf("\nRow variable: %-10s", row_variable);
    report_printf("   Column variable: %-10s", column_variable);
    report_write("\n\n");
    switch (mode) {
        case display::row: report_printf("ROW %%     %c", vertical); break;
        case display::column: report_printf("COLUMN %%  %c", vertical); break;
        case display::total: report_printf("OVERALL %% %c", vertical); break;
        case display::counts: report_printf("          %c", vertical); break;
    }
    for (int j = 1; j < columns; ++j) report_printf("%10s ", column_names[j - 1]);
    // Shares of different columns have no common base across a row, so this mode has no TOTAL
    // column. total_column tells rule_line the same.
    if (mode == display::column) {
        report_printf("%10s%c\n", column_names[columns - 1], vertical);
    } else {
        report_printf("%10s%c  TOTAL\n", column_names[columns - 1], vertical);
    }
    bool total_column = mode != display::column;
    rule_line(columns, total_column);

    for (int i = 1; i <= rows; ++i) {
        report_printf("%-10s%c", row_names[i - 1], vertical);
        for (int j = 1; j <= columns; ++j) {
            double n = t[i][j];
            double shown = 0;
            // A cell of 20 with row total 50, column total 80 and N = 200 shows as 40%, 25% or
            // 10%.
            switch (mode) {
                case display::counts: shown = n; break;
                case display::row: shown = percent(n, m.row[i]); break;
                case display::column: shown = percent(n, m.column[j]); break;
                case display::total: shown = percent(n, m.total); break;
            }
            if (mode == display::counts) {
                // The format without %c leaves the extra argument unused, which printf formatting
                // permits. Only the last column ends in a bar.
                report_printf(j < columns ? "  %5.0f    " : "  %5.0f   %c", shown, vertical);
            } else {
                report_printf(j < columns ? "  %5.0f%%   " : "  %5.0f%%  %c", shown, vertical);
            }
        }
        switch (mode) {
            case display::counts: report_printf("  %5.0f\n", m.row[i]); break;
            case display::row: report_printf("  %5.0f%%\n", percent(m.row[i], m.row[i])); break;
            case display::column: report_write("\n"); break;
            case display::total: report_printf("  %5.0f%%\n", percent(m.row[i], m.total)); break;
        }
        if (m.row[i] == 0) permitted = false;
    }

    rule_line(columns, total_column);
    if (mode != display::row) report_printf("TOTAL     %c", vertical);
    for (int j = 1; j < columns; ++j) {
        switch (mode) {
            case display::counts: report_printf("  %5.0f    ", m.column[j]); break;
            case display::row: report_write(" "); break;
            case display::column: report_printf("  %5.0f%%   ", percent(m.column[j], m.column[j])); break;
            case display::total: report_printf("  %5.0f%%   ", percent(m.column[j], m.total)); break;
        }
    }
    double last = m.column[columns];
    switch (mode) {
        case display::counts: report_printf("  %5.0f   %c  %5.0f\n", last, vertical, m.total); break;
        case display::row: report_write("\n"); break;
        case display::column: report_printf("  %5.0f%%  %c\n", percent(last, last), vertical); break;
        case display::total:
            report_printf("  %5.0f%%  %c  %5.0f%%\n", percent(last, m.total), vertical, percent(m.total, m.total));
            break;
    }
    for (int j = 1; j <= columns; ++j) {
        if (m.column[j] == 0) permitted = false;
    }
    return permitted;
}

// Counts come from entry screens that refuse negative numbers; one that is negative anyway (or
// not a number at all) stops the statistics rather than feeding them nonsense.
bool counts_sound(const count_matrix t, int rows, int columns) {
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            // Comparisons of NaN with >= are false, so the negated test catches it too. Positive
            // infinity passes >= 0 and needs isinf.
            if (!(t[i][j] >= 0) || std::isinf(t[i][j])) return false;
        }
    }
    return true;
}

}  // namespace

// Indices run from 1 and may reach 5, the last slot of the margins. Single precision holds
// whole-number sums exactly up to 16777216, so the later comparisons of totals with 0 are exact
// for such counts.
table_margins margins_of(const count_matrix t, int rows, int columns) {
    table_margins m;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            m.row[i] += t[i][j];
            m.column[j] += t[i][j];
        }
        m.total += m.row[i];
    }
    return m;
}

void table_report(const count_matrix t, int rows, int columns, const char* row_variable,
                  const char* column_variable, const char* const row_names[], const char* const column_names[],
                  const char* title, double p0, bool row_percent, bool column_percent, bool total_percent) {
    // Larger sizes would index past the 6 x 6 array and the margins. Nothing is printed then.
    if (rows < 1 || rows > 5 || columns < 1 || columns > 5) return;
    table_margins m = margins_of(t, rows, columns);
    heading(title);
    if (columns == 1) {
        single_column(t, rows, row_variable, row_names, column_names[0], m);
        // Row 1 holds the successes and row 2 the rest, so 30 and 10 give p = 0.75. With one row
        // the rest is 0 and a positive count gives p = 1. The counts are checked inside the call.
        proportion_statistics(t[1][1], rows >= 2 ? t[2][1] : 0.0f, p0);
        return;
    }
    // Row percentages win over column and overall ones if several flags are set.
    display mode = row_percent      ? display::row
                   : column_percent ? display::column
                   : total_percent  ? display::total
                                    : display::counts;
    bool permitted =
        general_table(t, rows, columns, row_variable, column_variable, row_names, column_names, m, mode);
    // This test goes first because counts of -3 and 3 add up to zero and would otherwise be
    // reported as an empty row or column.
    if (!counts_sound(t, rows, columns)) {
        report_write("\n\n");
        report_write(" A count is negative!\n No statistics can be calculated.\n");
    } else if (!permitted) {
        report_write("\n\n");
        report_write(" A row or a column total equals zero!\n No statistics can be calculated.\n");
    } else if (rows < 2) {
        report_write("\n\n");
        report_write(" The table has only one row!\n No statistics can be calculated.\n");
    } else {
        // Reached only with at least two rows and two columns and no zero margin, so the degrees
        // of freedom are at least 1.
        table_statistics(t, rows, columns, m);
    }
}

}  // namespace engine
