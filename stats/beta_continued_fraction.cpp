// The continued fraction of the incomplete beta function, for large parameters.
//
//   I_x(a, b) = x^a y^b / (a B(a, b)) * 1 / (1 + d1 / (1 + d2 / (1 + ...))),
//   d(2m+1) = -(a+m)(a+b+m) x / ((a+2m)(a+2m+1)),  d(2m) = m (b-m) x / ((a+2m-1)(a+2m)),
// evaluated from the top by the modified Lentz method; it converges in about sqrt(max(a, b))
// steps for x < (a+1) / (a+b+2). This gives the fraction only (the factor before it is
// beta_front_factor); relative accuracy 1e-13, within a bound of 10^6 steps.
#include <cmath>

#include "stats/probability.h"

namespace stats {

double beta_continued_fraction(double x, double a, double b) {
    constexpr double tiny = 1e-300;
    auto guard = [](double v) { return std::fabs(v) < tiny ? tiny : v; };
    double c = 1.0;
    double d = 1.0 / guard(1.0 - (a + b) * x / (a + 1.0));
    double h = d;
    for (int m = 1; m <= 1000000; ++m) {
        double m2 = 2.0 * m;
        double even = m * (b - m) * x / ((a - 1.0 + m2) * (a + m2));
        d = 1.0 / guard(1.0 + even * d);
        c = guard(1.0 + even / c);
        h *= d * c;
        double odd = -(a + m) * (a + b + m) * x / ((a + m2) * (a + 1.0 + m2));
        d = 1.0 / guard(1.0 + odd * d);
        c = guard(1.0 + odd / c);
        double step = d * c;
        h *= step;
        if (std::fabs(step - 1.0) < 1e-13) break;
    }
    return h;
}

}  // namespace stats
