// Bartlett's test of equal variances in several groups.
//
// With f_i = n_i - 1 degrees of freedom in group i, f = sum f_i and the pooled variance
// v = sum f_i v_i / f,
//   K^2 = (f ln v - sum f_i ln v_i) / (1 + (sum 1 / f_i - 1 / f) / (3 (k - 1))),
// chi-square on k - 1 df under equal variances (Bartlett 1937), as R's bartlett.test. The
// statistic is exact to rounding; P is chi_square_p's (about 5e-6 relative). A group without
// variation has ln 0 = -infinity: R reports an infinite K^2, here the test does not exist.
#include <cmath>
#include <limits>

#include "stats/groups.h"
#include "stats/probability.h"

namespace stats {

groups_chi_square_test bartlett_test(const std::vector<group_moments>& groups) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    groups_chi_square_test r{{none, none, none}, variation_of_groups(groups)};
    if (r.status == groups_status::no_variation_within_groups) r.status = groups_status::no_variation_in_a_group;
    if (r.status == groups_status::too_few_values) return r;
    double k = static_cast<double>(groups.size());
    r.test.df = k - 1;
    if (r.status != groups_status::done) return r;
    double f = 0, pooled = 0, logs = 0, reciprocals = 0;
    for (const group_moments& g : groups) {
        f += g.n - 1;
        pooled += (g.n - 1) * g.variance;
        logs += (g.n - 1) * std::log(g.variance);
        reciprocals += 1 / (g.n - 1);
    }
    pooled /= f;
    r.test.statistic = (f * std::log(pooled) - logs) / (1 + (reciprocals - 1 / f) / (3 * (k - 1)));
    r.test.p = chi_square_p(r.test.statistic, static_cast<int>(groups.size()) - 1);
    return r;
}

}  // namespace stats
