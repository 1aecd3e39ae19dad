// Least-squares line with t limits for its intercept and slope (as R's confint(lm(y ~ x))), and
// the correlation r with Fisher's z limits tanh(atanh r -+ z / sqrt(n - 3)) (as cor.test).
// Sums of squares about the means, residuals summed one by one: no cancellation of large sums.
#include <cmath>
#include <limits>

#include "stats/probability.h"
#include "stats/regression_estimates.h"

namespace stats {

regression_estimates regression_estimates_of(const std::vector<double>& x, const std::vector<double>& y) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    regression_estimates e{{none, none, none}, {none, none, none}, {none, none, none}, none, none};
    std::size_t count = x.size() < y.size() ? x.size() : y.size();
    if (count < 2) return e;
    double n = static_cast<double>(count), mx = 0, my = 0;
    for (std::size_t i = 0; i < count; ++i) mx += x[i], my += y[i];
    mx /= n, my /= n;
    double sxx = 0, syy = 0, sxy = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sxx += (x[i] - mx) * (x[i] - mx);
        syy += (y[i] - my) * (y[i] - my);
        sxy += (x[i] - mx) * (y[i] - my);
    }
    e.df = n - 2;
    if (!(sxx > 0)) return e;
    double b = sxy / sxx, a = my - b * mx;
    e.slope.estimate = b;
    e.intercept.estimate = a;
    if (syy > 0) {
        double r = sxy / std::sqrt(sxx * syy);
        e.correlation.estimate = r;
        e.r_squared = r * r;
        if (n >= 4) {
            double spread = z_975() / std::sqrt(n - 3);
            e.correlation.lower = std::tanh(std::atanh(r) - spread);
            e.correlation.upper = std::tanh(std::atanh(r) + spread);
        }
    }
    if (n < 3) return e;
    double sse = 0;
    for (std::size_t i = 0; i < count; ++i) {
        double residual = y[i] - a - b * x[i];
        sse += residual * residual;
    }
    double s = std::sqrt(sse / e.df), t = student_t_quantile(0.975, e.df);
    double se_b = s / std::sqrt(sxx), se_a = s * std::sqrt(1 / n + mx * mx / sxx);
    e.slope.lower = b - t * se_b, e.slope.upper = b + t * se_b;
    e.intercept.lower = a - t * se_a, e.intercept.upper = a + t * se_a;
    return e;
}

}  // namespace stats
