// Quantile of the gamma distribution of shape a (scale 1): the x with P(a, x) = p, or Q(a, x) = p
// for the upper tail; R's qgamma(p, a, lower.tail = !upper), and the exact Poisson limits.
//
// Newton's method on the smaller of the two tails of gamma_tails, whose slope is the gamma density,
// kept in a bracket found by doubling, from the Wilson-Hilferty start
//   a (1 - 1 / (9a) + z / (3 sqrt a))^3,  z the normal quantile of the lower tail;
// the root is as accurate as the tail it inverts (about 1e-14 relative), in about five steps
// whatever a. NaN unless a > 0 and 0 < p < 1.
#include <cmath>
#include <limits>

#include "stats/exact_tails.h"
#include "stats/newton_root.h"
#include "stats/probability.h"

namespace stats {

double gamma_quantile(double a, double p, bool upper) {
    if (!(a > 0) || std::isinf(a) || !(p > 0 && p < 1)) return std::numeric_limits<double>::quiet_NaN();
    if (p > 0.5) p = 1 - p, upper = !upper;
    auto f = [&](double x) -> value_and_slope {
        tail_pair t = gamma_tails(a, x);
        double density = a >= 1 ? poisson_density(a - 1, x) : poisson_density(a, x) * a / x;
        return {upper ? p - t.upper : t.lower - p, density};
    };
    double z = normal_quantile(upper ? 1 - p : p);
    double c = 1 - 1 / (9 * a) + z / (3 * std::sqrt(a));
    double start = c > 0.05 ? a * c * c * c : std::pow(p * std::tgamma(a + 1), 1 / a);
    if (!(start > 0) || std::isinf(start)) start = a;
    double high = start;
    while (f(high).value <= 0) high *= 2;
    return newton_in_bracket(f, 0, high, start);
}

}  // namespace stats
