// Wilcoxon-Mann-Whitney rank-sum test of x against y as R's wilcox.test(x, y): W is the sum of
// the ranks of x in the pooled sample less n1 (n1 + 1) / 2; with both groups below 50 and no ties
// the two-sided P is exact, otherwise normal with continuity correction 1/2 and the tie term in
// the variance. NaN with an empty group or when every value is equal.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/mean_estimates.h"
#include "stats/probability.h"

namespace stats {

rank_test rank_sum_test(const std::vector<double>& x, const std::vector<double>& y) { return rank_sum_test(x, y, {}); }

rank_test rank_sum_test(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& counts) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (x.empty() || y.empty()) return {none, none, false, estimate_status::too_few_values};
    std::vector<double> pooled(x);
    pooled.insert(pooled.end(), y.begin(), y.end());
    std::vector<double> r = average_ranks(pooled);
    double n1 = static_cast<double>(x.size()), n2 = static_cast<double>(y.size()), w = 0;
    for (std::size_t i = 0; i < x.size(); ++i) w += r[i];
    w -= n1 * (n1 + 1) / 2;
    double ties = tie_correction(r);
    rank_test t{w, none, false, estimate_status::done};
    if (n1 < 50 && n2 < 50 && ties == 0) {
        std::vector<double> built =
            counts.empty() ? rank_sum_counts(static_cast<int>(n1), static_cast<int>(n2)) : std::vector<double>{};
        // The distribution is symmetric: P(W >= w) = P(W <= n1 n2 - w), summed without cancelling.
        double p = lower_sum(counts.empty() ? built : counts, w > n1 * n2 / 2 ? n1 * n2 - w : w);
        t.p = std::min(2 * p, 1.0);
        t.exact = true;
        return t;
    }
    double z = w - n1 * n2 / 2;
    double sigma = std::sqrt(n1 * n2 / 12 * ((n1 + n2 + 1) - ties / ((n1 + n2) * (n1 + n2 - 1))));
    if (!(sigma > 0)) {
        t.statistic = w;
        t.status = estimate_status::all_equal;
        return t;
    }
    double correction = z > 0 ? 0.5 : z < 0 ? -0.5 : 0;
    t.p = 2 * normal_lower(-std::fabs((z - correction) / sigma));
    return t;
}

}  // namespace stats
