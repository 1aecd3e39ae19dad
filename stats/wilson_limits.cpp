// Wilson's score limits for a proportion without continuity correction (Wilson, JASA 1927), as
// R's prop.test(x, n, correct = FALSE)$conf.int computes them:
//   (p + z^2/2n -+ z sqrt(p(1 - p)/n + z^2/4n^2)) / (1 + z^2/n),
// with the lower limit 0 at x = 0 and the upper 1 at x = n. Exact to rounding.
#include <cmath>
#include <limits>

#include "stats/estimates.h"

namespace stats {

interval wilson_limits(double x, double n) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(n > 0) || x < 0 || x > n) return {none, none, none};
    double p = x / n, z = z_975();
    double z22n = z * z / (2 * n);
    double spread = z * std::sqrt(p * (1 - p) / n + z22n / (2 * n));
    double lower = p <= 0 ? 0 : (p + z22n - spread) / (1 + 2 * z22n);
    double upper = p >= 1 ? 1 : (p + z22n + spread) / (1 + 2 * z22n);
    return {p, lower, upper};
}

}  // namespace stats
