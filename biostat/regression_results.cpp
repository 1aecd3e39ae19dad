// The linear regression results screen: the pairs in row order, the fitted line and its report;
// printing leaves the screen as it is.
#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/results_keys.h"
#include "biostat/engine/regression_analysis.h"
#include "ui/field.h"

namespace biostat {
namespace {

shell::regression_data& g = regression_set;

struct regression_inputs {
    double x[ui::points_per_column];
    double y[ui::points_per_column];
    int count = 0;
    engine::regression_results results{};
};
regression_inputs in;

void analyse() {
    in.count = 0;
    for (int row = 0; row < ui::points_per_column; ++row) {
        double x = g.points[row], y = g.points[ui::points_per_column + row];
        if (ui::is_missing(x) || ui::is_missing(y)) continue;
        in.x[in.count] = x;
        in.y[in.count] = y;
        ++in.count;
    }
    in.results = engine::regression_statistics(in.x, in.y, in.count);
}

void report(const display_flags&) { engine::regression_report(g.title, g.x_name, g.y_name, in.count, in.results); }

const results_screen screen{"reg.hlp", "REG", report, report, false, nullptr};

}  // namespace

int regression_results(int number) {
    analyse();
    return results_run(screen, number);
}

}  // namespace biostat
