// REML for the random-effects model: Fisher scoring on tau² (Viechtbauer 2005, as metafor's
// rma.uni, whose default stopping change is 1e-5 where this one's is reml_tolerance = 1e-10), the
// check of the likelihood at tau² = 0, and the fit of a set of studies. tau² is as accurate as the
// stopping change; the estimate, its standard error and limits are then good to about 1e-12
// relative; the P of Q inherits chi_square_p's 1.5e-7 absolute, the z test's P is full precision.
#include "stats/reml_fit.h"

#include <algorithm>
#include <cmath>

#include "stats/estimates.h"
#include "stats/probability.h"

namespace stats {
namespace {

// The restricted log likelihood at tau², without its constant.
double reml_log_likelihood(int studies, const study_effect* effects, double tau_squared) {
    double log_sum = 0;
    for (int i = 0; i < studies; ++i)
        if (effects[i].present) log_sum += std::log(effects[i].v + tau_squared);
    weighted_sums s = weighted_sums_of(studies, effects, tau_squared);
    return -0.5 * (log_sum + std::log(s.w) + s.q);
}

}  // namespace

reml_scoring reml_fisher_scoring(int studies, const study_effect* effects, double start) {
    reml_scoring result;
    double tau2 = start;
    for (result.steps = 1; result.steps <= reml_step_limit; ++result.steps) {
        weighted_sums s = weighted_sums_of(studies, effects, tau2);
        double trace_p = s.w - s.w2 / s.w;
        double trace_pp = s.w2 - 2 * s.w3 / s.w + s.w2 * s.w2 / (s.w * s.w);
        double next = std::max(0.0, tau2 + (s.w2_residual2 - trace_p) / trace_pp);
        double change = std::fabs(next - tau2);
        tau2 = next;
        if (!std::isfinite(tau2)) return result;
        if (change < reml_tolerance) {
            result.converged = true;
            break;
        }
    }
    if (!result.converged) return result;
    constexpr double likelihood_tolerance = 1.220703125e-4;  // metafor's: the fourth root of machine epsilon
    if (tau2 > reml_tolerance &&
        reml_log_likelihood(studies, effects, 0) - reml_log_likelihood(studies, effects, tau2) > likelihood_tolerance)
        tau2 = 0;
    result.tau_squared = tau2;
    return result;
}

reml_fit fit_reml(int studies, const study_effect* effects) {
    reml_fit f;
    for (int i = 0; i < studies; ++i)
        if (effects[i].present) ++f.pooled;
    if (f.pooled == 0) return f;
    weighted_sums fixed = weighted_sums_of(studies, effects, 0);
    if (f.pooled == 1) {
        f.computed = true;
        f.tau_squared = 0;
        f.i_squared = 0;
        f.estimate = normal_estimate(fixed.mean, 1 / std::sqrt(fixed.w), z_975());
        return f;
    }
    heterogeneity_test& h = f.heterogeneity;
    h.computed = true;
    h.q = fixed.q;
    h.df = f.pooled - 1;
    h.p = stats::chi_square_p(h.q, h.df);
    h.i_squared = h.q > h.df ? 100 * (h.q - h.df) / h.q : 0;
    double trace_p = fixed.w - fixed.w2 / fixed.w;
    reml_scoring s = reml_fisher_scoring(studies, effects, std::max(0.0, (h.q - h.df) / trace_p));
    f.steps = s.steps;
    if (!s.converged) return f;
    f.computed = true;
    f.tau_squared = s.tau_squared;
    f.i_squared = 100 * s.tau_squared / (h.df / trace_p + s.tau_squared);
    weighted_sums random = weighted_sums_of(studies, effects, s.tau_squared);
    f.estimate = normal_estimate(random.mean, 1 / std::sqrt(random.w), z_975());
    return f;
}

}  // namespace stats
