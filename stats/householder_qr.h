// The QR decomposition of a model matrix by Householder reflections, with the limited column
// pivoting that finds its rank, and the least-squares solution and coefficient variances from it.
#pragma once
#include <cstddef>
#include <vector>

namespace stats {

// A column whose norm, once the columns before it are taken out, falls below this fraction of its
// own norm is aliased (a combination of the columns before it): R's lm() uses 1e-7.
inline constexpr double qr_tolerance = 1e-7;

// X (rows x columns, column-major) = Q R with its columns reordered: the aliased ones are moved to
// the end, in their order, so the first `rank` positions hold the columns that stay.
struct householder_qr {
    std::size_t rows = 0, columns = 0, rank = 0;
    std::vector<double> a;           // column-major: R on and above the diagonal, the reflections below
    std::vector<double> qraux;       // the first element of each reflection
    std::vector<std::size_t> pivot;  // pivot[k]: the original column now in position k
};
householder_qr householder_qr_of(std::vector<double> x, std::size_t rows, std::size_t columns,
                                 double tolerance = qr_tolerance);

// y (rows long) <- Q'y, and y <- Q y, through the reflections of the first `rank` columns.
void apply_qt(const householder_qr& qr, double* y);
void apply_q(const householder_qr& qr, double* y);

// Whether each original column was aliased.
std::vector<bool> aliased_columns(const householder_qr& qr);

// The least-squares coefficients by original column (0 for an aliased one) and the residuals
// y - X b, taken through Q as R's qr.resid() does.
struct least_squares {
    std::vector<double> coefficients;
    std::vector<double> residuals;
};
least_squares least_squares_of(const householder_qr& qr, std::vector<double> y);

// The diagonal of (R'R)^-1 by original column (NaN for an aliased one): the coefficients'
// variances for a unit residual variance.
std::vector<double> unscaled_variances(const householder_qr& qr);

}  // namespace stats
