// The report of a table or proportion analysis and the lines of the statistics it prints.
#pragma once

#include "report/report_sink.h"
#include "stats/table_measures.h"

namespace report {

// Row names and column names are arrays of rows and columns pointers (name i + 1 at index i); p0 is
// used only with one column. At most one of the three percentage flags is set; none means counts.
void table_report(const report::sink& out, const stats::count_matrix t, int rows, int columns, const char* row_variable,
                  const char* column_variable, const char* const row_names[], const char* const column_names[],
                  const char* title, double p0, bool row_percent, bool column_percent, bool total_percent);

// The report as the command line prints it: the heading, the table in counts, in row percents
// and in column percents (the variables named once), then the statistics once. Two or more
// columns.
void table_report_in_full(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                          const char* row_variable, const char* column_variable, const char* const row_names[],
                          const char* const column_names[], const char* title);

// The table of counts alone, as the report shows it in counts: the names heading its rows and
// columns, the row totals on the right and the column totals last. Two or more columns.
void counts_table(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                  const char* const row_names[], const char* const column_names[]);

// The statistics lines for two or more columns, every total above zero.
void table_statistics(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                      const stats::table_margins& m);

// 2 x 2 tables: the two lines of Fisher's exact test, or nothing when the smallest cell exceeds 10.
void fisher_exact(const report::sink& out, const stats::count_matrix t);

void kruskal_wallis(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                    const stats::table_margins& m);
void ordinal_association(const report::sink& out, const stats::count_matrix t, int rows, int columns,
                         const stats::table_margins& m);

// The lines of one group of a proportion analysis: x with the event, `without` without it,
// hypothetical p0.
void proportion_statistics(const report::sink& out, float x, float without, double p0);

}  // namespace report
