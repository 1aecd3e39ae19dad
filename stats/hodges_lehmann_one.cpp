// Hodges-Lehmann pseudomedian of x with the limits of R's wilcox.test(x, mu = mu, conf.int = TRUE)
// (Hodges and Lehmann, Ann Math Stat 1963; Bauer, JASA 1972). Values equal to mu are dropped.
// Exact case (below 50 values, no ties, no zeros): the median of the n(n + 1)/2 Walsh averages
// (x_i + x_j)/2, i <= j, and as limits the qu-th smallest and qu-th largest of them, qu R's
// 2.5% quantile of the signed-rank null distribution (at least 1). Otherwise R's asymptotic
// inversion: the limits are where the continuity-corrected normal score of V(d), the statistic of
// x - d, crosses -+1.959964, the estimate where the uncorrected score crosses 0. The score jumps
// only at the Walsh averages, and between two of them V(d) is the number of averages above d, so
// each is the Walsh average at which the score crosses its level (R's uniroot stops within its
// tol.root, 1e-4, of it), found by rank_score_root. No average is built: each is chosen by
// pair_sum_select, O(n log n).
// When R cannot reach 95% (too few values) the limits are NaN with level_not_reached; with no
// spread every field is NaN.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/mean_estimates.h"
#include "stats/pair_sums.h"

namespace stats {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

// The normal score of the signed-rank statistic of x - d, R's W(d) inside wilcox.test.
double score(const std::vector<double>& x, double d, bool correct) {
    std::vector<double> xd, magnitude;
    for (double v : x) {
        if (v - d != 0) xd.push_back(v - d), magnitude.push_back(std::fabs(v - d));
    }
    std::vector<double> r = average_ranks(magnitude);
    double nx = static_cast<double>(xd.size()), sum = 0;
    for (std::size_t i = 0; i < xd.size(); ++i) {
        if (xd[i] > 0) sum += r[i];
    }
    double zd = sum - nx * (nx + 1) / 4;
    double sigma = std::sqrt(nx * (nx + 1) * (2 * nx + 1) / 24 - tie_correction(r) / 48);
    double correction = correct ? (zd > 0 ? 0.5 : zd < 0 ? -0.5 : 0) : 0;
    return (zd - correction) / sigma;
}

}  // namespace

rank_estimate hodges_lehmann_one(const std::vector<double>& values, double mu) {
    rank_estimate r{{none, none, none}, false, estimate_status::done};
    std::vector<double> x, magnitude;
    for (double v : values) {
        if (v - mu != 0) x.push_back(v - mu), magnitude.push_back(std::fabs(v - mu));
    }
    bool zeros = x.size() != values.size();
    if (x.empty()) {
        r.status = values.empty() ? estimate_status::too_few_values : estimate_status::all_zero;
        return r;
    }
    double n = static_cast<double>(x.size());
    bool ties = tie_correction(average_ranks(magnitude)) > 0;
    for (double& v : x) v += mu;
    pair_sums walsh = walsh_sums_of(x);
    if (n < 50 && !ties && !zeros) {
        exact_rank_interval(walsh, 0.5, signed_rank_counts(static_cast<int>(x.size())), r);
        return r;
    }
    double low = *std::min_element(x.begin(), x.end()), high = *std::max_element(x.begin(), x.end());
    double at_low = score(x, low, true), at_high = std::isfinite(at_low) ? score(x, high, true) : none;
    if (!std::isfinite(at_high)) {
        r.status = estimate_status::all_equal;
        return r;
    }
    // Between neighbouring averages no x - d is 0 and |x_i - d| ties only where x_i = x_j: V(d) is
    // the count c of averages above d, its variance that of n values with the ties of x.
    double sigma = std::sqrt(n * (n + 1) * (2 * n + 1) / 24 - tie_correction(average_ranks(x)) / 48);
    auto score_of = [&](bool correct) {
        return [=](double c) {
            double zd = c - n * (n + 1) / 4;
            double correction = correct ? (zd > 0 ? 0.5 : zd < 0 ? -0.5 : 0) : 0;
            return (zd - correction) / sigma;
        };
    };
    // Each crossing stepped from the count zq standard deviations from the mean.
    auto crossing = [&](bool correct, double zq) {
        return rank_score_root(walsh, 0.5, score_of(correct), zq, n * (n + 1) / 4 + zq * sigma);
    };
    r.value.estimate = crossing(false, 0);
    double z = z_975();
    if (at_low - z < 0 || at_high + z > 0) {
        r.status = estimate_status::level_not_reached;
        return r;
    }
    r.value.lower = crossing(true, z);
    r.value.upper = crossing(true, -z);
    return r;
}

}  // namespace stats
