// Small tables of every shape class, with the names a data set would hold (10 characters, padded).
#pragma once
#include <initializer_list>

#include "report/table_report.h"

namespace stats_test {

// Lets a test state a labelled table in one expression and print it: table_of fills a table_case,
// and write_report hands its parts to report::table_report. Cells are indexed from 1 but names
// from 0.
struct table_case {
    int rows, columns;
    stats::count_matrix counts;
    const char* row_variable;
    const char* column_variable;
    const char* row_names[5];
    const char* column_names[5];
    const char* title;
};

// Fills a count matrix from rows of counts.
inline void fill(stats::count_matrix t, std::initializer_list<std::initializer_list<float>> rows) {
    // Row and column 0 are left untouched: {{a, b}, {c, d}} puts a in t[1][1] and d in t[2][2].
    int i = 1;
    for (const auto& row : rows) {
        int j = 1;
        for (float v : row) t[i][j++] = v;
        ++i;
    }
}

inline void write_report(const report::sink& out, const table_case& c, bool row_percent = false,
                         bool column_percent = false, bool total_percent = false, double p0 = 0.0) {
    report::table_report(out, c.counts, c.rows, c.columns, c.row_variable, c.column_variable, c.row_names,
                         c.column_names, c.title, p0, row_percent, column_percent, total_percent);
}

inline table_case table_of(int rows, int columns, std::initializer_list<std::initializer_list<float>> counts,
                           const char* row_variable, const char* column_variable,
                           std::initializer_list<const char*> row_names,
                           std::initializer_list<const char*> column_names, const char* title) {
    // The empty braces set the counts to zero and the names to null before the given ones are
    // filled in.
    table_case c{rows, columns, {}, row_variable, column_variable, {}, {}, title};
    fill(c.counts, counts);
    int i = 0;
    // Only the pointers are stored, so the names must outlive the case, as string literals do; at
    // most five fit.
    for (const char* n : row_names) c.row_names[i++] = n;
    i = 0;
    for (const char* n : column_names) c.column_names[i++] = n;
    return c;
}

}  // namespace stats_test
