// ln(1 + u) - u to full double precision.
//
// For -0.79 <= u <= 1, with r = u / (2 + u) and y = r^2 (so y <= 0.43),
//   ln(1 + u) - u = r (2 y S(y) - u),  S(y) = 1/3 + y/5 + y^2/7 + ... ,
// the series of atanh summed until a term no longer changes the sum (at most about 45 terms);
// outside that range log1p(u) - u, which has no cancellation there. As R's log1pmx (nmath).
#include <cmath>

#include "stats/exact_tails.h"

namespace stats {

double log1p_minus_x_precise(double u) {
    if (u > 1 || u < -0.79149064) return std::log1p(u) - u;
    double r = u / (2 + u), y = r * r;
    double sum = 0, power = 1;
    for (int k = 0; k < 200; ++k) {
        double next = sum + power / (2 * k + 3);
        if (next == sum) break;
        sum = next;
        power *= y;
    }
    return r * (2 * y * sum - u);
}

}  // namespace stats
