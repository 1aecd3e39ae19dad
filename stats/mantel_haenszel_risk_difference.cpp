// Mantel-Haenszel common risk difference of cohort strata with the Greenland-Robins variance
// (Biometrics 1985), as epiR's epi.2by2 gives it (ARisk.mh.green, its zMHRD.GR). With p1 = a / n1
// among the n1 = a + b exposed, p0 = c / n0 among the n0 = c + d unexposed and w = n1 n0 / N in
// each stratum (for the help page):
//   RD = sum w (p1 - p0) / sum w,
//   var RD = sum w^2 [p1 (1 - p1) / n1 + p0 (1 - p0) / n0] / (sum w)^2
//          = sum (a b n0^3 + c d n1^3) / (n1 n0 N^2) / (sum n1 n0 / N)^2,
//   limits RD -+ z sqrt(var RD).
// A stratum with an empty row adds nothing and is not counted. Exact to rounding.
#include <cmath>
#include <limits>

#include "stats/stratified.h"

namespace stats {

strata_estimate mantel_haenszel_risk_difference(std::span<const stratum_counts> strata) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    strata_estimate r{strata_status::none, {none, none, none}, 0};
    double weights = 0, weighted = 0, variance = 0;
    for (const stratum_counts& k : strata) {
        double n1 = k.a + k.b, n0 = k.c + k.d;
        if (!(n1 > 0 && n0 > 0)) continue;
        ++r.strata_used;
        double w = n1 * n0 / (n1 + n0), p1 = k.a / n1, p0 = k.c / n0;
        weights += w;
        weighted += w * (p1 - p0);
        variance += w * w * (p1 * (1 - p1) / n1 + p0 * (1 - p0) / n0);
    }
    if (r.strata_used == 0) return r;
    r.status = strata_status::estimated;
    double difference = weighted / weights, spread = z_975() * std::sqrt(variance) / weights;
    r.value = {difference, difference - spread, difference + spread};
    return r;
}

}  // namespace stats
