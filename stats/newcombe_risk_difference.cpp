// Risk difference p1 - p2 with Newcombe's hybrid score limits (method 10 of Newcombe, Statistics
// in Medicine 1998) from the Wilson limits (l1, u1) and (l2, u2) of the two risks:
//   lower = RD - sqrt((p1 - l1)^2 + (u2 - p2)^2),  upper = RD + sqrt((u1 - p1)^2 + (p2 - l2)^2).
// NaN when a row is empty.
#include <cmath>
#include <limits>

#include "stats/estimates.h"

namespace stats {

interval newcombe_risk_difference(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (a + b <= 0 || c + d <= 0) return {none, none, none};
    interval r1 = wilson_limits(a, a + b), r2 = wilson_limits(c, c + d);
    double p1 = r1.estimate, p2 = r2.estimate, rd = p1 - p2;
    return {rd, rd - std::hypot(p1 - r1.lower, r2.upper - p2), rd + std::hypot(r1.upper - p1, p2 - r2.lower)};
}

}  // namespace stats
