// Hodges-Lehmann shift of x against y with the limits of R's wilcox.test(x, y, conf.int = TRUE)
// (Hodges and Lehmann, Ann Math Stat 1963). Exact case (both groups below 50, no ties in the
// pooled sample): the median of the n1 n2 differences x_i - y_j, and as limits the qu-th smallest
// and qu-th largest of them, qu R's 2.5% quantile of the rank-sum null distribution (at least 1).
// Otherwise R's asymptotic inversion: the limits are where the continuity-corrected normal score
// of W(d), the statistic of x - d against y, crosses -+1.959964 (the ends of the bracket
// [min x - max y, max x - min y] when it does not cross inside), the estimate where the
// uncorrected score crosses 0. The score jumps only at the differences x_i - y_j, and between two
// of them W(d) is the number of differences above d, so each is the difference at which the score
// crosses its level (R's uniroot stops within its tol.root, 1e-4, of it), found by
// rank_score_root. No difference is built: each is chosen by pair_sum_select (Johnson and
// Mizoguchi's selection), O((n1 + n2) log(n1 n2)) in time and O(n1 + n2) in memory. Limits NaN
// with level_not_reached when the exact case cannot reach 95%; everything NaN when every value of
// both groups is the same.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/mean_estimates.h"
#include "stats/pair_sums.h"

namespace stats {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The normal score of the rank-sum statistic of x - d against y, R's W(d) inside wilcox.test.
double score(const std::vector<double>& x, const std::vector<double>& y, double d, bool correct) {
    std::vector<double> pooled;
    for (double v : x) pooled.push_back(v - d);
    pooled.insert(pooled.end(), y.begin(), y.end());
    std::vector<double> r = average_ranks(pooled);
    double n1 = static_cast<double>(x.size()), n2 = static_cast<double>(y.size()), sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) sum += r[i];
    double dz = sum - n1 * (n1 + 1) / 2 - n1 * n2 / 2;
    double correction = correct ? (dz > 0 ? 0.5 : dz < 0 ? -0.5 : 0) : 0;
    double sigma = std::sqrt((n1 * n2 / 12) * ((n1 + n2 + 1) - tie_correction(r) / ((n1 + n2) * (n1 + n2 - 1))));
    return (dz - correction) / sigma;
}

}  // namespace

rank_estimate hodges_lehmann_shift(const std::vector<double>& x, const std::vector<double>& y) {
    return hodges_lehmann_shift(x, y, {});
}

rank_estimate hodges_lehmann_shift(const std::vector<double>& x, const std::vector<double>& y,
                                   const std::vector<double>& counts) {
    rank_estimate r{{none, none, none}, false, estimate_status::done};
    if (x.empty() || y.empty()) {
        r.status = estimate_status::too_few_values;
        return r;
    }
    auto [xmin, xmax] = std::minmax_element(x.begin(), x.end());
    auto [ymin, ymax] = std::minmax_element(y.begin(), y.end());
    if (*xmin == *xmax && *ymin == *ymax && x.size() + y.size() > 1) {
        r.status = estimate_status::all_equal;
        return r;
    }
    std::vector<double> pooled(x);
    pooled.insert(pooled.end(), y.begin(), y.end());
    bool ties = tie_correction(average_ranks(pooled)) > 0;
    pair_sums differences = differences_of(x, y);
    if (x.size() < 50 && y.size() < 50 && !ties) {
        std::vector<double> built = counts.empty()
                                        ? rank_sum_counts(static_cast<int>(x.size()), static_cast<int>(y.size()))
                                        : std::vector<double>{};
        exact_rank_interval(differences, 1, counts.empty() ? built : counts, r);
        return r;
    }
    double low = *xmin - *ymax, high = *xmax - *ymin;
    double at_low = score(x, y, low, true), at_high = score(x, y, high, true);
    // Between neighbouring differences x - d meets no y: W(d) is the count c of differences above
    // d, its variance that of the pooled sample with the ties within x and within y.
    double n1 = static_cast<double>(x.size()), n2 = static_cast<double>(y.size());
    double within = tie_correction(average_ranks(x)) + tie_correction(average_ranks(y));
    double sigma = std::sqrt((n1 * n2 / 12) * ((n1 + n2 + 1) - within / ((n1 + n2) * (n1 + n2 - 1))));
    auto score_of = [&](bool correct) {
        return [=](double c) {
            double dz = c - n1 * n2 / 2;
            double correction = correct ? (dz > 0 ? 0.5 : dz < 0 ? -0.5 : 0) : 0;
            return (dz - correction) / sigma;
        };
    };
    // Each crossing stepped from the count zq standard deviations from the mean.
    auto crossing = [&](bool correct, double zq) {
        return rank_score_root(differences, 1, score_of(correct), zq, n1 * n2 / 2 + zq * sigma);
    };
    auto root = [&](double zq) {
        if (at_low - zq <= 0) return low;
        if (at_high - zq >= 0) return high;
        return crossing(true, zq);
    };
    double z = z_975();
    r.value.lower = root(z);
    r.value.upper = root(-z);
    r.value.estimate = crossing(false, 0);
    return r;
}

}  // namespace stats
