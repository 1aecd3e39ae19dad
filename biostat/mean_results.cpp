// The mean analysis results screen: the values of each group in row order, the t test and its
// report; printing leaves the screen as it is.
#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/results_keys.h"
#include "biostat/engine/mean_analysis.h"
#include "ui/field.h"

namespace biostat {
namespace {

shell::mean_data& m = mean_set;

struct mean_inputs {
    double x1[ui::points_per_column];
    double x2[ui::points_per_column];
    int count1 = 0;
    int count2 = 0;
    bool one_group = true;
    bool paired = false;
    engine::mean_results results{};
};
mean_inputs in;

// The values present in a group, in row order; gives how many.
int values_of(int group, double* out) {
    int n = 0;
    for (int row = 0; row < ui::points_per_column; ++row) {
        double value = m.values[ui::points_per_column * group + row];
        if (!ui::is_missing(value)) out[n++] = value;
    }
    return n;
}

void analyse() {
    in.one_group = m.groups == 1;
    in.paired = !in.one_group && m.paired == 1;
    in.count1 = values_of(0, in.x1);
    in.count2 = in.one_group ? 0 : values_of(1, in.x2);
    in.results = engine::mean_statistics(in.one_group, in.paired, in.x1, in.count1, in.x2, in.count2,
                                         m.hypothetical_mean);
}

void report(const display_flags&) {
    engine::mean_report(m.title, m.group_names[0], m.group_names[1], in.results, in.one_group, in.paired,
                        in.count1, in.count2, m.hypothetical_mean);
}

const results_screen screen{"mea.hlp", "MEA", report, report, false, nullptr};

}  // namespace

int mean_results(int number) {
    analyse();
    return results_run(screen, number);
}

}  // namespace biostat
