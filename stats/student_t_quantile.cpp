// Quantile of Student's t on any positive number of degrees of freedom.
//
// Inverts student_t_lower by bracketed_root on a bracket grown from the normal quantile, down to a
// few adjacent doubles: the quantile is as accurate as the distribution function it inverts. The
// distribution is symmetric, so the upper half is solved as the negated lower half. p outside
// (0, 1): -inf at 0, +inf at 1, NaN otherwise.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/probability.h"

namespace stats {

double student_t_quantile(double p, double df) {
    if (std::isnan(p) || p < 0.0 || p > 1.0 || !(df > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.0) return -std::numeric_limits<double>::infinity();
    if (p == 1.0) return std::numeric_limits<double>::infinity();
    if (p == 0.5) return 0.0;
    if (p > 0.5) return -student_t_quantile(1.0 - p, df);
    // The t quantile lies below the normal one in the lower tail; grow the bracket until it holds.
    auto f = [&](double t) { return student_t_lower(t, df) - p; };
    double high = normal_quantile(p), f_high = f(high);
    double low = 2.0 * high - 1.0, f_low = f(low);
    while (f_low > 0) {
        high = low, f_high = f_low;
        low *= 2.0;
        if (std::isinf(low)) return low;
        f_low = f(low);
    }
    // Far out in df the tail, good to 5e-6, may put the normal quantile just below the root.
    if (f_high <= 0) return high;
    return bracketed_root(f, low, high, f_low, f_high);
}

}  // namespace stats
