// The views of the biostatistics results screens as text, each written to a sink from its data
// set (analysed once where the analysis is more than the data): table analysis in its four
// display modes and its 2 x 2 estimates, proportions, means and regression. The screens draw
// them; F4 and the command line print them; <kind>_reports prints every view of a data set in
// the order of its screen, each after its own heading.
#pragma once

#include "report/report_sink.h"
#include "stats/mean_analysis.h"
#include "stats/regression_analysis.h"
#include "store/mean_data.h"
#include "store/proportion_data.h"
#include "store/regression_data.h"
#include "store/table_data.h"
#include "store/widths.h"

namespace report {

// Counts, or the percentages of rows, of columns or of the whole table.
enum class table_mode { counts, row_percent, column_percent, total_percent };
inline constexpr int table_mode_count = 4;

// Tables: the report in a display mode; a 2 x 2 table's effect measures and its diagnostic test.
void table_view(const sink& out, const store::table_data& table, table_mode mode);
void table_effect_page(const sink& out, const store::table_data& table);
void table_diagnostic_page(const sink& out, const store::table_data& table);
void table_reports(const sink& out, const store::table_data& table);

// Proportions: the groups as a table in a display mode (one group: counts only), the estimates.
void proportion_view(const sink& out, const store::proportion_data& proportion, table_mode mode);
void proportion_estimates(const sink& out, const store::proportion_data& proportion);
void proportion_reports(const sink& out, const store::proportion_data& proportion);

// Means: the values present of each group in row order and the t test.
struct mean_analysis {
    const store::mean_data* set = nullptr;
    double x1[store::points_per_column];
    double x2[store::points_per_column];
    int count1 = 0;
    int count2 = 0;
    bool one_group = true;
    bool paired = false;
    stats::mean_results results{};
};
void mean_analyse(const store::mean_data& mean, mean_analysis& in);
void mean_view(const sink& out, const mean_analysis& in);
void mean_estimates(const sink& out, const mean_analysis& in);
void mean_reports(const sink& out, const store::mean_data& mean);

// Regression: the pairs present in row order and the fitted line.
struct regression_analysis {
    const store::regression_data* set = nullptr;
    double x[store::points_per_column];
    double y[store::points_per_column];
    int count = 0;
    stats::regression_results results{};
};
void regression_analyse(const store::regression_data& regression, regression_analysis& in);
void regression_view(const sink& out, const regression_analysis& in);
void regression_estimates(const sink& out, const regression_analysis& in);
void regression_plot(const sink& out, const regression_analysis& in);  // row 2 the title, rows 3 to 21 the plot
void regression_reports(const sink& out, const store::regression_data& regression);

}  // namespace report
