// Regularized incomplete beta function I_x(a, b).
//
// For a > 1 and b > 1 the reduction series of beta_reduction_series, taken on the side of the mode
// where it converges (I_x(a, b) = 1 - I_y(b, a)). Smaller parameters are first raised by one,
//   I_x(a, b) = I_x(a+1, b+1) + x^a y^b (1 - (a+b) x / b) / (a B(a, b)),
// with the front factor taken at a+2, b+2 where Stirling's formula is accurate. Relative accuracy
// about 5e-6.
#include "biostat/engine/probability.h"

namespace engine {

double incomplete_beta(double x, double y, double a, double b) {
    if (!(x > 0.0)) return 0.0;
    if (x >= 1.0) return 1.0;
    if (a > 1.0 && b > 1.0) {
        if (x > a / (a + b)) return 1.0 - beta_reduction_series(y, x, b, a);
        return beta_reduction_series(x, y, a, b);
    }
    double f = a * (a + 1) * (a + 2) * b * (b + 1) / ((a + b) * (a + b + 1) * (a + b + 2) * (a + b + 3));
    double h = beta_front_factor(x, y, a + 2, b + 2) * f / (x * y * y * x);
    double k = (1.0 - (a + b) * x / b) * h / a;
    return k + incomplete_beta(x, y, a + 1, b + 1);
}

}  // namespace engine
