// The mean analysis results screen: the values of each group in row order, the t test and its
// report; printing leaves the screen as it is.
#include "biostat/biostat_screens.h"
#include "biostat/engine/mean_analysis.h"
#include "biostat/percent_views.h"
#include "shell/results_hint.h"
#include "ui/field.h"

namespace biostat {
namespace {

struct mean_inputs {
    const shell::mean_data* set = nullptr;
    double x1[ui::points_per_column];
    double x2[ui::points_per_column];
    int count1 = 0;
    int count2 = 0;
    bool one_group = true;
    bool paired = false;
    engine::mean_results results{};
};

// The values present in a group, in row order; gives how many.
int values_of(const shell::mean_data& mean, int group, double* out) {
    int n = 0;
    for (int row = 0; row < ui::points_per_column; ++row) {
        double value = mean.values[ui::points_per_column * group + row];
        if (!ui::is_missing(value)) out[n++] = value;
    }
    return n;
}

void analyse(const shell::mean_data& mean, mean_inputs& in) {
    in.set = &mean;
    in.one_group = mean.groups == 1;
    in.paired = !in.one_group && mean.paired == 1;
    in.count1 = values_of(mean, 0, in.x1);
    in.count2 = in.one_group ? 0 : values_of(mean, 1, in.x2);
    in.results = engine::mean_statistics(in.one_group, in.paired, in.x1, in.count1, in.x2, in.count2,
                                         mean.hypothetical_mean);
}

void report(const report::sink& out, void* results) {
    const mean_inputs& in = *static_cast<const mean_inputs*>(results);
    const shell::mean_data& mean = *in.set;
    engine::mean_report(out, mean.title, mean.group_names[0], mean.group_names[1], in.results, in.one_group,
                        in.paired, in.count1, in.count2, mean.hypothetical_mean);
}

const shell::results_view views[] = {
    {plain_key_bar, nullptr, report, report, {}},
};

const shell::results_screen screen{"Mean Analysis", "mea.hlp", "MEA", views, 1,
                                   true,            false,     shell::results_hint, nullptr};

}  // namespace

void mean_reports(const report::sink& out, void* data) {
    mean_inputs in;
    analyse(*static_cast<const shell::mean_data*>(data), in);
    shell::results_report(screen, &in, out);
}

int mean_results(void* data, const shell::catalogue_record& record) {
    mean_inputs in;
    analyse(*static_cast<const shell::mean_data*>(data), in);
    return shell::results_run(screen, &in, record.number);
}

}  // namespace biostat
