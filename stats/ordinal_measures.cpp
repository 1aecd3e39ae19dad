// Goodman and Kruskal's gamma, Kendall's tau b (square tables) or Stuart's tau c, and their t test.
//
// For each cell, C_ij = cells above-left plus below-right, D_ij = below-left plus above-right;
// P = sum t C, Q = sum t D (each pair counted twice), W = sum t (C - D)^2.
//   gamma = (P - Q) / (P + Q),  var = 4 (W - (P - Q)^2 / N) / (P + Q)^2,  t = gamma / sqrt(var)
// with floor(0.4 N + 0.5) degrees of freedom; the variance is taken under no association, so the
// same t serves tau b = (P - Q) / sqrt((N^2 - sum r^2)(N^2 - sum c^2)) and
// tau c = m (P - Q) / (N^2 (m - 1)), m = min(R, C). Exact to double precision. When every pair is
// concordant (or every pair discordant) the variance is zero and t has no value.
#include <cmath>

#include "stats/probability.h"
#include "stats/table_measures.h"

namespace stats {
namespace {

double block(const count_matrix t, int top, int bottom, int left, int right) {
    double sum = 0;
    for (int i = top; i <= bottom; ++i) {
        for (int j = left; j <= right; ++j) sum += t[i][j];
    }
    return sum;
}

}  // namespace

ordinal_values ordinal_measures(const count_matrix t, int rows, int columns, const table_margins& m) {
    double p = 0, q = 0, w = 0;
    for (int i = 1; i <= rows; ++i) {
        for (int j = 1; j <= columns; ++j) {
            double c = block(t, 1, i - 1, 1, j - 1) + block(t, i + 1, rows, j + 1, columns);
            double d = block(t, i + 1, rows, 1, j - 1) + block(t, 1, i - 1, j + 1, columns);
            p += t[i][j] * c;
            q += t[i][j] * d;
            w += t[i][j] * (c - d) * (c - d);
        }
    }
    double n = m.total;
    ordinal_values v{};
    // Capped, as the proportion test caps its degrees of freedom, so that no table makes them wrap.
    double df = std::floor(0.4 * n + 0.5);
    v.df = df < 2147483647.0 ? (df > 0 ? static_cast<int>(df) : 0) : 2147483647;
    v.defined = p + q > 0;
    if (!v.defined) return v;
    v.gamma = (p - q) / (p + q);
    if (rows == columns) {
        double rr = 0, cc = 0;
        for (int i = 1; i <= rows; ++i) rr += static_cast<double>(m.row[i]) * m.row[i];
        for (int j = 1; j <= columns; ++j) cc += static_cast<double>(m.column[j]) * m.column[j];
        v.tau = (p - q) / std::sqrt((n * n - rr) * (n * n - cc));
    } else {
        double k = rows < columns ? rows : columns;
        v.tau = k * (p - q) / (n * n * (k - 1));
    }
    // W - (P - Q)^2 / N is a sum of squares about its mean; rounding may leave a speck of it when
    // it is zero, so anything below 1e-10 of W counts as zero.
    double spread = w - (p - q) * (p - q) / n;
    v.t_defined = spread > 1e-10 * w && v.df >= 1;
    if (v.t_defined) {
        double var = 4.0 * spread / ((p + q) * (p + q));
        v.t = v.gamma / std::sqrt(var);
        v.p = student_t_p(v.t, v.df);
    }
    return v;
}

}  // namespace stats
