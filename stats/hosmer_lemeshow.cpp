// Hosmer and Lemeshow's goodness-of-fit test of a logistic model, with ten groups.
//
// The breaks are the deciles of the fitted probabilities by R's quantile(type = 7): with the
// probabilities sorted, x[j] (j from 1) and h = 1 + (n - 1) k / 10, the k-th is x[floor h] moved
// (h - floor h) of the way to x[ceil h]. Each row falls in the interval (break k - 1, break k], the
// first closed at its lower end too, exactly as cut(fitted, breaks, include.lowest = TRUE) places
// it. Tied breaks are merged, which R's cut() refuses; an interval without a row is no group.
// Over the groups g and both outcomes, chi-square = sum (O - E)^2 / E with E = sum of the fitted
// probabilities (events) or of their complements (non-events), on groups - 2 df (8 with ten
// groups). Hosmer, Lemeshow and Sturdivant, Applied Logistic Regression, 3rd ed., section 5.2.2.
// Exact but for rounding; the P value carries the 5e-6 relative accuracy of chi_square_p.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/multiple_regression.h"
#include "stats/probability.h"

namespace stats {

test_result hosmer_lemeshow(const std::vector<double>& fitted, const std::vector<double>& outcome) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    test_result r{none, none, none};
    const std::size_t n = fitted.size();
    if (n == 0 || outcome.size() != n) return r;
    std::vector<double> sorted(fitted);
    std::sort(sorted.begin(), sorted.end());
    std::vector<double> breaks;
    for (int k = 0; k <= 10; ++k) {
        double h = 1 + static_cast<double>(n - 1) * (k / 10.0);
        double low = std::floor(h), high = std::ceil(h);
        double q = sorted[static_cast<std::size_t>(low) - 1];
        double above = sorted[static_cast<std::size_t>(high) - 1];
        if (h > low && above != q) q = (1 - (h - low)) * q + (h - low) * above;
        breaks.push_back(q);
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    const std::size_t intervals = breaks.size() < 2 ? 1 : breaks.size() - 1;
    std::vector<double> count(intervals, 0.0), observed(intervals, 0.0), expected(intervals, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t g = 0;
        if (breaks.size() > 1) {
            g = static_cast<std::size_t>(std::lower_bound(breaks.begin() + 1, breaks.end(), fitted[i]) -
                                         (breaks.begin() + 1));
            g = std::min(g, intervals - 1);
        }
        count[g] += 1;
        observed[g] += outcome[i];
        expected[g] += fitted[i];
    }
    double chi2 = 0;
    int groups = 0;
    for (std::size_t g = 0; g < intervals; ++g) {
        if (count[g] == 0) continue;
        ++groups;
        double o0 = count[g] - observed[g], e0 = count[g] - expected[g];
        chi2 += (observed[g] - expected[g]) * (observed[g] - expected[g]) / expected[g] + (o0 - e0) * (o0 - e0) / e0;
    }
    if (groups < 3) return r;
    r.statistic = chi2;
    r.df = groups - 2;
    r.p = chi_square_p(chi2, groups - 2);
    return r;
}

}  // namespace stats
