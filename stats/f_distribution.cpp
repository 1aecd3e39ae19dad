// Upper tail of the F distribution on any positive numbers of degrees of freedom.
//
// With F = (X1 / df1) / (X2 / df2) and r = df1 f / df2,
//   P(F > f) = I_x(df2 / 2, df1 / 2),  x = 1 / (1 + r),  y = 1 - x = r / (1 + r),
// the incomplete beta taken directly on the small tail, x and y each formed without a difference
// (and without overflow of df1 f), so that small P values keep their relative accuracy, that of
// incomplete_beta (about 5e-6; tails below about 1e-16 may come out as 0). An infinite df2 leaves
// the chi-square X1 / df1, P = 1 - P(df1 / 2, df1 f / 2); an infinite df1 the reciprocal of
// X2 / df2, P = P(df2 / 2, df2 / (2 f)), both by the regularized incomplete gamma function.
// Where x or y is below 1e-100 (their squares, which incomplete_beta divides by, would underflow)
// the first term of the series, I_x(a, b) = x^a y^b / (a B(a, b)) (1 + O(x)), is exact. Welch's
// ANOVA needs a df2 that is not a whole number.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {
namespace {

// I_x(a, b) for x below 1e-100, from the first term of its series.
double tiny_x_beta(double x, double y, double a, double b) {
    double log_beta = std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b);
    return std::exp(a * std::log(x) + b * std::log(y) - std::log(a) - log_beta);
}

}  // namespace

double f_upper(double f, double df1, double df2) {
    if (std::isnan(f) || !(df1 > 0.0) || !(df2 > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    if (f <= 0.0) return 1.0;
    if (std::isinf(f)) return 0.0;
    if (std::isinf(df1) && std::isinf(df2)) return f < 1.0 ? 1.0 : 0.0;
    if (std::isinf(df2)) return 1.0 - incomplete_gamma(df1 / 2.0, df1 * f / 2.0);
    if (std::isinf(df1)) return incomplete_gamma(df2 / 2.0, df2 / f / 2.0);
    double x, y;
    if (df1 * f > df2) {
        double s = df2 / df1 / f;  // 1 / r, at most 1
        x = s / (1.0 + s);
        y = 1.0 / (1.0 + s);
    } else {
        double r = df1 * f / df2;
        x = 1.0 / (1.0 + r);
        y = r / (1.0 + r);
    }
    if (x < 1e-100) return tiny_x_beta(x, y, df2 / 2.0, df1 / 2.0);
    if (y < 1e-100) return 1.0 - tiny_x_beta(y, x, df1 / 2.0, df2 / 2.0);
    return incomplete_beta(x, y, df2 / 2.0, df1 / 2.0);
}

}  // namespace stats
