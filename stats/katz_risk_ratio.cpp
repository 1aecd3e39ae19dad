// Risk ratio p1 / p2 with Katz's log limits (Katz et al., Biometrics 1978):
//   exp(ln RR -+ z sqrt(1/a - 1/n1 + 1/c - 1/n2)).
// When a or c is 0, 0.5 is added to each of the four cells; when both are 0, or a row is empty,
// the ratio does not exist (NaN).
#include <cmath>
#include <limits>

#include "stats/estimates.h"

namespace stats {

ratio_estimate katz_risk_ratio(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    ratio_estimate r{{none, none, none}, false};
    if (a + b <= 0 || c + d <= 0 || (a == 0 && c == 0)) return r;
    if (a == 0 || c == 0) {
        a += 0.5, b += 0.5, c += 0.5, d += 0.5;
        r.half_added = true;
    }
    double n1 = a + b, n2 = c + d;
    double rr = (a / n1) / (c / n2);
    double spread = z_975() * std::sqrt(1 / a - 1 / n1 + 1 / c - 1 / n2);
    r.value = {rr, std::exp(std::log(rr) - spread), std::exp(std::log(rr) + spread)};
    return r;
}

}  // namespace stats
