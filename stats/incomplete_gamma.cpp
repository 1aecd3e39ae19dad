// Regularized lower incomplete gamma function P(a, x) = gamma(a, x) / Gamma(a).
//
// For x > a and x > 1 the upper tail by its continued fraction,
//   Q(a, x) = G / (x + (1-a) / (1 + 1 / (x + (2-a) / (1 + 2 / (x + ...))))),
// evaluated from the bottom with a fixed depth of 30; otherwise the power series
//   P(a, x) = G / a (1 + x / (a+1) + x^2 / ((a+1)(a+2)) + ...),
// stopped at a relative term of series_tolerance; G = x^a e^-x / Gamma(a). Relative accuracy
// about 5e-6. A parameter a that is not a positive number has no function: NaN.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

double incomplete_gamma(double a, double x) {
    if (!(a > 0.0) || std::isinf(a)) return std::numeric_limits<double>::quiet_NaN();
    if (!(x > 0.0)) return 0.0;
    double g = std::exp(gamma_front_log(x, a));
    if (x > a && x > 1.0) {
        double t = 0.0;
        for (int n = 30; n >= 1; --n) {
            t = n / (t + x);
            t = (n - a) / (t + 1.0);
        }
        t = 1.0 / (t + x);
        return 1.0 - t * g;
    }
    double ap = a;
    double del = 1.0;
    double sum = 1.0;
    for (int k = 0; k < 100000 && std::fabs(del / sum) > series_tolerance; ++k) {
        ap += 1.0;
        del = del * x / ap;
        sum += del;
    }
    return sum * g / a;
}

}  // namespace stats
