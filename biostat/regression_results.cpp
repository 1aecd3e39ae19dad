// The linear regression results screen: the pairs in row order, the fitted line and its report;
// printing leaves the screen as it is.
#include "biostat/biostat_screens.h"
#include "biostat/engine/regression_analysis.h"
#include "biostat/percent_views.h"
#include "shell/results_hint.h"
#include "ui/field.h"

namespace biostat {
namespace {

struct regression_inputs {
    const shell::regression_data* set = nullptr;
    double x[ui::points_per_column];
    double y[ui::points_per_column];
    int count = 0;
    engine::regression_results results{};
};

void analyse(const shell::regression_data& regression, regression_inputs& in) {
    in.set = &regression;
    in.count = 0;
    for (int row = 0; row < ui::points_per_column; ++row) {
        double x = regression.points[row], y = regression.points[ui::points_per_column + row];
        if (ui::is_missing(x) || ui::is_missing(y)) continue;
        in.x[in.count] = x;
        in.y[in.count] = y;
        ++in.count;
    }
    in.results = engine::regression_statistics(in.x, in.y, in.count);
}

void report(const report::sink& out, void* results) {
    const regression_inputs& in = *static_cast<const regression_inputs*>(results);
    engine::regression_report(out, in.set->title, in.set->x_name, in.set->y_name, in.count, in.results);
}

const shell::results_view views[] = {
    {plain_key_bar, nullptr, report, report, {}},
};

const shell::results_screen screen{"Linear Regression Analysis", "reg.hlp", "REG", views, 1,
                                   true, false, shell::results_hint, nullptr};

}  // namespace

void regression_reports(const report::sink& out, void* data) {
    regression_inputs in;
    analyse(*static_cast<const shell::regression_data*>(data), in);
    shell::results_report(screen, &in, out);
}

int regression_results(void* data, const shell::catalogue_record& record) {
    regression_inputs in;
    analyse(*static_cast<const shell::regression_data*>(data), in);
    return shell::results_run(screen, &in, record.number);
}

}  // namespace biostat
