// Difference of two paired proportions, p1 - p2 = (a + b) / N - (a + c) / N for the table
// a b / c d, with the limits of Newcombe's method 10 (Stat Med 1998;17:2635): from the Wilson
// limits (l1, u1) of p1 and (l2, u2) of p2 and the correlation
//   phi = (ad - bc) / sqrt((a + b)(c + d)(a + c)(b + d))   (0 when that product is 0),
//   lower = D - sqrt((p1 - l1)^2 - 2 phi (p1 - l1)(u2 - p2) + (u2 - p2)^2),
//   upper = D + sqrt((u1 - p1)^2 - 2 phi (u1 - p1)(p2 - l2) + (p2 - l2)^2).
// NaN when N = 0. Exact to rounding.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/agreement.h"

namespace stats {

interval paired_difference(double a, double b, double c, double d) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    double n = a + b + c + d;
    if (!(n > 0)) return {none, none, none};
    interval r1 = wilson_limits(a + b, n), r2 = wilson_limits(a + c, n);
    double product = (a + b) * (c + d) * (a + c) * (b + d);
    double phi = product > 0 ? (a * d - b * c) / std::sqrt(product) : 0;
    double p1 = r1.estimate, p2 = r2.estimate, difference = p1 - p2;
    auto spread = [&](double x, double y) { return std::sqrt(std::max(0.0, x * x - 2 * phi * x * y + y * y)); };
    return {difference, difference - spread(p1 - r1.lower, r2.upper - p2),
            difference + spread(r1.upper - p1, p2 - r2.lower)};
}

}  // namespace stats
