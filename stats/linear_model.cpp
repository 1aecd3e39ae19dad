// Least-squares multiple regression, as R's lm() with summary() and confint().
//
// The model matrix is decomposed by householder_qr_of with R's rank detection (tolerance 1e-7), so
// an aliased column gets no coefficient, as lm's NA. With n rows, rank k and residuals r:
// sigma^2 = sum r^2 / (n - k); SE_j = sigma sqrt((R'R)^-1_jj); t = b / SE on n - k df with its
// two-sided P; limits b -+ t_0.975 SE. The model's F = (MSS / (k - 1)) / sigma^2 on k - 1 and
// n - k df, MSS the sum of squares of the fitted values about their mean; R^2 = MSS / (MSS + RSS),
// adjusted 1 - (1 - R^2) (n - 1) / (n - k). Coefficients and sums of squares are as accurate as the
// QR decomposition (near full precision for a well-conditioned X); the P values and t limits carry
// the 5e-6 and 1e-6 relative accuracy of the t and F tails and the t quantile.
#include <cmath>
#include <limits>
#include <utility>

#include "stats/householder_qr.h"
#include "stats/multiple_regression.h"
#include "stats/probability.h"

namespace stats {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

regression_coefficient unestimated(std::string term, coefficient_status status) {
    return {std::move(term), status, {none, none, none}, none, none, none, {none, none, none}};
}

}  // namespace

linear_fit linear_model(const regression_data& data) {
    design_matrix d = design_matrix_of(data);
    linear_fit fit{d.status,
                   static_cast<int>(d.rows),
                   d.rows_missing,
                   unestimated("Intercept", coefficient_status::estimated),
                   {},
                   {none, none, none, none},
                   none,
                   none,
                   none,
                   0};
    if (d.status != regression_status::fitted) return fit;
    const std::size_t n = d.rows, p = d.columns;
    householder_qr qr = householder_qr_of(std::move(d.x), n, p);
    least_squares ls = least_squares_of(qr, d.y);
    std::vector<bool> aliased = aliased_columns(qr);
    std::vector<double> variances = unscaled_variances(qr);
    const std::size_t rank = qr.rank;
    fit.residual_df = static_cast<int>(n - rank);

    double rss = 0, mean_fitted = 0;
    for (std::size_t i = 0; i < n; ++i) {
        rss += ls.residuals[i] * ls.residuals[i];
        mean_fitted += d.y[i] - ls.residuals[i];
    }
    mean_fitted /= static_cast<double>(n);
    double mss = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double f = d.y[i] - ls.residuals[i] - mean_fitted;
        mss += f * f;
    }
    const bool has_df = fit.residual_df > 0;
    const double rdf = fit.residual_df;
    const double variance = has_df ? rss / rdf : none;
    const double t = has_df ? student_t_quantile(0.975, rdf) : none;

    auto coefficient = [&](std::size_t j, std::string term) {
        if (aliased[j]) return unestimated(std::move(term), coefficient_status::aliased);
        regression_coefficient c = unestimated(std::move(term), coefficient_status::estimated);
        double b = ls.coefficients[j];
        c.estimate.estimate = b;
        if (!has_df) return c;
        c.se = std::sqrt(variance * variances[j]);
        c.statistic = b / c.se;
        c.p = student_t_p(c.statistic, fit.residual_df);
        c.estimate.lower = b - t * c.se;
        c.estimate.upper = b + t * c.se;
        return c;
    };
    fit.intercept = coefficient(0, "Intercept");
    for (std::size_t j = 1; j < p; ++j) fit.terms.push_back(coefficient(j, d.terms[j - 1]));

    fit.r_squared = mss / (mss + rss);
    if (has_df) {
        fit.residual_sd = std::sqrt(variance);
        fit.adjusted_r_squared = 1.0 - (1.0 - fit.r_squared) * (static_cast<double>(n) - 1.0) / rdf;
    }
    if (has_df && rank > 1) {
        double df1 = static_cast<double>(rank - 1);
        fit.model.statistic = (mss / df1) / variance;
        fit.model.df1 = df1;
        fit.model.df2 = rdf;
        fit.model.p = f_upper(fit.model.statistic, df1, rdf);
    }
    return fit;
}

}  // namespace stats
