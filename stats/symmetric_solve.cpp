// Linear systems of a small symmetric positive definite matrix (the log-rank variance, the Cox
// information) by Cholesky decomposition A = L L'. A pivot at or below 1e-12 of its diagonal
// element counts as singular (R's coxph uses 1.8e-12 for the same test). Backward stable.
#include <cmath>

#include "stats/survival.h"

namespace stats {

namespace {

constexpr double singular = 1e-12;

bool cholesky(const double* a, int m, double* l) {
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j <= i; ++j) {
            double s = a[i * m + j];
            for (int k = 0; k < j; ++k) s -= l[i * m + k] * l[j * m + k];
            if (i == j) {
                if (!(s > singular * std::fabs(a[i * m + i]))) return false;
                l[i * m + i] = std::sqrt(s);
            } else {
                l[i * m + j] = s / l[j * m + j];
            }
        }
    }
    return true;
}

void solve_with(const double* l, int m, const double* b, double* x) {
    for (int i = 0; i < m; ++i) {
        double s = b[i];
        for (int k = 0; k < i; ++k) s -= l[i * m + k] * x[k];
        x[i] = s / l[i * m + i];
    }
    for (int i = m - 1; i >= 0; --i) {
        double s = x[i];
        for (int k = i + 1; k < m; ++k) s -= l[k * m + i] * x[k];
        x[i] = s / l[i * m + i];
    }
}

}  // namespace

bool symmetric_solve(const double* a, int m, const double* b, double* x) {
    double l[survival_group_limit * survival_group_limit];
    if (m < 1 || m > survival_group_limit || !cholesky(a, m, l)) return false;
    solve_with(l, m, b, x);
    return true;
}

bool symmetric_inverse(const double* a, int m, double* inverse) {
    double l[survival_group_limit * survival_group_limit];
    if (m < 1 || m > survival_group_limit || !cholesky(a, m, l)) return false;
    for (int j = 0; j < m; ++j) {
        double unit[survival_group_limit] = {}, column[survival_group_limit];
        unit[j] = 1;
        solve_with(l, m, unit, column);
        for (int i = 0; i < m; ++i) inverse[i * m + j] = column[i];
    }
    return true;
}

}  // namespace stats
