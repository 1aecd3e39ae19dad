// Quantile of Student's t on any positive number of degrees of freedom.
//
// Inverts student_t_lower by bisection on a bracket grown from the normal quantile, down to two
// adjacent doubles: the quantile is as accurate as the distribution function it inverts. The
// distribution is symmetric, so the upper half is solved as the negated lower half. p outside
// (0, 1): -inf at 0, +inf at 1, NaN otherwise.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

double student_t_quantile(double p, double df) {
    if (std::isnan(p) || p < 0.0 || p > 1.0 || !(df > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.0) return -std::numeric_limits<double>::infinity();
    if (p == 1.0) return std::numeric_limits<double>::infinity();
    if (p == 0.5) return 0.0;
    if (p > 0.5) return -student_t_quantile(1.0 - p, df);
    // The t quantile lies below the normal one in the lower tail; grow the bracket until it holds.
    double high = normal_quantile(p);
    double low = 2.0 * high - 1.0;
    while (student_t_lower(low, df) > p) {
        high = low;
        low *= 2.0;
        if (std::isinf(low)) return low;
    }
    for (int step = 0; step < 2000; ++step) {
        double middle = 0.5 * (low + high);
        if (middle <= low || middle >= high) break;
        (student_t_lower(middle, df) > p ? high : low) = middle;
    }
    return 0.5 * (low + high);
}

}  // namespace stats
