// The Hodges-Lehmann estimate and its exact limits from the Walsh averages or the differences.
//
// As wilcox.test(..., conf.int = TRUE) in its exact case: the median of the values, and the
// limits at the qu-th value from each end, qu the 2.5% quantile of the statistic's exact null
// distribution (at least 1), each value chosen by pair_sum_select without sorting them all. When
// no pair of values reaches 95% (too few values), the limits stay missing and the status says so.
// The sizes are whole numbers as they stand, and qu within 1 to the number of values keeps both
// limits inside them.
#include <algorithm>

#include "stats/pair_sums.h"

namespace stats {

void exact_rank_interval(const pair_sums& s, double scale, const std::vector<double>& counts, rank_estimate& r) {
    long long m = pair_count(s);
    auto value = [&](long long k) { return scale * pair_sum_select(s, k); };  // the k-th smallest
    long long qu = std::max(1, lower_quantile(counts, 0.025));
    long long ql = m - qu;
    r.exact = true;
    r.value.estimate = m % 2 ? value(m / 2 + 1) : (value(m / 2) + value(m / 2 + 1)) / 2;
    if (ql < 0 || 2 * lower_sum(counts, static_cast<double>(qu - 1)) - 0.05 > 0.025) {
        r.status = estimate_status::level_not_reached;
        return;
    }
    r.value.lower = value(qu);
    r.value.upper = value(ql + 1);
}

}  // namespace stats
