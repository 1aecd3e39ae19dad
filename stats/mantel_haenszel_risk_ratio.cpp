// Mantel-Haenszel common risk ratio of cohort strata (Rothman & Boice 1979) with the log limits
// of Greenland & Robins (Biometrics 1985), as epiR's epi.2by2 gives them (RR.mh.wald). With
// n1 = a + b exposed, n0 = c + d unexposed, m1 = a + c with the outcome, N the stratum's total:
//   RR = sum (a n0 / N) / sum (c n1 / N),
//   var ln RR = sum (m1 n1 n0 / N^2 - a c / N) / (sum (a n0 / N) sum (c n1 / N)).
// A stratum with an empty row or no one with the outcome adds nothing and is not counted. A
// numerator or denominator of 0 makes the ratio 0 or infinite, without log limits (NaN). Exact
// to rounding.
#include <cmath>
#include <limits>

#include "stats/stratified.h"

namespace stats {

strata_estimate mantel_haenszel_risk_ratio(std::span<const stratum_counts> strata) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    strata_estimate r{strata_status::none, {none, none, none}, 0};
    double numerator = 0, denominator = 0, variance = 0;
    for (const stratum_counts& k : strata) {
        double n1 = k.a + k.b, n0 = k.c + k.d, m1 = k.a + k.c, n = n1 + n0;
        if (!(n1 > 0 && n0 > 0 && m1 > 0)) continue;
        ++r.strata_used;
        numerator += k.a * n0 / n;
        denominator += k.c * n1 / n;
        variance += m1 * n1 * n0 / (n * n) - k.a * k.c / n;
    }
    if (r.strata_used == 0) return r;
    if (numerator == 0) {
        r.status = strata_status::zero;
        r.value.estimate = 0;
        return r;
    }
    if (denominator == 0) {
        r.status = strata_status::infinite;
        r.value.estimate = infinity;
        return r;
    }
    r.status = strata_status::estimated;
    double ratio = numerator / denominator;
    double spread = z_975() * std::sqrt(variance / (numerator * denominator));
    r.value = {ratio, std::exp(std::log(ratio) - spread), std::exp(std::log(ratio) + spread)};
    return r;
}

}  // namespace stats
