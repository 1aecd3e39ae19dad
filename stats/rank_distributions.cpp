// Exact null distributions of the signed-rank V and the rank-sum W as counts, V by the usual
// recursion (adding one rank) and W by the product of its generating function, in doubles: exact
// up to 2^53, relative rounding about 1e-15 beyond; and R's lower-tail quantile rule on them.
#include <algorithm>

#include "stats/estimate_solvers.h"
#include "stats/mean_estimates.h"

namespace stats {

std::vector<double> signed_rank_counts(int n) {
    std::vector<double> c(1, 1.0);
    for (int j = 1; j <= n; ++j) {
        std::vector<double> next(c.size() + static_cast<std::size_t>(j), 0.0);
        for (std::size_t k = 0; k < c.size(); ++k) {
            next[k] += c[k];
            next[k + static_cast<std::size_t>(j)] += c[k];
        }
        c = std::move(next);
    }
    return c;
}

// W of (m, n) counts the m-subsets of 1..m+n by their sum less m(m + 1)/2: its generating
// function is the Gaussian binomial coefficient, prod over i = 1..m of (1 - q^(n+i)) / (1 - q^i)
// (Harding, Appl Stat 1984), built up one factor at a time, each a multiplication by
// 1 - q^(n+i) and an exact division by 1 - q^i in place, O(m^2 n) (the additive recursion over
// both sizes takes O(m^2 n^2)). A coefficient depends only on those below it, so only the lower
// half is built and the upper half is its mirror image: there the products would be small
// differences of large numbers. Against the additive recursion the lower half agrees to 7e-16
// relative at 49 and 49; the counts are whole numbers exactly up to 2^53.
std::vector<double> rank_sum_counts(int m, int n) {
    if (m > n) std::swap(m, n);
    std::size_t top = static_cast<std::size_t>(m) * static_cast<std::size_t>(n), half = top / 2;
    std::vector<double> c(top + 1, 0.0);
    c[0] = 1;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(m); ++i) {
        std::size_t factor = static_cast<std::size_t>(n) + i;
        for (std::size_t k = half; k >= factor; --k) c[k] -= c[k - factor];
        for (std::size_t k = i; k <= half; ++k) c[k] += c[k - i];
    }
    for (std::size_t k = half + 1; k <= top; ++k) c[k] = c[top - k];
    return c;
}

std::vector<double> exact_rank_sum_counts(const std::vector<double>& x, const std::vector<double>& y) {
    if (x.empty() || y.empty() || x.size() >= 50 || y.size() >= 50) return {};
    std::vector<double> pooled(x);
    pooled.insert(pooled.end(), y.begin(), y.end());
    if (tie_correction(average_ranks(pooled)) > 0) return {};
    return rank_sum_counts(static_cast<int>(x.size()), static_cast<int>(y.size()));
}

double lower_sum(const std::vector<double>& counts, double q) {
    double total = 0, below = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        total += counts[k];
        if (static_cast<double>(k) <= q) below += counts[k];
    }
    return below / total;
}

int lower_quantile(const std::vector<double>& counts, double p) {
    double total = 0;
    for (double c : counts) total += c;
    double target = p - 10 * 2.220446049250313e-16, sum = 0;
    for (std::size_t q = 0; q < counts.size(); ++q) {
        sum += counts[q] / total;
        if (sum >= target) return static_cast<int>(q);
    }
    return static_cast<int>(counts.size()) - 1;
}

}  // namespace stats
