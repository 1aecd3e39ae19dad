// The REML meta-regression of the effects on their standard errors that chooses the side of
// trim-and-fill, as metafor's trimfill does with rma(yi, vi, mods = sqrt(vi), method = "REML"):
// Fisher scoring with P = W - W X (X'WX)^-1 X'W written out for the 2 x 2 X'WX. Only the sign of
// the slope is used; the slope is good to about 1e-10 relative (tau² to reml_tolerance).
#include <algorithm>
#include <cmath>

#include "stats/meta_sensitivity.h"

namespace stats {
namespace {

// The weighted least-squares fit at tau² and the pieces of the scoring step.
struct regression_at {
    double slope = 0;
    double log_likelihood = 0;  // restricted, without its constant
    double rss = 0, trace_p = 0;
    double step = 0;  // (Y'PPY - tr P) / tr PP
};

regression_at regression_of(int k, const double* y, const double* v, double tau_squared) {
    double s[3] = {}, t[3] = {}, u[3] = {}, sy = 0, sxy = 0, log_sum = 0;
    for (int i = 0; i < k; ++i) {
        double w = 1 / (v[i] + tau_squared), x = std::sqrt(v[i]);
        double xs[3] = {1, x, x * x};
        for (int j = 0; j < 3; ++j) {
            s[j] += w * xs[j];
            t[j] += w * w * xs[j];
            u[j] += w * w * w * xs[j];
        }
        sy += w * y[i];
        sxy += w * x * y[i];
        log_sum += std::log(v[i] + tau_squared);
    }
    double det = s[0] * s[2] - s[1] * s[1];
    double b1 = (s[0] * sxy - s[1] * sy) / det, b0 = (s[2] * sy - s[1] * sxy) / det;
    double rss = 0, ypp = 0;
    for (int i = 0; i < k; ++i) {
        double w = 1 / (v[i] + tau_squared), e = y[i] - b0 - b1 * std::sqrt(v[i]);
        rss += w * e * e;
        ypp += w * w * e * e;
    }
    // A = (X'WX)^-1, B = X'W²X, C = X'W³X, all symmetric.
    double a00 = s[2] / det, a01 = -s[1] / det, a11 = s[0] / det;
    double trace_ab = a00 * t[0] + 2 * a01 * t[1] + a11 * t[2];
    double trace_ac = a00 * u[0] + 2 * a01 * u[1] + a11 * u[2];
    double m00 = a00 * t[0] + a01 * t[1], m01 = a00 * t[1] + a01 * t[2];
    double m10 = a01 * t[0] + a11 * t[1], m11 = a01 * t[1] + a11 * t[2];
    double trace_p = s[0] - trace_ab;
    double trace_pp = t[0] - 2 * trace_ac + m00 * m00 + 2 * m01 * m10 + m11 * m11;
    regression_at r;
    r.slope = b1;
    r.log_likelihood = -0.5 * (log_sum + std::log(det) + rss);
    r.rss = rss;
    r.trace_p = trace_p;
    r.step = (ypp - trace_p) / trace_pp;
    return r;
}

// The smallest eigenvalue of X'X for the columns 1 and sqrt(v).
double smallest_eigenvalue(int k, const double* v) {
    double sum = 0, sum2 = 0;
    for (int i = 0; i < k; ++i) {
        sum += std::sqrt(v[i]);
        sum2 += v[i];
    }
    double mean = sum / k, spread = 0;
    for (int i = 0; i < k; ++i) spread += (std::sqrt(v[i]) - mean) * (std::sqrt(v[i]) - mean);
    double det = k * spread, trace = k + sum2;
    double largest = 0.5 * (trace + std::sqrt(std::max(0.0, trace * trace - 4 * det)));
    return det / largest;
}

}  // namespace

funnel_regression funnel_regression_of(int k, const double* y, const double* v) {
    funnel_regression f;
    f.status = trim_fill_status::too_few_studies;
    if (k < 3) return f;
    f.status = trim_fill_status::equal_variances;
    if (smallest_eigenvalue(k, v) <= 1e-7) return f;
    f.status = trim_fill_status::not_converged;
    // From the method-of-moments value (DerSimonian-Laird's for a regression), (Q_E - (k - 2)) / tr P
    // at tau² = 0.
    regression_at at0 = regression_of(k, y, v, 0);
    double tau2 = std::max(0.0, (at0.rss - (k - 2)) / at0.trace_p);
    bool converged = false;
    for (int step = 1; step <= reml_step_limit; ++step) {
        double next = std::max(0.0, tau2 + regression_of(k, y, v, tau2).step);
        double change = std::fabs(next - tau2);
        tau2 = next;
        if (!std::isfinite(tau2)) return f;
        if (change < reml_tolerance) {
            converged = true;
            break;
        }
    }
    if (!converged) return f;
    constexpr double likelihood_tolerance = 1.220703125e-4;  // as in reml_fisher_scoring
    if (tau2 > reml_tolerance &&
        at0.log_likelihood - regression_of(k, y, v, tau2).log_likelihood > likelihood_tolerance)
        tau2 = 0;
    f.status = trim_fill_status::computed;
    f.slope = regression_of(k, y, v, tau2).slope;
    return f;
}

}  // namespace stats
