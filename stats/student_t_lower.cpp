// Lower tail of Student's t on any positive number of degrees of freedom.
//
// P(T <= t) = I_x(df/2, 1/2) / 2 with x = df / (df + t^2) for t < 0, and 1 minus that for t > 0;
// the tail is taken directly from incomplete_beta, never as 1 - (a number near 1), so small tails
// keep their relative accuracy (that of incomplete_beta, about 5e-6; tails below about 1e-16 may
// come out as 0). Welch's test and the Hartung-Knapp intervals need degrees of freedom that are
// not whole numbers. NaN when df is not positive or t is NaN.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

double student_t_lower(double t, double df) {
    if (!(df > 0.0) || std::isnan(t)) return std::numeric_limits<double>::quiet_NaN();
    if (std::isinf(t)) return t < 0.0 ? 0.0 : 1.0;
    if (std::isinf(df)) return normal_lower(t);
    double tt = t * t;
    double tail = 0.5 * incomplete_beta(df / (df + tt), tt / (df + tt), df / 2.0, 0.5);
    return t < 0.0 ? tail : 1.0 - tail;
}

}  // namespace stats
