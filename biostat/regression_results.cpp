// The linear regression results screen: the pairs in row order, the fitted line and its report;
// printing leaves the screen as it is.
#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/results_keys.h"
#include "biostat/engine/regression_analysis.h"
#include "shell/data_file_names.h"
#include "shell/print_results.h"
#include "ui/field.h"

namespace biostat {
namespace {

shell::regression_data& g = regression_set;
int print_number = 0;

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

void report() { engine::regression_report(g.title, g.x_name, g.y_name, in.count, in.results); }

void draw(const display_flags&) { report(); }

void print(const display_flags&) {
    char name[shell::print_file_name_size];
    shell::print_results(shell::print_file_name(name, "REG", print_number), [] { report(); });
}

const results_screen screen{"reg.hlp", draw, print, false, nullptr};

}  // namespace

int regression_results(int number) {
    print_number = number;
    analyse();
    return results_run(screen);
}

}  // namespace biostat
