// The mean analysis views: the t test report and the estimates of the means with their rank tests.
#include <vector>

#include "report/biostat_views.h"
#include "report/estimate_line.h"
#include "report/estimate_page.h"
#include "report/mean_report.h"
#include "store/missing_values.h"

namespace report {
namespace {

// The values present in a group, in row order; gives how many.
int values_of(const store::mean_data& mean, int group, double* out) {
    // The groups lie one after the other in a single array, `points_per_column` apart, so row 3 of
    // group 1 is at `points_per_column + 3`. Missing rows are closed up: 5, missing, 7 gives 5, 7
    // and a count of 2. The output needs room for a full column.
    int n = 0;
    for (int row = 0; row < store::points_per_column; ++row) {
        double value = mean.values[store::points_per_column * group + row];
        if (!store::is_missing(value)) out[n++] = value;
    }
    return n;
}

}  // namespace

void mean_analyse(const store::mean_data& mean, mean_analysis& in) {
    // Only the address is kept, and the view and the estimates read titles and names through it,
    // so the data set must outlive the analysis.
    in.set = &mean;
    in.one_group = mean.groups == 1;
    // A one-group data set is never paired, whatever its paired field holds.
    in.paired = !in.one_group && mean.paired == 1;
    in.count1 = values_of(mean, 0, in.x1);
    in.count2 = in.one_group ? 0 : values_of(mean, 1, in.x2);
    // Runs last because it depends on the flags, the values and the counts set above.
    in.results =
        stats::mean_statistics(in.one_group, in.paired, in.x1, in.count1, in.x2, in.count2, mean.hypothetical_mean);
}

void mean_view(const sink& out, const mean_analysis& in) {
    const store::mean_data& mean = *in.set;
    mean_report(out, mean.title, mean.group_names[0], mean.group_names[1], in.results, in.one_group, in.paired,
                in.count1, in.count2, mean.hypothetical_mean);
}

void mean_estimates(const sink& out, const mean_analysis& in) {
    const store::mean_data& mean = *in.set;
    // Copies just the counted values. For one group `count2` is 0, so `y` is empty and whatever
    // `x2` holds is not read.
    std::vector<double> x(in.x1, in.x1 + in.count1), y(in.x2, in.x2 + in.count2);
    std::string name1 = stored_text(mean.group_names[0]), name2 = stored_text(mean.group_names[1]);
    std::string compared;
    estimate_text lines;
    if (in.one_group) {
        // A missing hypothetical mean is kept out of the caption, and the flag tells
        // one_mean_lines that the number beside it does not count.
        bool has_mu0 = !store::is_missing(mean.hypothetical_mean);
        compared = " Values of " + name1;
        if (has_mu0) compared += "; hypothetical mean " + estimate_number(mean.hypothetical_mean);
        lines = one_mean_lines(x, has_mu0, mean.hypothetical_mean);
    } else if (in.paired) {
        compared = " Pairs: " + name1 + " minus " + name2;
        lines = paired_mean_lines(x, y);
    } else {
        compared = " Independent groups: " + name1 + " against " + name2;
        lines = two_mean_lines(name1, name2, x, y);
    }
    estimate_page(out, "Mean Analysis", mean.title, compared, lines);
}

// One analysis serves both outputs; mean_analyse must come first, since the other two only read
// what it fills in.
void mean_reports(const sink& out, const store::mean_data& mean) {
    mean_analysis in;
    mean_analyse(mean, in);
    mean_view(out, in);
    mean_estimates(out, in);
}

}  // namespace report
