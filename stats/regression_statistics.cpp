// Least-squares line of Y on X, its standard errors, the correlation and the test of zero slope.
//
// Sums of squares and products are taken about the means, in double precision, so data far from
// zero keep their digits. X counts as constant when the sum of squares about the mean is at most
// 1e-24 of the sum of squares Sum x^2 (X equal to about twelve significant digits, or exactly
// equal): the test is relative to X's size, so shifting X far from zero does not make it constant.
// With every Y equal the line is flat and exact and the correlation has no value. The residual
// sum of squares is summed from the residuals themselves; at most 1e-24 of Sum (y - mean)^2 is a
// perfect fit (standard errors and P zero). With two points the line always fits and there is no
// residual degree of freedom: the standard errors and P have no value. Otherwise t = b / SE{b}
// on n - 2 df. Exact to double precision; the P value has the accuracy of student_t_p.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/probability.h"
#include "stats/regression_analysis.h"

namespace stats {

regression_results regression_statistics(const double x[], const double y[], int count) {
    constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
    regression_results r{0, 0, 0, 0, 0, 0, 0, regression_done, false};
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
    if (sxx <= 1e-24 * raw_xx) {
        r.status = regression_vertical;
        return r;
    }
    r.perfect = true;
    if (y_equal) {
        r.a = y[0];
        r.r = r.p = undefined;
    } else {
        r.b = sxy / sxx;
        r.a = my - r.b * mx;
        r.r = std::clamp(sxy / std::sqrt(sxx * syy), -1.0, 1.0);
    }
    if (count == 2) {
        r.se_y = r.se_a = r.se_b = r.p = undefined;
        return r;
    }
    if (y_equal) return r;
    double residual = 0;
    for (int i = 0; i < count; ++i) {
        double e = (y[i] - my) - r.b * (x[i] - mx);
        residual += e * e;
    }
    if (residual <= 1e-24 * syy) return r;
    r.perfect = false;
    r.se_y = std::sqrt(residual / (n - 2));
    r.se_a = std::sqrt(raw_xx / (n * sxx)) * r.se_y;
    r.se_b = r.se_y / std::sqrt(sxx);
    r.p = student_t_p(r.b / r.se_b, count - 2);
    return r;
}

}  // namespace stats
