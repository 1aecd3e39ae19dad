// Exact null distributions of the signed-rank V and the rank-sum W as counts, by the usual
// recursions (adding one rank, or one observation to either sample), in doubles: exact up to
// 2^53, relative rounding 1e-16 beyond; and R's lower-tail quantile rule on them.
#include <algorithm>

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

// counts[m][.] for samples of sizes m and n: W of (m, n) is W of (m - 1, n) shifted by n (the
// largest value in the first sample) or W of (m, n - 1).
std::vector<double> rank_sum_counts(int m, int n) {
    std::vector<std::vector<double>> row(static_cast<std::size_t>(n) + 1);
    for (int j = 0; j <= n; ++j) row[static_cast<std::size_t>(j)] = {1.0};  // m = 0
    for (int i = 1; i <= m; ++i) {
        std::vector<std::vector<double>> next(static_cast<std::size_t>(n) + 1);
        next[0] = {1.0};  // n = 0: W = 0 only
        for (int j = 1; j <= n; ++j) {
            std::vector<double> c(static_cast<std::size_t>(i * j) + 1, 0.0);
            const std::vector<double>& shifted = row[static_cast<std::size_t>(j)];
            const std::vector<double>& kept = next[static_cast<std::size_t>(j - 1)];
            for (std::size_t k = 0; k < shifted.size(); ++k) c[k + static_cast<std::size_t>(j)] += shifted[k];
            for (std::size_t k = 0; k < kept.size(); ++k) c[k] += kept[k];
            next[static_cast<std::size_t>(j)] = std::move(c);
        }
        row = std::move(next);
    }
    return row[static_cast<std::size_t>(n)];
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
