// Least-squares line of Y on X, its standard errors, the correlation and the test of zero slope.
//
// Sums of squares and products are taken about the means, in double precision, so data far from
// zero keep their digits. X counts as constant when n Sxx - Sx^2 (n times the sum of squares about
// the mean) is at most 1e-10 of n Sxx, that is all X equal up to rounding. With every Y equal the
// line is flat and exact and the correlation has no value. 1 - r^2 below 1e-6 is a perfect fit.
// Otherwise t = r sqrt((n-2) / (1-r^2)) on n - 2 df. Exact to double precision; the P value has
// the accuracy of student_t_p.
#include <cmath>
#include <limits>

#include "biostat/engine/probability.h"
#include "biostat/engine/regression_analysis.h"

namespace engine {

regression_results regression_statistics(const double x[], const double y[], int count) {
    constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
    regression_results r{0, 0, 0, 0, 0, 0, 0, regression_done};
    if (count < 1) {
        r.status = regression_no_pair;
        return r;
    }
    if (count == 1) {
        r.status = regression_one_pair;
        return r;
    }
    double n = count;
    double mx = 0, my = 0, raw_xx = 0;
    bool y_equal = true;
    for (int i = 0; i < count; ++i) {
        mx += x[i];
        my += y[i];
        raw_xx += x[i] * x[i];
        y_equal = y_equal && y[i] == y[0];
    }
    mx /= n;
    my /= n;
    double sxx = 0, syy = 0, sxy = 0;
    for (int i = 0; i < count; ++i) {
        double dx = x[i] - mx, dy = y[i] - my;
        sxx += dx * dx;
        syy += dy * dy;
        sxy += dx * dy;
    }
    if (n * sxx <= 1e-10 * n * raw_xx) {
        r.status = regression_vertical;
        return r;
    }
    if (y_equal) {
        r.a = y[0];
        r.r = r.p = undefined;
        return r;
    }
    r.b = sxy / sxx;
    r.a = my - r.b * mx;
    r.r = sxy / std::sqrt(sxx * syy);
    if (r.r > 1) r.r = 1;
    if (r.r < -1) r.r = -1;
    double unexplained = 1 - r.r * r.r;
    if (unexplained < 1.0e-6) return r;
    double residual = syy - r.b * sxy;
    if (residual < 0) residual = 0;
    r.se_y = std::sqrt(residual / (n - 2));
    r.se_a = std::sqrt(raw_xx / (n * sxx)) * r.se_y;
    r.se_b = r.se_y / std::sqrt(sxx);
    double t = std::sqrt((n - 2) / unexplained) * r.r;
    r.p = student_t_p(t, count - 2);
    return r;
}

}  // namespace engine
