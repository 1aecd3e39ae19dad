// Mantel-Haenszel common odds ratio (Mantel & Haenszel, JNCI 1959) with the log limits of Robins,
// Breslow & Greenland (Biometrics 1986), as R's mantelhaen.test(x, correct = FALSE) gives them:
//   OR = R / S,  R = sum a d / N,  S = sum b c / N,
//   var ln OR = sum P R_k / (2 R^2) + sum (P S_k + Q R_k) / (2 R S) + sum Q S_k / (2 S^2),
// with P = (a + d) / N and Q = (b + c) / N in each stratum. Strata with a zero margin add nothing
// and are not counted. When R or S is 0 the ratio is 0 or infinite and has no log limits (NaN).
// Exact to rounding.
#include <cmath>
#include <limits>

#include "stats/stratified.h"

namespace stats {

pooled_estimate mantel_haenszel_odds_ratio(std::span<const stratum_counts> strata) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    pooled_estimate r{pooled_status::none, {none, none, none}, 0};
    double sum_r = 0, sum_s = 0, pr = 0, ps_qr = 0, qs = 0;
    for (const stratum_counts& k : strata) {
        if (has_zero_margin(k)) continue;
        ++r.strata_used;
        double n = k.a + k.b + k.c + k.d;
        double rk = k.a * k.d / n, sk = k.b * k.c / n, p = (k.a + k.d) / n, q = (k.b + k.c) / n;
        sum_r += rk, sum_s += sk;
        pr += p * rk, ps_qr += p * sk + q * rk, qs += q * sk;
    }
    if (r.strata_used == 0) return r;
    if (sum_r == 0) {
        r.status = pooled_status::zero;
        r.value.estimate = 0;
        return r;
    }
    if (sum_s == 0) {
        r.status = pooled_status::infinite;
        r.value.estimate = infinity;
        return r;
    }
    r.status = pooled_status::estimated;
    double odds_ratio = sum_r / sum_s;
    double se = std::sqrt(pr / (2 * sum_r * sum_r) + ps_qr / (2 * sum_r * sum_s) + qs / (2 * sum_s * sum_s));
    double spread = z_975() * se;
    r.value = {odds_ratio, odds_ratio * std::exp(-spread), odds_ratio * std::exp(spread)};
    return r;
}

}  // namespace stats
