// ln(1 + u) - u, without the loss of digits of the direct form for small u.
//
// For -0.5 <= u <= 1 the continued fraction
//   -u^2 / (2 + 4u / (3 + u / (4 + 9u / (5 + 4u / (6 + 16u / (7 + 9u / (8 + 25u / (9 + 16u / 10))))))))
// evaluated from the innermost level; relative accuracy about 2e-7 over that range. Outside it the
// direct form, which has no cancellation there.
#include <cmath>

#include "stats/probability.h"

namespace stats {

double log1p_minus_x(double u) {
    if (u < -0.5 || u > 1.0) return std::log(u + 1.0) - u;
    double f = 9.0 + 16.0 * u / 10.0;
    f = 8.0 + 25.0 * u / f;
    f = 7.0 + 9.0 * u / f;
    f = 6.0 + 16.0 * u / f;
    f = 5.0 + 4.0 * u / f;
    f = 4.0 + 9.0 * u / f;
    f = 3.0 + u / f;
    f = 2.0 + 4.0 * u / f;
    return -u * u / f;
}

}  // namespace stats
