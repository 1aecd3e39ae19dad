// table_report: the heading, the table in its display mode and then the statistics or the message.
#include "report/table_report.h"

#include <cmath>
#include <string>

#include "platform/glyphs.h"

namespace report {
namespace {

// Longer than any piece drawn from it: rule_line cuts pieces of 10 or 11 characters with the
// precision in its formats. A wider piece than 17 would be padded with blanks instead.
const std::string rule(17, static_cast<char>(glyph::box_horizontal));

// A zero whole gives 0 instead of a division by zero, so a table with an empty row or column can
// still be written in full before the statistics are refused.
double percent(double part, double whole) { return whole != 0 ? 100.0 * part / whole : 0.0; }

// A rule under the header or above the total line: the corner, one piece per column and, when
// there is a total column, its piece.
void rule_line(const report::sink& out, int columns, bool total_column) {
    report::format(out, "%10.10s%c", rule.c_str(), glyph::box_cross);
    // A column takes 11 characters. The last one is drawn as 10 and the crossing, which stands
    // under the vertical bar that closes the cells; the widths here and in the cell formats must
    // change together.
    for (int j = 1; j < columns; ++j) report::format(out, "%11.11s", rule.c_str());
    if (total_column) {
        report::format(out, "%10.10s%c%10.10s", rule.c_str(), glyph::box_cross, rule.c_str());
    } else {
        report::format(out, "%10.10s%c", rule.c_str(), glyph::box_cross);
    }
    report::put(out, "\n");
}

// Leaves the title's line open: single_column and variables_line both begin with the line end that
// closes it.
void report_heading(const report::sink& out, const char* title) {
    report::heading(out, "Table Analysis");
    report::date_line(out);
    report::format(out, "\n%s", title);
}

// The table of a single column, each count with its share of the total: 30 and 10 give 75% and
// 25%. Counts and margins are indexed from 1, the names from 0.
void single_column(const report::sink& out, const stats::count_matrix t, int rows, const char* row_variable,
                   const char* const row_names[], const char* column_name, const stats::table_margins& m) {
    report::format(out, "\nEvent of interest: %-10s", row_variable);
    report::put(out, "\n\n");
    report::format(out, "          %c", glyph::box_vertical);
    report::format(out, "%10s%c PERCENT\n", column_name, glyph::box_vertical);
    rule_line(out, 1, true);
    for (int i = 1; i <= rows; ++i) {
        report::format(out, "%-10s%c", row_names[i - 1], glyph::box_vertical);
        report::format(out, "  %5.0f   %c", t[i][1], glyph::box_vertical);
        // With one column a row's total is its count, so m.row[i] serves as the part here.
        report::format(out, "  %5.0f%%\n", percent(m.row[i], m.total));
    }
    rule_line(out, 1, true);
    report::format(out, "TOTAL     %c", glyph::box_vertical);
    report::format(out, "  %5.0f   %c  %5.0f%%\n", m.column[1], glyph::box_vertical, percent(m.column[1], m.total));
}

// What the cells of general_table show. Column percentages go without the TOTAL column, and row
// percentages without figures in the total line.
enum class display { counts, row, column, total };

void variables_line(const report::sink& out, const char* row_variable, const char* column_variable) {
    report::format(out, "\nRow variable: %-10s", row_variable);
    report::format(out, "   Column variable: %-10s", column_variable);
    report::put(out, "\n\n");
}

// Counts and their totals stand right-aligned in seven places ("  %5.0f" for the five digits a
// count cell takes): a total of six or seven digits takes the blanks before it, the line keeps
// its width.

// Writes the table of two or more columns (under the line of the variables' names); false when a
// row or column total is zero.
bool general_table(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                   const char* const row_names[], const char* const column_names[], const stats::table_margins& m,
                   display mode) {
    // Becomes false at the first zero total but does not stop the writing: the reader gets the
    // whole table, and the caller decides about the statistics.
    bool permitted = true;
    switch (mode) {
    case display::row: report::format(out, "ROW %%     %c", glyph::box_vertical); break;
    case display::column: report::format(out, "COLUMN %%  %c", glyph::box_vertical); break;
    case display::total: report::format(out, "OVERALL %% %c", glyph::box_vertical); break;
    case display::counts: report::format(out, "          %c", glyph::box_vertical); break;
    }
    // The last column is written apart from the others, because the vertical bar follows it
    // instead of a blank.
    for (int j = 1; j < columns; ++j) report::format(out, "%10s ", column_names[j - 1]);
    if (mode == display::column) {
        report::format(out, "%10s%c\n", column_names[columns - 1], glyph::box_vertical);
    } else {
        report::format(out, "%10s%c  TOTAL\n", column_names[columns - 1], glyph::box_vertical);
    }
    bool total_column = mode != display::column;
    rule_line(out, columns, total_column);

    for (int i = 1; i <= rows; ++i) {
        report::format(out, "%-10s%c", row_names[i - 1], glyph::box_vertical);
        for (int j = 1; j <= columns; ++j) {
            double n = t[i][j];
            // Mode chooses the divisor. In a table with rows 10, 20 and 30, 40 the first cell
            // shows 10 as a count, 33% of its row, 25% of its column and 10% of the total.
            double shown = 0;
            switch (mode) {
            case display::counts: shown = n; break;
            case display::row: shown = percent(n, m.row[i]); break;
            case display::column: shown = percent(n, m.column[j]); break;
            case display::total: shown = percent(n, m.total); break;
            }
            if (mode == display::counts) {
                // The format for the inner columns has no %c, so the bar passed along is ignored
                // there, as printf ignores surplus arguments. Both formats fill 11 characters.
                report::format(out, j < columns ? "%7.0f    " : "%7.0f   %c", shown, glyph::box_vertical);
            } else {
                report::format(out, j < columns ? "  %5.0f%%   " : "  %5.0f%%  %c", shown, glyph::box_vertical);
            }
        }
        switch (mode) {
        case display::counts: report::format(out, "%7.0f\n", m.row[i]); break;
        // A row's share of itself is 100%, or 0% when the row is empty, since percent guards the
        // division.
        case display::row: report::format(out, "  %5.0f%%\n", percent(m.row[i], m.row[i])); break;
        case display::column: report::put(out, "\n"); break;
        case display::total: report::format(out, "  %5.0f%%\n", percent(m.row[i], m.total)); break;
        }
        if (m.row[i] == 0) permitted = false;
    }

    rule_line(out, columns, total_column);
    // In row mode the total line has no label and no figures, only blanks and the line end, yet
    // the line is still written.
    if (mode != display::row) report::format(out, "TOTAL     %c", glyph::box_vertical);
    for (int j = 1; j < columns; ++j) {
        switch (mode) {
        case display::counts: report::format(out, "%7.0f    ", m.column[j]); break;
        case display::row: report::put(out, " "); break;
        case display::column: report::format(out, "  %5.0f%%   ", percent(m.column[j], m.column[j])); break;
        case display::total: report::format(out, "  %5.0f%%   ", percent(m.column[j], m.total)); break;
        }
    }
    double last = m.column[columns];
    switch (mode) {
    case display::counts: report::format(out, "%7.0f   %c%7.0f\n", last, glyph::box_vertical, m.total); break;
    case display::row: report::put(out, "\n"); break;
    case display::column: report::format(out, "  %5.0f%%  %c\n", percent(last, last), glyph::box_vertical); break;
    case display::total:
        report::format(out, "  %5.0f%%  %c  %5.0f%%\n", percent(last, m.total), glyph::box_vertical,
                       percent(m.total, m.total));
        break;
    }
    // The column totals are tested apart from the output, so the answer is the same in every mode.
    for (int j = 1; j <= columns; ++j) {
        if (m.column[j] == 0) permitted = false;
    }
    return permitted;
}

// Counts come from entry screens that refuse negative numbers; one that is negative anyway (or
// not a number at all) stops the statistics rather than feeding them nonsense.
bool counts_sound(const stats::count_matrix t, int rows, int columns) {
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            // Written as a negated comparison because any comparison with NaN is false: t[i][j] <
            // 0 would let NaN pass. Positive infinity does satisfy >= 0 and needs the second test.
            if (!(t[i][j] >= 0) || std::isinf(t[i][j])) return false;
        }
    }
    return true;
}

// The statistics of a table already written, or why there are none.
void statistics_or_why(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                       const stats::table_margins& m, bool permitted) {
    // The order decides which reason is given. A row of 5 and -5 has the total 0, but it is
    // reported for its negative count, not for its zero total; the single row comes last.
    if (!counts_sound(t, rows, columns)) {
        report::put(out, "\n\n");
        report::put(out, " A count is negative!\n No statistics can be calculated.\n");
    } else if (!permitted) {
        report::put(out, "\n\n");
        report::put(out, " A row or a column total equals zero!\n No statistics can be calculated.\n");
    } else if (rows < 2) {
        report::put(out, "\n\n");
        report::put(out, " The table has only one row!\n No statistics can be calculated.\n");
    } else {
        table_statistics(out, t, rows, columns, m);
    }
}

}  // namespace

void table_report(const report::sink& out, const stats::count_matrix t, int rows, int columns, const char* row_variable,
                  const char* column_variable, const char* const row_names[], const char* const column_names[],
                  const char* title, double p0, bool row_percent, bool column_percent, bool total_percent) {
    // Sizes outside 1 to 5 write nothing at all, not even the heading.
    if (rows < 1 || rows > 5 || columns < 1 || columns > 5) return;
    stats::table_margins m = stats::margins_of(t, rows, columns);
    report_heading(out, title);
    if (columns == 1) {
        single_column(out, t, rows, row_variable, row_names, column_names[0], m);
        // One column is analysed as a proportion against p0, and the percent flags play no part.
        // With a single row the second count is passed as 0 without reading t[2][1]; rows after
        // the second are shown in the table but not passed on.
        proportion_statistics(out, t[1][1], rows >= 2 ? t[2][1] : 0.0f, p0);
        return;
    }
    // If several flags are set, the first in this order wins: row, column, total. With none set
    // the table shows counts.
    display mode = row_percent      ? display::row
                   : column_percent ? display::column
                   : total_percent  ? display::total
                                    : display::counts;
    variables_line(out, row_variable, column_variable);
    bool permitted = general_table(out, t, rows, columns, row_names, column_names, m, mode);
    // The statistics get the counts and margins themselves, so the display mode does not affect
    // them.
    statistics_or_why(out, t, rows, columns, m, permitted);
}

void counts_table(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                  const char* const row_names[], const char* const column_names[]) {
    // Needs two columns, unlike table_report, which has a layout of its own for one. The answer of
    // general_table about zero totals is dropped, as no statistics follow here.
    if (rows < 1 || rows > 5 || columns < 2 || columns > 5) return;
    general_table(out, t, rows, columns, row_names, column_names, stats::margins_of(t, rows, columns), display::counts);
}

void table_report_in_full(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                          const char* row_variable, const char* column_variable, const char* const row_names[],
                          const char* const column_names[], const char* title) {
    if (rows < 1 || rows > 5 || columns < 2 || columns > 5) return;
    stats::table_margins m = stats::margins_of(t, rows, columns);
    report_heading(out, title);
    variables_line(out, row_variable, column_variable);
    bool permitted = true;
    for (display mode : {display::counts, display::row, display::column}) {
        // Each table ends its own last line, so this adds one blank line between two tables and
        // none before the first.
        if (mode != display::counts) report::put(out, "\n");
        // The call must stand to the left of &&. With permitted first, a zero total found in the
        // counts table would short-circuit the expression and the percent tables would not be
        // written.
        permitted = general_table(out, t, rows, columns, row_names, column_names, m, mode) && permitted;
    }
    // Comes once, after the three tables, and is refused if any of them reported a zero total.
    statistics_or_why(out, t, rows, columns, m, permitted);
}

}  // namespace report
