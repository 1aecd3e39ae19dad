// The Mantel-Haenszel odds ratio (Mantel & Haenszel, JNCI 1959) with the variance of its
// logarithm by Robins, Breslow & Greenland (Biometrics 1986):
//   OR = R / S,  R = sum a d / N,  S = sum b c / N,
//   var ln OR = sum P R_k / (2 R^2) + sum (P S_k + Q R_k) / (2 R S) + sum Q S_k / (2 S^2),
// with P = (a + d) / N and Q = (b + c) / N in each table: of studies as metafor's
// rma.mh(measure = "OR") pools them, and of strata as R's mantelhaen.test(x, correct = FALSE).
// Exact sums in double precision, good to about 1e-15 relative.
#include <cmath>
#include <limits>

#include "stats/estimates.h"
#include "stats/stratified.h"
#include "stats/study_effects.h"

namespace stats {
namespace {

// The sums of the tables added so far.
struct mantel_haenszel_sums {
    double r = 0, s = 0, pr = 0, ps_qr = 0, qs = 0;
    int tables = 0;

    void add(double a, double b, double c, double d) {
        double n = a + b + c + d;
        double rk = a * d / n, sk = b * c / n, p = (a + d) / n, q = (b + c) / n;
        r += rk, s += sk;
        pr += p * rk, ps_qr += p * sk + q * rk, qs += q * sk;
        ++tables;
    }
    double log_variance() const { return pr / (2 * r * r) + ps_qr / (2 * r * s) + qs / (2 * s * s); }
};

}  // namespace

pooled_estimate mantel_haenszel_odds_ratio(int studies, const study_counts* counts) {
    mantel_haenszel_sums m;
    for (int i = 0; i < studies; ++i) {
        const study_counts& s = counts[i];
        if (double(s.patients_treated) + s.patients_control <= 0) continue;
        m.add(s.events_treated, s.patients_treated - s.events_treated, s.events_control,
              s.patients_control - s.events_control);
    }
    if (m.r == 0 || m.s == 0) return pooled_estimate{};
    return normal_estimate(std::log(m.r / m.s), std::sqrt(m.log_variance()), z_975());
}

// Strata with a zero margin add nothing and are not counted. When R or S is 0 the ratio is 0 or
// infinite and has no log limits (NaN).
strata_estimate mantel_haenszel_odds_ratio(std::span<const stratum_counts> strata) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    strata_estimate r{strata_status::none, {none, none, none}, 0};
    mantel_haenszel_sums m;
    for (const stratum_counts& k : strata)
        if (!has_zero_margin(k)) m.add(k.a, k.b, k.c, k.d);
    r.strata_used = m.tables;
    if (m.tables == 0) return r;
    if (m.r == 0) {
        r.status = strata_status::zero;
        r.value.estimate = 0;
        return r;
    }
    if (m.s == 0) {
        r.status = strata_status::infinite;
        r.value.estimate = infinity;
        return r;
    }
    r.status = strata_status::estimated;
    double odds_ratio = m.r / m.s, spread = z_975() * std::sqrt(m.log_variance());
    r.value = {odds_ratio, odds_ratio * std::exp(-spread), odds_ratio * std::exp(spread)};
    return r;
}

}  // namespace stats
