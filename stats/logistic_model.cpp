// Logistic regression by iteratively reweighted least squares, as R's glm(family = binomial) with
// summary() and confint.default().
//
// Each iteration solves the weighted least-squares problem of glm.fit by the same Householder QR
// as the linear model (householder_qr_of, rank tolerance 1e-7): working response
// z = eta + (y - mu) / mu'(eta), weights mu'(eta)^2 / (mu (1 - mu)), starting from
// mu = (y + 0.5) / 2. The inverse link and its derivative are bounded as R's logit link bounds them
// (eta beyond +-30 gives mu = eps / (1 + eps) or 1 / (1 + eps), mu' = eps), so the deviance stays
// finite. Iteration stops when |D - D_old| / (|D| + 0.1) < 1e-10 (glm.fit's test), at most 100
// times, and then takes one more step, so that the weights of the last QR are those of the
// converged estimates (glm's are of the iteration before). SE_j = sqrt((X'WX)^-1_jj) from that
// QR, z = b / SE with its normal two-sided P, Wald limits b -+ 1.959964 SE, odds ratios exp of
// those. Null deviance that of the mean; the likelihood
// ratio chi-square is null minus residual deviance on rank - 1 df; AIC = D + 2 rank (0/1 outcomes).
// At convergence the coefficients are good to about 1e-9 relative; the P values carry the 5e-6
// relative accuracy of the chi-square tail.
//
// Separation: when a combination of the predictors separates (some of) the events from the
// non-events, the likelihood has no maximum and the coefficients along that combination grow
// without bound while the fitted probabilities of the rows it separates go to 0 or 1. Such rows
// are found by iterating three more times from the converged fit (done only when some |eta| > 10):
// a separated row's eta moves by about one a step, any other row's by less than 1e-6. The terms
// left undetermined are those the other rows do not fix: the ones with a nonzero element in a null
// vector of the model matrix of the other rows (all of them when every row is separated). They are
// `separated`, without numbers; the other terms converge to finite estimates and are reported.
#include <cmath>
#include <limits>
#include <utility>

#include "stats/estimates.h"
#include "stats/householder_qr.h"
#include "stats/multiple_regression.h"
#include "stats/probability.h"

namespace stats {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();
constexpr double eps = std::numeric_limits<double>::epsilon();
constexpr double deviance_tolerance = 1e-10;
constexpr int max_iterations = 100;

double inverse_logit(double eta) {
    double t = eta < -30 ? eps : (eta > 30 ? 1 / eps : std::exp(eta));
    return t / (1 + t);
}

double logit_slope(double eta) {
    if (eta < -30 || eta > 30) return eps;
    double e = std::exp(eta);
    return e / ((1 + e) * (1 + e));
}

double deviance_of(const std::vector<double>& y, const std::vector<double>& mu) {
    double d = 0;
    for (std::size_t i = 0; i < y.size(); ++i) d += 2 * (y[i] == 1 ? std::log(1 / mu[i]) : std::log(1 / (1 - mu[i])));
    return d;
}

// One fit along the iterations: coefficients (0 for an aliased column), linear predictor,
// fitted probabilities, deviance, and the QR of the last weighted least-squares problem.
struct irls {
    const design_matrix* d;
    std::vector<double> beta, eta, mu;
    double deviance;
    householder_qr qr;

    void step() {
        const std::size_t n = d->rows, p = d->columns;
        std::vector<double> xw = std::move(qr.a), zw(n), w(n);  // the last QR's storage, no longer needed
        xw.resize(n * p);
        for (std::size_t i = 0; i < n; ++i) {
            double slope = logit_slope(eta[i]);
            w[i] = std::sqrt(slope * slope / (mu[i] * (1 - mu[i])));
            zw[i] = (eta[i] + (d->y[i] - mu[i]) / slope) * w[i];
        }
        for (std::size_t j = 0; j < p; ++j) {
            for (std::size_t i = 0; i < n; ++i) xw[j * n + i] = d->x[j * n + i] * w[i];
        }
        qr = householder_qr_of(std::move(xw), n, p);
        beta = least_squares_of(qr, std::move(zw)).coefficients;
        eta.assign(n, 0.0);
        for (std::size_t j = 0; j < p; ++j) {
            if (beta[j] == 0) continue;
            const double* x = d->x.data() + j * n;
            for (std::size_t i = 0; i < n; ++i) eta[i] += x[i] * beta[j];
        }
        for (std::size_t i = 0; i < n; ++i) mu[i] = inverse_logit(eta[i]);
        deviance = deviance_of(d->y, mu);
    }
};

regression_coefficient unestimated(std::string term, coefficient_status status) {
    return {std::move(term), status, {none, none, none}, none, none, none, {none, none, none}};
}

// The columns (among the ones not aliased) that the rows not in `separated` leave undetermined.
std::vector<bool> undetermined_columns(const design_matrix& d, const std::vector<bool>& aliased,
                                       const std::vector<bool>& separated) {
    std::vector<std::size_t> kept_columns, kept_rows;
    for (std::size_t j = 0; j < d.columns; ++j) {
        if (!aliased[j]) kept_columns.push_back(j);
    }
    for (std::size_t i = 0; i < d.rows; ++i) {
        if (!separated[i]) kept_rows.push_back(i);
    }
    std::vector<bool> free(d.columns, false);
    const std::size_t m = kept_rows.size(), k = kept_columns.size();
    if (m == 0) {
        for (std::size_t j : kept_columns) free[j] = true;
        return free;
    }
    std::vector<double> x(m * k);
    for (std::size_t c = 0; c < k; ++c) {
        for (std::size_t r = 0; r < m; ++r) x[c * m + r] = d.x[kept_columns[c] * d.rows + kept_rows[r]];
    }
    std::vector<double> norms(k);
    for (std::size_t c = 0; c < k; ++c) {
        double s = 0;
        for (std::size_t r = 0; r < m; ++r) s += x[c * m + r] * x[c * m + r];
        norms[c] = std::sqrt(s);
    }
    householder_qr qr = householder_qr_of(std::move(x), m, k);
    const std::size_t r = qr.rank;
    // Each column beyond the rank is a combination of the first r ones: column = sum c_i column_i,
    // c from R11 c = R12. The null vector (-c, 1) leaves every column in it free.
    for (std::size_t a = r; a < k; ++a) {
        std::size_t own = qr.pivot[a];
        free[kept_columns[own]] = true;
        std::vector<double> c(r);
        for (std::size_t i = 0; i < r; ++i) c[i] = qr.a[a * m + i];
        for (std::size_t i = r; i-- > 0;) {
            c[i] /= qr.a[i * m + i];
            for (std::size_t h = 0; h < i; ++h) c[h] -= c[i] * qr.a[i * m + h];
        }
        for (std::size_t i = 0; i < r; ++i) {
            std::size_t other = qr.pivot[i];
            if (std::fabs(c[i]) * norms[other] > 1e-6 * norms[own]) free[kept_columns[other]] = true;
        }
    }
    return free;
}

}  // namespace

logistic_fit logistic_model(const regression_data& data) {
    design_matrix d = design_matrix_of(data);
    logistic_fit fit{d.status,
                     static_cast<int>(d.rows),
                     d.rows_missing,
                     0,
                     unestimated("Intercept", coefficient_status::estimated),
                     {},
                     none,
                     none,
                     {none, none, none},
                     {none, none, none},
                     none,
                     none,
                     none,
                     false,
                     false,
                     0};
    if (d.status != regression_status::fitted) return fit;
    for (double y : data.outcome) {
        if (std::isfinite(y) && y != 0 && y != 1) {
            fit.status = regression_status::outcome_not_binary;
            return fit;
        }
    }
    const std::size_t n = d.rows, p = d.columns;
    double events = 0;
    for (double y : d.y) events += y;
    fit.events = static_cast<int>(events);
    if (events == 0 || events == static_cast<double>(n)) {
        fit.status = regression_status::outcome_constant;
        return fit;
    }

    irls state{&d, std::vector<double>(p, 0.0), std::vector<double>(n), std::vector<double>(n), 0, {}};
    for (std::size_t i = 0; i < n; ++i) {
        state.mu[i] = (d.y[i] + 0.5) / 2;
        state.eta[i] = std::log(state.mu[i] / (1 - state.mu[i]));
    }
    state.deviance = deviance_of(d.y, state.mu);
    bool converged = false;
    for (int iteration = 1; iteration <= max_iterations && !converged; ++iteration) {
        double old = state.deviance;
        state.step();
        fit.iterations = iteration;
        converged = std::fabs(state.deviance - old) / (std::fabs(state.deviance) + 0.1) < deviance_tolerance;
    }
    // Once more: the estimates' covariance then comes from weights at the converged estimates (a
    // QR's weights are those of the iteration before), and the estimates gain digits.
    if (converged) state.step();
    std::vector<bool> aliased = aliased_columns(state.qr);

    // Rows whose fitted probability is still on its way to 0 or 1.
    std::vector<bool> free(p, false);
    bool extreme = false;
    for (double eta : state.eta) extreme = extreme || std::fabs(eta) > 10;
    if (extreme || !converged) {
        irls probe = state;
        for (int more = 0; more < 3; ++more) probe.step();
        std::vector<bool> separated(n, false);
        bool any = false;
        for (std::size_t i = 0; i < n; ++i) {
            separated[i] = std::fabs(probe.eta[i] - state.eta[i]) > 1.0;
            any = any || separated[i];
        }
        if (any) {
            free = undetermined_columns(d, aliased, separated);
            fit.separation = true;
        }
    }
    if (!converged && !fit.separation) {
        fit.status = regression_status::not_converged;
        return fit;
    }

    std::vector<double> variances = unscaled_variances(state.qr);
    const double z = z_975();
    auto coefficient = [&](std::size_t j, std::string term) {
        if (aliased[j]) return unestimated(std::move(term), coefficient_status::aliased);
        if (free[j]) return unestimated(std::move(term), coefficient_status::separated);
        regression_coefficient c = unestimated(std::move(term), coefficient_status::estimated);
        double b = state.beta[j];
        c.se = std::sqrt(variances[j]);
        c.statistic = b / c.se;
        c.p = 2 * normal_lower(-std::fabs(c.statistic));
        c.estimate = {b, b - z * c.se, b + z * c.se};
        c.odds_ratio = {std::exp(b), std::exp(c.estimate.lower), std::exp(c.estimate.upper)};
        return c;
    };
    fit.intercept = coefficient(0, "Intercept");
    for (std::size_t j = 1; j < p; ++j) fit.terms.push_back(coefficient(j, d.terms[j - 1]));

    const std::size_t rank = state.qr.rank;
    std::vector<double> mean(n, events / static_cast<double>(n));
    fit.null_deviance = deviance_of(d.y, mean);
    fit.residual_deviance = state.deviance;
    if (rank > 1) {
        double chi2 = fit.null_deviance - fit.residual_deviance;
        fit.likelihood_ratio = {chi2, static_cast<double>(rank - 1), chi_square_p(chi2, static_cast<int>(rank - 1))};
    }
    fit.aic = state.deviance + 2 * static_cast<double>(rank);
    fit.hosmer_lemeshow = hosmer_lemeshow(state.mu, d.y);
    fit.roc_area = roc_area(state.mu, d.y);
    double smaller = events < static_cast<double>(n) - events ? events : static_cast<double>(n) - events;
    fit.events_per_parameter =
        rank > 1 ? smaller / static_cast<double>(rank - 1) : std::numeric_limits<double>::infinity();
    fit.few_events = fit.events_per_parameter < 10;
    return fit;
}

}  // namespace stats
