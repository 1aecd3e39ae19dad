// The statistics of one proportion: p with its standard error and score limits, and its z test.
//
// p = x / n, SE = sqrt(p (1 - p) / n); the 95% limits are Wilson's score interval with
// z^2 = 3.8416: k = z^2 / n, (2p + k -+ sqrt(4 p (1 - p) k + k^2)) / (2k + 2). The test of p = p0
// uses SE0 = sqrt(p0 (1 - p0) / n), z = (p - p0) / SE0 and, with the continuity correction,
// sign(p - p0) max(0, |p - p0| - 1 / (2n)) / SE0, both two-sided against the standard normal
// distribution (the score test; z squared is prop.test's chi-square). Exact to double precision.
#include <cmath>

#include "stats/probability.h"
#include "stats/table_measures.h"

namespace stats {

proportion_values proportion_measures(float x, float without, double p0) {
    proportion_values v;
    if (!(x >= 0 && without >= 0) || std::isinf(x) || std::isinf(without)) {
        v.state = proportion_negative;
        return v;
    }
    double n = static_cast<double>(x) + without;
    if (n == 0) {
        v.state = proportion_empty;
        return v;
    }
    double p = x / n;
    v.p = p;
    v.se = std::sqrt(p * (1 - p) / n);
    double k = 3.8416 / n;
    double root = std::sqrt(4 * p * (1 - p) * k + k * k);
    v.lower = (2 * p + k - root) / (2 * k + 2);
    v.upper = (2 * p + k + root) / (2 * k + 2);
    if (p0 == 0.0 || p0 == 1.0) {
        v.test = test_at_bound;
        return v;
    }
    if (!(p0 > 0.0 && p0 < 1.0)) {
        v.test = test_outside;
        return v;
    }
    double se0 = std::sqrt(p0 * (1 - p0) / n);
    v.t = (p - p0) / se0;
    // The continuity correction moves p half a subject towards p0, and stops at p0 rather than
    // crossing it when p is closer than that.
    double sign = p > p0 ? 1.0 : p < p0 ? -1.0 : 0.0;
    double corrected = std::fabs(p - p0) - 1 / (2 * n);
    v.t_corrected = sign * (corrected > 0 ? corrected : 0.0) / se0;
    v.p_value = 2 * normal_lower(-std::fabs(v.t));
    v.p_corrected = 2 * normal_lower(-std::fabs(v.t_corrected));
    return v;
}

}  // namespace stats
