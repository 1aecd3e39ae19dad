// x^a y^b / (a B(a, b)), by Stirling's formula written around the mode of the beta density.
//
// With u = (a+b) x / a - 1 and v = (a+b) y / b - 1 the logarithm is
//   a phi(u) + b phi(v) + ln(a b / ((a+b) 2 pi)) / 2 + sc(a+b) - sc(a) - sc(b) - ln a,
// phi(u) = ln(1+u) - u and sc the Stirling correction; accurate to about 1e-7 relative for a, b >= 2.
// Results below e^-85.19 are given as 0.
#include <cmath>

#include "stats/probability.h"

namespace stats {

double beta_front_factor(double x, double y, double a, double b) {
    double u = (a + b) * x / a - 1.0;
    double v = a * y / b - x;
    double phi_u = u < -0.9 ? std::log((a + b) * x / a) - u : log1p_minus_x(u);
    double phi_v = v < -0.9 ? std::log((a + b) * y / b) - v : log1p_minus_x(v);
    double h = 0.5 * std::log(a * b / ((a + b) * 6.2831853));
    double s = phi_u * a + phi_v * b + stirling_correction(a + b) + h - stirling_correction(a) -
               stirling_correction(b) - std::log(a);
    if (s < -85.19) return 0.0;
    return std::exp(s);
}

}  // namespace stats
