// Quantile of the studentized range: the q with P(Q <= q) = p for k means on df degrees of freedom.
//
// The secant method on x = ln q and the probit of the distribution function,
//   f(x) = Phi^-1(P(Q <= e^x)) - Phi^-1(p),
// which is nearly straight, so that it takes about five evaluations of studentized_range_lower
// (at most nine over the tests' table, p from 0.1 to 0.999 on 2 df to infinity); a step that
// leaves the bracket seen so far is replaced by its middle (or by a step of e while one side is
// still unseen). It stops once a step is below 1e-11 of q: that last step is not evaluated, and
// the error left is far smaller, so q is as accurate as the distribution function it inverts.
// R's qtukey stops its secant steps on q itself once they are below 1e-4, and is up to about
// 1e-6 off.
//
// The first guess treats the k (k - 1) / 2 differences of two means, each sqrt(2) |T| on df, as
// m = (k (k - 1) / 2)^0.9 independent ones, P(Q <= q) = P(sqrt(2) |T| <= q)^m, with the t quantile
// from the normal one by two terms of the Cornish-Fisher expansion: within 8% at p = 0.95 from
// 5 df on, coarser in the lower half and on fewer df. p = 0 gives 0, p = 1 +infinity; NaN
// outside [0, 1].
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/probability.h"

namespace stats {
namespace {

// Student's t quantile for a lower tail p above 1/2 by two terms of the Cornish-Fisher expansion.
double approximate_t(double p, double df) {
    double z = normal_quantile(p);
    if (std::isinf(df)) return z;
    double z2 = z * z;
    return z + z * (z2 + 1.0) / (4.0 * df) + z * ((5.0 * z2 + 16.0) * z2 + 3.0) / (96.0 * df * df);
}

}  // namespace

double studentized_range_quantile(double p, int k, double df) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (std::isnan(p) || p < 0.0 || p > 1.0 || k < 2 || std::isnan(df) || df < 2.0)
        return std::numeric_limits<double>::quiet_NaN();
    if (p == 0.0) return 0.0;
    if (p == 1.0) return infinity;
    const double target = normal_quantile(p);
    auto f = [&](double x) { return normal_quantile(studentized_range_lower(std::exp(x), k, df)) - target; };

    const double m = std::pow(0.5 * k * (k - 1.0), 0.9);
    double x0 = std::log(std::numbers::sqrt2 * approximate_t(0.5 + 0.5 * std::pow(p, 1.0 / m), df));
    double f0 = f(x0);
    if (f0 == 0.0) return std::exp(x0);
    double below = -infinity, above = infinity;  // the nearest x seen with f < 0 and with f > 0
    (f0 < 0.0 ? below : above) = x0;
    double x1 = x0 + (f0 < 0.0 ? 0.01 : -0.01);
    for (int step = 0; step < 100; ++step) {
        double f1 = f(x1);
        if (f1 == 0.0) break;
        (f1 < 0.0 ? below : above) = x1;
        double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
        if (!(x2 > below && x2 < above)) {
            x2 = std::isinf(below) ? x1 - 1.0 : std::isinf(above) ? x1 + 1.0 : 0.5 * (below + above);
        }
        if (std::fabs(x2 - x1) < 1e-11) {
            x1 = x2;
            break;
        }
        x0 = x1, f0 = f1, x1 = x2;
    }
    return std::exp(x1);
}

}  // namespace stats
