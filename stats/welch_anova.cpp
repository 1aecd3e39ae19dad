// Welch's analysis of variance: the test of equal means without assuming equal variances.
//
// With weights w_i = n_i / v_i, W = sum w_i, the weighted mean m = sum w_i m_i / W and
// A = sum (1 - w_i / W)^2 / (n_i - 1) / (k^2 - 1),
//   F = sum w_i (m_i - m)^2 / ((k - 1) (1 + 2 (k - 2) A)),
// on k - 1 and 1 / (3 A) df (Welch 1951), as R's oneway.test(var.equal = FALSE). The statistic is
// exact to rounding; P is f_upper's (about 5e-6 relative). A group without variation has an
// infinite weight and there is no test (R gives NaN).
#include <limits>

#include "stats/groups.h"
#include "stats/probability.h"

namespace stats {

groups_f_test welch_anova(const std::vector<group_moments>& groups) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    groups_f_test r{none, none, none, none, variation_of_groups(groups)};
    if (r.status == groups_status::no_variation_within_groups) r.status = groups_status::no_variation_in_a_group;
    if (r.status == groups_status::too_few_values) return r;
    double k = static_cast<double>(groups.size());
    r.df1 = k - 1;
    if (r.status != groups_status::done) return r;
    double total = 0, sum = 0;
    for (const group_moments& g : groups) {
        total += g.n / g.variance;
        sum += g.n / g.variance * g.mean;
    }
    double mean = sum / total, spread = 0, a = 0;
    for (const group_moments& g : groups) {
        double w = g.n / g.variance;
        spread += w * (g.mean - mean) * (g.mean - mean);
        a += (1 - w / total) * (1 - w / total) / (g.n - 1);
    }
    a /= k * k - 1;
    r.statistic = spread / ((k - 1) * (1 + 2 * (k - 2) * a));
    r.df2 = 1 / (3 * a);
    r.p = f_upper(r.statistic, r.df1, r.df2);
    return r;
}

}  // namespace stats
