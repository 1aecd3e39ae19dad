// One-way analysis of variance: the F test of equal means with a pooled variance.
//
// With k groups of n_i values, means m_i and variances v_i, N = sum n_i and the grand mean
// m = sum n_i m_i / N,
//   F = (sum n_i (m_i - m)^2 / (k - 1)) / (sum (n_i - 1) v_i / (N - k)),
// F on k - 1 and N - k df, as R's oneway.test(var.equal = TRUE) and anova(aov(value ~ group)).
// The statistic is exact to rounding; P is f_upper's (about 5e-6 relative). Every group constant
// leaves no residual variance: F = +infinity and P = 0 as in R, unless all values are equal,
// where F is 0 / 0.
#include <limits>

#include "stats/groups.h"
#include "stats/probability.h"

namespace stats {

groups_f_test one_way_anova(const std::vector<group_moments>& groups) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    groups_f_test r{none, none, none, none, variation_of_groups(groups)};
    if (r.status == groups_status::too_few_values) return r;
    double n = 0, sum = 0, within = 0;
    for (const group_moments& g : groups) {
        n += g.n;
        sum += g.n * g.mean;
        within += (g.n - 1) * g.variance;
    }
    double mean = sum / n, between = 0;
    for (const group_moments& g : groups) between += g.n * (g.mean - mean) * (g.mean - mean);
    r.df1 = static_cast<double>(groups.size()) - 1;
    r.df2 = n - static_cast<double>(groups.size());
    if (r.status == groups_status::all_values_equal) return r;
    if (r.status == groups_status::no_variation_within_groups) {
        r.statistic = std::numeric_limits<double>::infinity();
        r.p = 0;
        return r;
    }
    r.status = groups_status::done;  // a constant group among others does not matter here
    r.statistic = (between / r.df1) / (within / r.df2);
    r.p = f_upper(r.statistic, r.df1, r.df2);
    return r;
}

}  // namespace stats
