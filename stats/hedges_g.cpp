// Hedges' g as metafor's escalc("SMD") computes it: d = (mean1 - mean2) / pooled SD, times the
// exact small-sample correction J(m) = Gamma(m/2) / (sqrt(m/2) Gamma((m - 1)/2)), m = n1 + n2 - 2
// (Hedges, J Educ Stat 1981; close to 1 - 3 / (4 (n1 + n2) - 9)); its variance
// 1/n1 + 1/n2 + g^2 / (2 (n1 + n2)), limits g -+ z sqrt(variance). NaN with fewer than two
// values in either group or no spread.
#include <cmath>
#include <limits>

#include "stats/mean_estimates.h"

namespace stats {

hedges_estimate hedges_g(const std::vector<double>& x, const std::vector<double>& y) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    hedges_estimate r{{none, none, none}, none, estimate_status::too_few_values};
    if (x.size() < 2 || y.size() < 2) return r;
    double n1 = static_cast<double>(x.size()), n2 = static_cast<double>(y.size());
    double m1 = 0, m2 = 0, ss = 0;
    for (double v : x) m1 += v;
    for (double v : y) m2 += v;
    m1 /= n1, m2 /= n2;
    for (double v : x) ss += (v - m1) * (v - m1);
    for (double v : y) ss += (v - m2) * (v - m2);
    double m = n1 + n2 - 2, sd = std::sqrt(ss / m);
    if (!(sd > 0)) {
        r.status = estimate_status::all_equal;
        return r;
    }
    double j = std::exp(std::lgamma(m / 2) - std::log(std::sqrt(m / 2)) - std::lgamma((m - 1) / 2));
    double g = j * (m1 - m2) / sd;
    r.variance = 1 / n1 + 1 / n2 + g * g / (2 * (n1 + n2));
    double spread = z_975() * std::sqrt(r.variance);
    r.value = {g, g - spread, g + spread};
    r.status = estimate_status::done;
    return r;
}

}  // namespace stats
