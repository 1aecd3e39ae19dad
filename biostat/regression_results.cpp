// The linear regression results screen: the pairs in row order, the fitted line and its report;
// F8 the estimates with their limits, F6 there the scatter plot; printing leaves the screen as it is.
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/estimate_page.h"
#include "biostat/percent_views.h"
#include "report/regression_report.h"
#include "report/scatter_plot.h"
#include "stats/regression_analysis.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

struct regression_inputs {
    const store::regression_data* set = nullptr;
    double x[store::points_per_column];
    double y[store::points_per_column];
    int count = 0;
    stats::regression_results results{};
};

void analyse(const store::regression_data& regression, regression_inputs& in) {
    in.set = &regression;
    in.count = 0;
    for (int row = 0; row < store::points_per_column; ++row) {
        double x = regression.points[row], y = regression.points[store::points_per_column + row];
        if (store::is_missing(x) || store::is_missing(y)) continue;
        in.x[in.count] = x;
        in.y[in.count] = y;
        ++in.count;
    }
    in.results = stats::regression_statistics(in.x, in.y, in.count);
}

void report(const report::sink& out, void* results) {
    const regression_inputs& in = *static_cast<const regression_inputs*>(results);
    report::regression_report(out, in.set->title, in.set->x_name, in.set->y_name, in.count, in.results);
}

constexpr const char* analysis = "Regression Analysis";

std::string compared(const regression_inputs& in) {
    return " Y " + stored_text(in.set->y_name) + " on X " + stored_text(in.set->x_name);
}

void estimates(const report::sink& out, void* results) {
    const regression_inputs& in = *static_cast<const regression_inputs*>(results);
    std::vector<double> x(in.x, in.x + in.count), y(in.y, in.y + in.count);
    estimate_page(out, analysis, in.set->title, compared(in), report::regression_lines(x, y));
}

// Row 2 the title, rows 3 to 21 the plot; printed after the heading and the date line.
void plot(const report::sink& out, void* results) {
    const regression_inputs& in = *static_cast<const regression_inputs*>(results);
    std::vector<double> x(in.x, in.x + in.count), y(in.y, in.y + in.count);
    bool fitted = in.results.status == stats::regression_done;
    report::heading(out, analysis);
    if (out.printing) report::date_line(out);
    page_line(out, stored_text(in.set->title));
    for (const std::string& line : report::scatter_plot(x, y, fitted, in.results.a, in.results.b)) page_line(out, line);
}

enum view { report_view, estimates_view, plot_view };
constexpr auto f6 = platform::key_f6;
constexpr auto f8 = platform::key_f8;

const ui::results_view views[] = {
    {plain_key_bar, estimates_offer, report, report, {{f8, estimates_view}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Report",
     nullptr,
     estimates,
     estimates,
     {{f6, plot_view}, {f8, report_view}},
     "ereg.hlp"},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Estimates  <F8>=Report",
     nullptr,
     plot,
     plot,
     {{f6, estimates_view}, {f8, report_view}},
     "ereg.hlp"},
};

const ui::results_screen screen{
    "Linear Regression Analysis", "reg.hlp", "REG", views, 3, true, false, ui::results_hint, nullptr};

}  // namespace

void regression_reports(const report::sink& out, void* data) {
    regression_inputs in;
    analyse(*static_cast<const store::regression_data*>(data), in);
    ui::results_report(screen, &in, out);
}

int regression_results(void* data, const store::catalogue_record& record) {
    regression_inputs in;
    analyse(*static_cast<const store::regression_data*>(data), in);
    return ui::results_run(screen, &in, record.number);
}

}  // namespace biostat
