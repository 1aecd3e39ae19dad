// The Hodges-Lehmann estimate and its exact limits from the sorted averages or differences.
//
// As wilcox.test(..., conf.int = TRUE) in its exact case: the median of the sorted values, and the
// limits at the qu-th value from each end, qu the 2.5% quantile of the statistic's exact null
// distribution (at least 1). When no pair of values reaches 95% (too few values), the limits stay
// missing and the status says so. The sizes are whole numbers as they stand, and qu within 1 to
// the number of values keeps both limits inside them.
#include <algorithm>

#include "stats/mean_estimates.h"

namespace stats {

void exact_rank_interval(const std::vector<double>& sorted, const std::vector<double>& counts, rank_estimate& r) {
    std::size_t m = sorted.size();
    int qu = std::max(1, lower_quantile(counts, 0.025));
    int ql = static_cast<int>(m) - qu;
    r.exact = true;
    r.value.estimate = m % 2 ? sorted[m / 2] : (sorted[m / 2 - 1] + sorted[m / 2]) / 2;
    if (ql < 0 || 2 * lower_sum(counts, qu - 1) - 0.05 > 0.025) {
        r.status = estimate_status::level_not_reached;
        return;
    }
    r.value.lower = sorted[static_cast<std::size_t>(qu - 1)];
    r.value.upper = sorted[static_cast<std::size_t>(ql)];
}

}  // namespace stats
