// The mean analysis results screen: the values of each group in row order, the t test and its
// report; F8 the estimates of the means and their rank tests; printing leaves the screen as it is.
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/estimate_page.h"
#include "biostat/percent_views.h"
#include "report/estimate_line.h"
#include "report/mean_report.h"
#include "stats/mean_analysis.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

struct mean_inputs {
    const store::mean_data* set = nullptr;
    double x1[store::points_per_column];
    double x2[store::points_per_column];
    int count1 = 0;
    int count2 = 0;
    bool one_group = true;
    bool paired = false;
    stats::mean_results results{};
};

// The values present in a group, in row order; gives how many.
int values_of(const store::mean_data& mean, int group, double* out) {
    int n = 0;
    for (int row = 0; row < store::points_per_column; ++row) {
        double value = mean.values[store::points_per_column * group + row];
        if (!store::is_missing(value)) out[n++] = value;
    }
    return n;
}

void analyse(const store::mean_data& mean, mean_inputs& in) {
    in.set = &mean;
    in.one_group = mean.groups == 1;
    in.paired = !in.one_group && mean.paired == 1;
    in.count1 = values_of(mean, 0, in.x1);
    in.count2 = in.one_group ? 0 : values_of(mean, 1, in.x2);
    in.results =
        stats::mean_statistics(in.one_group, in.paired, in.x1, in.count1, in.x2, in.count2, mean.hypothetical_mean);
}

void report(const report::sink& out, void* results) {
    const mean_inputs& in = *static_cast<const mean_inputs*>(results);
    const store::mean_data& mean = *in.set;
    report::mean_report(out, mean.title, mean.group_names[0], mean.group_names[1], in.results, in.one_group, in.paired,
                        in.count1, in.count2, mean.hypothetical_mean);
}

void estimates(const report::sink& out, void* results) {
    const mean_inputs& in = *static_cast<const mean_inputs*>(results);
    const store::mean_data& mean = *in.set;
    std::vector<double> x(in.x1, in.x1 + in.count1), y(in.x2, in.x2 + in.count2);
    std::string name1 = stored_text(mean.group_names[0]), name2 = stored_text(mean.group_names[1]);
    std::string compared;
    report::estimate_text lines;
    if (in.one_group) {
        bool has_mu0 = !store::is_missing(mean.hypothetical_mean);
        compared = " Values of " + name1;
        if (has_mu0) compared += "; hypothetical mean " + report::estimate_number(mean.hypothetical_mean);
        lines = report::one_mean_lines(x, has_mu0, mean.hypothetical_mean);
    } else if (in.paired) {
        compared = " Pairs: " + name1 + " minus " + name2;
        lines = report::paired_mean_lines(x, y);
    } else {
        compared = " Independent groups: " + name1 + " against " + name2;
        lines = report::two_mean_lines(name1, name2, x, y);
    }
    estimate_page(out, "Mean Analysis", mean.title, compared, lines);
}

const ui::results_view views[] = {
    {plain_key_bar, estimates_offer, report, report, {{platform::key_f8, 1}}},
    {estimates_key_bar, nullptr, estimates, estimates, {{platform::key_f8, 0}}, "emea.hlp"},
};

const ui::results_screen screen{"Mean Analysis", "mea.hlp", "MEA", views, 2, true, false, ui::results_hint, nullptr};

}  // namespace

void mean_reports(const report::sink& out, void* data) {
    mean_inputs in;
    analyse(*static_cast<const store::mean_data*>(data), in);
    ui::results_report(screen, &in, out);
}

int mean_results(void* data, const store::catalogue_record& record) {
    mean_inputs in;
    analyse(*static_cast<const store::mean_data*>(data), in);
    return ui::results_run(screen, &in, record.number);
}

}  // namespace biostat
