// Quantile of Student's t on any positive number of degrees of freedom.
//
// From 100 df on, for normal quantiles z up to 3.5 in size (tails down to 2.3e-4), the
// Cornish-Fisher expansion of t in powers of 1/df (Abramowitz & Stegun 26.7.5) to five terms,
//   t = z + g1(z) / df + g2(z) / df^2 + ... + g5(z) / df^5,
// whose remainder there is below 1e-10 relative (against R's qt); it takes a microsecond where
// the root finder below evaluates the incomplete beta function on its slowest ground many
// times. Otherwise student_t_lower is inverted by bracketed_root on a bracket grown from the
// normal quantile, down to a few adjacent doubles: the quantile is as accurate as the
// distribution function it inverts. The distribution is symmetric, so the upper half is solved
// as the negated lower half. p outside (0, 1): -inf at 0, +inf at 1, NaN otherwise.
#include <cmath>
#include <limits>

#include "stats/estimate_solvers.h"
#include "stats/probability.h"

namespace stats {
namespace {

// The expansion for z = normal_quantile(p).
double cornish_fisher_t(double z, double df) {
    double z2 = z * z;
    double g1 = (z2 + 1.0) / 4.0;
    double g2 = ((5.0 * z2 + 16.0) * z2 + 3.0) / 96.0;
    double g3 = (((3.0 * z2 + 19.0) * z2 + 17.0) * z2 - 15.0) / 384.0;
    double g4 = ((((79.0 * z2 + 776.0) * z2 + 1482.0) * z2 - 1920.0) * z2 - 945.0) / 92160.0;
    double g5 = (((((27.0 * z2 + 339.0) * z2 + 930.0) * z2 - 1782.0) * z2 - 765.0) * z2 + 17955.0) / 368640.0;
    return z * (1.0 + (g1 + (g2 + (g3 + (g4 + g5 / df) / df) / df) / df) / df);
}

}  // namespace

double student_t_quantile(double p, double df) {
    if (std::isnan(p) || p < 0.0 || p > 1.0 || !(df > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.0) return -std::numeric_limits<double>::infinity();
    if (p == 1.0) return std::numeric_limits<double>::infinity();
    if (p == 0.5) return 0.0;
    if (p > 0.5) return -student_t_quantile(1.0 - p, df);
    if (std::isinf(df)) return normal_quantile(p);
    // The t quantile lies below the normal one in the lower tail; grow the bracket until it holds.
    double z = normal_quantile(p);
    if (df >= 100.0 && z >= -3.5) return cornish_fisher_t(z, df);
    auto f = [&](double t) { return student_t_lower(t, df) - p; };
    double high = z, f_high = f(high);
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
