// QR decomposition by Householder reflections with limited column pivoting, and least squares
// from it.
//
// The decomposition is that of LINPACK's dqrdc as R modifies it in dqrdc2 (used by lm and glm):
// the columns are reduced left to right; before column l is reflected, while its norm (kept up to
// date as the columns before it are taken out) is below tolerance times its original norm, it is
// moved to the right-hand end and the columns after it move one place left. The columns that stay
// keep their order, so an aliased column is always the later of two collinear ones, and an all-zero
// column (a level with no rows) is aliased. The norms are downdated as LINPACK does and computed
// afresh when the downdate would lose their digits. Rank and pivot therefore agree with R's
// qr(x, tol = 1e-7)$rank and $pivot. The solution and the residuals are those of dqrsl: Q'y, back
// substitution in R, and the residuals as Q applied to the trailing part of Q'y. Backward stable:
// the coefficients are as accurate as the condition of X allows, with no squaring of it as the
// normal equations would have.
#include "stats/householder_qr.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

namespace stats {
namespace {

// x'y over n elements, in four running sums (the loop then runs in parallel lanes).
double dot(const double* x, const double* y, std::size_t n) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += x[i] * y[i];
        s1 += x[i + 1] * y[i + 1];
        s2 += x[i + 2] * y[i + 2];
        s3 += x[i + 3] * y[i + 3];
    }
    for (; i < n; ++i) s0 += x[i] * y[i];
    return (s0 + s1) + (s2 + s3);
}

// y += t x, four elements at a time for the same reason.
void axpy(double t, const double* x, double* y, std::size_t n) {
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        double x0 = x[i], x1 = x[i + 1], x2 = x[i + 2], x3 = x[i + 3];
        double y0 = y[i], y1 = y[i + 1], y2 = y[i + 2], y3 = y[i + 3];
        y[i] = y0 + t * x0;
        y[i + 1] = y1 + t * x1;
        y[i + 2] = y2 + t * x2;
        y[i + 3] = y3 + t * x3;
    }
    for (; i < n; ++i) y[i] += t * x[i];
}

// The Euclidean norm; scaled by the largest element where the squares would overflow or underflow.
double norm(const double* x, std::size_t n) {
    double s = dot(x, x, n);
    if (s > 1e-280 && s < 1e280) return std::sqrt(s);
    double largest = 0;
    for (std::size_t i = 0; i < n; ++i) largest = std::fmax(largest, std::fabs(x[i]));
    if (largest == 0 || std::isinf(largest)) return largest;
    double scaled = 0;
    for (std::size_t i = 0; i < n; ++i) scaled += (x[i] / largest) * (x[i] / largest);
    return largest * std::sqrt(scaled);
}

// Applies the reflection of position j to y (rows long).
void reflect(const householder_qr& qr, std::size_t j, double* y) {
    const double* u = qr.a.data() + j * qr.rows + j;
    double u0 = qr.qraux[j];
    std::size_t n = qr.rows - j;
    double t = -(u0 * y[j] + dot(u + 1, y + j + 1, n - 1)) / u0;
    y[j] += t * u0;
    axpy(t, u + 1, y + j + 1, n - 1);
}

// dqrsl's min(rank, rows - 1): a last row has nothing below it to reflect.
std::size_t reflections(const householder_qr& qr) {
    std::size_t below = qr.rows == 0 ? 0 : qr.rows - 1;
    return qr.rank < below ? qr.rank : below;
}

}  // namespace

householder_qr householder_qr_of(std::vector<double> x, std::size_t rows, std::size_t columns, double tolerance) {
    householder_qr qr;
    qr.rows = rows;
    qr.columns = columns;
    qr.a = std::move(x);
    qr.qraux.assign(columns, 0.0);
    qr.pivot.resize(columns);
    std::iota(qr.pivot.begin(), qr.pivot.end(), std::size_t{0});
    if (rows == 0 || columns == 0) return qr;
    const std::size_t n = rows;
    auto column = [&](std::size_t j) { return qr.a.data() + j * n; };
    // qraux: the current norm of each column's remaining part; current: the norm it was last
    // computed afresh; original: its norm before any reduction (1 for an all-zero column).
    std::vector<double> current(columns), original(columns);
    for (std::size_t j = 0; j < columns; ++j) {
        qr.qraux[j] = norm(column(j), n);
        current[j] = qr.qraux[j];
        original[j] = qr.qraux[j] == 0 ? 1.0 : qr.qraux[j];
    }
    const std::size_t last = rows < columns ? rows : columns;
    std::size_t kept = last;  // positions from kept on hold the aliased columns
    std::vector<double> moved(n);
    for (std::size_t l = 0; l < last; ++l) {
        while (l < kept && qr.qraux[l] < original[l] * tolerance) {
            // Move column l to position last - 1, the ones after it one place left.
            std::copy(column(l), column(l) + n, moved.begin());
            for (std::size_t j = l + 1; j < last; ++j) std::copy(column(j), column(j) + n, column(j - 1));
            std::copy(moved.begin(), moved.end(), column(last - 1));
            auto rotate = [&](auto& v) {
                auto held = v[l];
                for (std::size_t j = l + 1; j < last; ++j) v[j - 1] = v[j];
                v[last - 1] = held;
            };
            rotate(qr.pivot);
            rotate(qr.qraux);
            rotate(current);
            rotate(original);
            --kept;
        }
        if (l + 1 == n) break;
        double* xl = column(l) + l;
        double nrmxl = norm(xl, n - l);
        if (nrmxl == 0) {
            qr.qraux[l] = 0;  // nothing left to reflect
            continue;
        }
        if (xl[0] != 0) nrmxl = std::copysign(nrmxl, xl[0]);
        const double scale = 1.0 / nrmxl;
        for (std::size_t i = 0; i < n - l; ++i) xl[i] *= scale;
        xl[0] += 1.0;
        for (std::size_t j = l + 1; j < columns; ++j) {
            double* xj = column(j) + l;
            double t = -dot(xl, xj, n - l) / xl[0];
            axpy(t, xl, xj, n - l);
            if (qr.qraux[j] == 0) continue;
            double left = std::fmax(1.0 - (std::fabs(xj[0]) / qr.qraux[j]) * (std::fabs(xj[0]) / qr.qraux[j]), 0.0);
            double ratio = qr.qraux[j] / current[j];
            if (1.0 + 0.05 * left * ratio * ratio != 1.0) {
                qr.qraux[j] *= std::sqrt(left);
            } else {
                qr.qraux[j] = norm(xj + 1, n - l - 1);
                current[j] = qr.qraux[j];
            }
        }
        qr.qraux[l] = xl[0];
        xl[0] = -nrmxl;
    }
    qr.rank = kept;
    return qr;
}

void apply_qt(const householder_qr& qr, double* y) {
    std::size_t m = reflections(qr);
    for (std::size_t j = 0; j < m; ++j) {
        if (qr.qraux[j] != 0) reflect(qr, j, y);
    }
}

void apply_q(const householder_qr& qr, double* y) {
    for (std::size_t j = reflections(qr); j-- > 0;) {
        if (qr.qraux[j] != 0) reflect(qr, j, y);
    }
}

std::vector<bool> aliased_columns(const householder_qr& qr) {
    std::vector<bool> aliased(qr.columns, false);
    for (std::size_t k = qr.rank; k < qr.columns; ++k) aliased[qr.pivot[k]] = true;
    return aliased;
}

least_squares least_squares_of(const householder_qr& qr, std::vector<double> y) {
    least_squares s;
    s.coefficients.assign(qr.columns, 0.0);
    apply_qt(qr, y.data());
    const std::size_t k = qr.rank, n = qr.rows;
    std::vector<double> b(y.begin(), y.begin() + static_cast<std::ptrdiff_t>(k));
    for (std::size_t j = k; j-- > 0;) {
        b[j] /= qr.a[j * n + j];
        axpy(-b[j], qr.a.data() + j * n, b.data(), j);
    }
    for (std::size_t j = 0; j < k; ++j) s.coefficients[qr.pivot[j]] = b[j];
    for (std::size_t i = 0; i < k; ++i) y[i] = 0;
    apply_q(qr, y.data());
    s.residuals = std::move(y);
    return s;
}

std::vector<double> unscaled_variances(const householder_qr& qr) {
    const std::size_t k = qr.rank, n = qr.rows;
    std::vector<double> v(qr.columns, std::numeric_limits<double>::quiet_NaN());
    // T = R^-1 column by column (upper triangular, k x k), then diag(T T').
    std::vector<double> t(k * k, 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        t[j * k + j] = 1.0 / qr.a[j * n + j];
        for (std::size_t i = j; i-- > 0;) {
            double s = 0;
            for (std::size_t m = i + 1; m <= j; ++m) s += qr.a[m * n + i] * t[j * k + m];
            t[j * k + i] = -s / qr.a[i * n + i];
        }
    }
    for (std::size_t i = 0; i < k; ++i) {
        double s = 0;
        for (std::size_t j = i; j < k; ++j) s += t[j * k + i] * t[j * k + i];
        v[qr.pivot[i]] = s;
    }
    return v;
}

}  // namespace stats
