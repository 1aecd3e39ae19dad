// Regularized incomplete beta function I_x(a, b).
//
// For a > 1 and b > 1 the reduction series of beta_reduction_series, taken on the side of the mode
// where it converges (I_x(a, b) = 1 - I_y(b, a)). Smaller parameters are first raised by one,
//   I_x(a, b) = I_x(a+1, b+1) + x^a y^b (1 - (a+b) x / b) / (a B(a, b)),
// with the front factor taken at a+2, b+2 where Stirling's formula is accurate. Above
// large_parameters the reduction series would need millions of terms near the mean (Student's t
// on more than about 2000 degrees of freedom), and the continued fraction takes over, with the
// same shifted front factor. Relative accuracy about 5e-6. Parameters that are not positive
// numbers have no function: NaN.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {
namespace {

// x^a y^b / B(a, b), with Stirling's formula taken at a+2, b+2 where it is accurate.
double shifted_front(double x, double y, double a, double b) {
    double f = a * (a + 1) * (a + 2) * b * (b + 1) / ((a + b) * (a + b + 1) * (a + b + 2) * (a + b + 3));
    return beta_front_factor(x, y, a + 2, b + 2) * f / (x * y * y * x);
}

}  // namespace

double incomplete_beta(double x, double y, double a, double b) {
    if (!(a > 0.0) || !(b > 0.0) || std::isinf(a) || std::isinf(b)) return std::numeric_limits<double>::quiet_NaN();
    if (!(x > 0.0)) return 0.0;
    if (x >= 1.0) return 1.0;
    if (a > 1.0 && b > 1.0) {
        if (a + b > large_parameters) {
            if (x < (a + 1) / (a + b + 2)) return shifted_front(x, y, a, b) / a * beta_continued_fraction(x, a, b);
            return 1.0 - shifted_front(y, x, b, a) / b * beta_continued_fraction(y, b, a);
        }
        if (x > a / (a + b)) return 1.0 - beta_reduction_series(y, x, b, a);
        return beta_reduction_series(x, y, a, b);
    }
    double k = (1.0 - (a + b) * x / b) * shifted_front(x, y, a, b) / a;
    return k + incomplete_beta(x, y, a + 1, b + 1);
}

}  // namespace stats
