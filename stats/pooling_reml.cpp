// REML random effects: tau² by Fisher scoring from the DerSimonian-Laird value, its Q-profile
// interval, the estimate with normal and with Hartung-Knapp-Sidik-Jonkman limits, and the
// prediction interval.
#include <algorithm>
#include <cmath>

#include "stats/estimate_solvers.h"
#include "stats/pooling.h"
#include "stats/probability.h"
#include "stats/reml_fit.h"

namespace stats {
namespace {

// tau² by Fisher scoring from start, with I² of the REML model.
void fisher_scoring(pooled_result& r, double start) {
    reml_tau_squared& t = r.reml_tau;
    reml_scoring s = reml_fisher_scoring(r.studies, r.study, start);
    t.steps = s.steps;
    t.converged = s.converged;
    if (!s.converged) return;
    t.computed = true;
    t.value = s.tau_squared;
    weighted_sums fixed = weighted_sums_at(r, 0);
    double typical = (r.pooled - 1) / (fixed.w - fixed.w2 / fixed.w);
    t.i_squared = 100 * s.tau_squared / (typical + s.tau_squared);
}

// The tau² at which the generalized Q equals target; Q falls as tau² grows, and Q(0) > target.
// The bracket [0, high] is doubled until Q(high) is at most target, then bracketed_root solves it
// down to a few adjacent doubles.
double q_profile_root(const pooled_result& r, double target, double guess) {
    auto f = [&](double tau2) { return weighted_sums_at(r, tau2).q - target; };
    double high = std::max(1.0, 10 * guess), f_high = f(high);
    for (int i = 0; i < 1100 && f_high > 0; ++i) high *= 2, f_high = f(high);
    if (f_high > 0) return high;
    return bracketed_root(f, 0, high, f(0), f_high);
}

// The limits are the tau² at which Q(tau²) reaches the upper and lower 2.5% points of chi-square
// on k - 1 df; a limit is 0 when Q(0) is already below its point.
void q_profile(pooled_result& r) {
    int df = r.pooled - 1;
    double q0 = weighted_sums_at(r, 0).q;
    double for_lower = stats::chi_square_quantile(0.025, df), for_upper = stats::chi_square_quantile(0.975, df);
    r.reml_tau.lower = q0 > for_lower ? q_profile_root(r, for_lower, r.reml_tau.value) : 0;
    r.reml_tau.upper = q0 > for_upper ? q_profile_root(r, for_upper, r.reml_tau.value) : 0;
}

}  // namespace

void pool_reml(pooled_result& r) {
    if (r.pooled < 2) return;
    fisher_scoring(r, r.dl_tau_squared);
    if (!r.reml_tau.computed) return;
    q_profile(r);
    double tau2 = r.reml_tau.value;
    weighted_sums s = weighted_sums_at(r, tau2);
    for (int i = 0; i < r.studies; ++i)
        if (r.study[i].present) r.weight_reml[i] = 100 / (r.study[i].v + tau2) / s.w;
    r.reml = normal_estimate(s.mean, 1 / std::sqrt(s.w));

    int df = r.pooled - 1;
    double t = stats::student_t_quantile(0.975, df);
    double se = std::sqrt(s.q / df / s.w);
    pooled_estimate& hk = r.hartung_knapp;
    // Studies that agree exactly (Q = 0) give limits of no width, as metafor gives them.
    hk.computed = std::isfinite(se) && se >= 0;
    hk.value = s.mean;
    hk.se = se;
    hk.lower = s.mean - t * se;
    hk.upper = s.mean + t * se;
    if (hk.computed && se > 0) r.hartung_knapp_p = 2 * stats::student_t_lower(-std::fabs(s.mean / se), df);
    else if (hk.computed) r.hartung_knapp_p = s.mean == 0 ? 1 : 0;
    if (hk.computed && se > 0) {
        hk.z = s.mean / se;
        hk.p = r.hartung_knapp_p;
    }

    pooled_estimate& pi = r.prediction;
    pi.computed = hk.computed;
    pi.value = s.mean;
    pi.se = std::sqrt(tau2 + se * se);
    pi.lower = s.mean - t * pi.se;
    pi.upper = s.mean + t * pi.se;
}

}  // namespace stats
