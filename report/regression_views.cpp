// The linear regression views: the fitted line and its report, the estimates with their limits and
// the scatter plot.
#include <vector>

#include "report/biostat_views.h"
#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/regression_report.h"
#include "report/scatter_plot.h"
#include "store/missing_values.h"

namespace report {
namespace {

// The stored points are first reduced to complete pairs and fitted once by regression_analyse; the
// report, the estimates and the plot then read that one result. It must therefore run before any
// view, and the data set must outlive the analysis, which only points to it.
constexpr const char* analysis = "Regression Analysis";

std::string compared(const regression_analysis& in) {
    return " Y " + stored_text(in.set->y_name) + " on X " + stored_text(in.set->x_name);
}

}  // namespace

void regression_analyse(const store::regression_data& regression, regression_analysis& in) {
    in.set = &regression;
    in.count = 0;
    for (int row = 0; row < store::points_per_column; ++row) {
        double x = regression.points[row], y = regression.points[store::points_per_column + row];
        // A row counts only if both values are present. Complete rows close up: if row 1 lacks its
        // y, row 2 is stored at index 1, so x[i] and y[i] stay a pair.
        if (store::is_missing(x) || store::is_missing(y)) continue;
        in.x[in.count] = x;
        in.y[in.count] = y;
        ++in.count;
    }
    in.results = stats::regression_statistics(in.x, in.y, in.count);
}

void regression_view(const sink& out, const regression_analysis& in) {
    regression_report(out, in.set->title, in.set->x_name, in.set->y_name, in.count, in.results);
}

void regression_estimates(const sink& out, const regression_analysis& in) {
    std::vector<double> x(in.x, in.x + in.count), y(in.y, in.y + in.count);
    estimate_page(out, analysis, in.set->title, compared(in), regression_lines(x, y));
}

void regression_plot(const sink& out, const regression_analysis& in) {
    std::vector<double> x(in.x, in.x + in.count), y(in.y, in.y + in.count);
    // Without a finished fit the points are still plotted; the flag tells scatter_plot whether a
    // and b describe a line.
    bool fitted = in.results.status == stats::regression_done;
    heading(out, analysis);
    if (out.printing) date_line(out);
    page_line(out, stored_text(in.set->title));
    for (const std::string& line : scatter_plot(x, y, fitted, in.results.a, in.results.b)) page_line(out, line);
}

void regression_reports(const sink& out, const store::regression_data& regression) {
    regression_analysis in;
    regression_analyse(regression, in);
    regression_view(out, in);
    regression_estimates(out, in);
    regression_plot(out, in);
}

}  // namespace report
