// Wilcoxon's signed-rank test of x against mu as R's wilcox.test(x, mu = mu): differences equal to
// mu are dropped, V is the sum of the ranks of |x - mu| over the positive differences; with fewer
// than 50 differences, no ties and no zeros the two-sided P is exact (twice the smaller tail of the
// null distribution), otherwise normal with continuity correction 1/2 and the tie term
// sum(t^3 - t)/48 in the variance. NaN when every difference is zero.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/mean_estimates.h"
#include "stats/probability.h"

namespace stats {

rank_test signed_rank_test(const std::vector<double>& x, double mu) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    std::vector<double> d, magnitude;
    for (double v : x) {
        if (v - mu != 0) d.push_back(v - mu), magnitude.push_back(std::fabs(v - mu));
    }
    bool zeros = d.size() != x.size();
    if (d.empty()) return {none, none, false, x.empty() ? estimate_status::too_few_values : estimate_status::all_zero};
    std::vector<double> r = average_ranks(magnitude);
    double n = static_cast<double>(d.size()), v = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (d[i] > 0) v += r[i];
    }
    double ties = tie_correction(r);
    rank_test t{v, none, false, estimate_status::done};
    if (n < 50 && ties == 0 && !zeros) {
        std::vector<double> counts = signed_rank_counts(static_cast<int>(n));
        // The distribution is symmetric: P(V >= v) = P(V <= n(n + 1)/2 - v), summed without cancelling.
        double p = lower_sum(counts, v > n * (n + 1) / 4 ? n * (n + 1) / 2 - v : v);
        t.p = std::min(2 * p, 1.0);
        t.exact = true;
        return t;
    }
    double z = v - n * (n + 1) / 4;
    double sigma = std::sqrt(n * (n + 1) * (2 * n + 1) / 24 - ties / 48);
    double correction = z > 0 ? 0.5 : z < 0 ? -0.5 : 0;
    t.p = 2 * normal_lower(-std::fabs((z - correction) / sigma));
    return t;
}

}  // namespace stats
