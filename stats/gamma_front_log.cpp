// ln(x^a e^-x / Gamma(a)), the front factor of the incomplete gamma function.
//
// With u = (x - a) / a and phi(u) = ln(1+u) - u: for a >= 1.5 Stirling's formula,
//   a phi(u) - sc(a) - ln(2 pi / a) / 2;
// below 1.5, ln Gamma(a) is taken from ln Gamma(2 + z) near z = 0 (log_gamma_near_2) by the
// recurrence Gamma(a+1) = a Gamma(a). Absolute accuracy about 1e-7.
#include <cmath>

#include "stats/probability.h"

namespace stats {

double gamma_front_log(double x, double a) {
    double u = (x - a) / a;
    double phi = u < -0.9 ? std::log(x / a) - u : log1p_minus_x(u);
    if (a < 0.5) return std::log(a) * (a + 1) + phi * a + log1p_minus_x(a) - log_gamma_near_2(a);
    if (a < 1.5) return std::log(a) * a + phi * a + log1p_minus_x(a - 1) - 1.0 - log_gamma_near_2(a - 1);
    return phi * a - stirling_correction(a) - 0.5 * std::log(6.2831853 / a);
}

}  // namespace stats
