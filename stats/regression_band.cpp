// The confidence band of a fitted line: mean y + b (x0 - mean x) -/+ t(0.975, n - 2) SE{Y}
// sqrt(1/n + (x0 - mean x)^2 / Sxx), the fitted mean at x0 and its standard error (Draper and
// Smith, Applied Regression Analysis, 3rd ed., 1998, section 3.1), as R's predict.lm with
// interval = "confidence". Taken about the means, as regression_statistics sums, so that x far
// from 0 keeps its digits (a + b x0 loses them to cancellation); a perfect fit has limits equal
// to the line, two points none. Exact to double precision but for the t quantile, which has the
// accuracy of student_t_quantile.
#include "stats/regression_band.h"

#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

regression_band regression_band_of(const double x[], const double y[], int count, const regression_results& fit,
                                   const std::vector<double>& at) {
    regression_band band;
    if (fit.status != regression_done || count < 2) return band;
    const double n = count;
    double mean = 0, mean_y = 0;
    for (int i = 0; i < count; ++i) {
        mean += x[i];
        mean_y += y[i];
    }
    mean /= n;
    mean_y /= n;
    double sxx = 0;
    for (int i = 0; i < count; ++i) sxx += (x[i] - mean) * (x[i] - mean);
    const double t = count > 2 ? student_t_quantile(0.975, n - 2) : std::numeric_limits<double>::quiet_NaN();
    for (double x0 : at) {
        double fitted = mean_y + fit.b * (x0 - mean);
        double half = t * fit.se_y * std::sqrt(1 / n + (x0 - mean) * (x0 - mean) / sxx);
        band.x.push_back(x0);
        band.fit.push_back(fitted);
        band.lower.push_back(fitted - half);
        band.upper.push_back(fitted + half);
    }
    return band;
}

std::vector<double> regression_band_grid(const double x[], int n, int count) {
    if (n < 1) return {};
    double low = x[0], high = x[0];
    for (int i = 1; i < n; ++i) {
        low = std::fmin(low, x[i]);
        high = std::fmax(high, x[i]);
    }
    if (low == high || count < 2) return {low};
    std::vector<double> grid;
    for (int k = 0; k < count; ++k) grid.push_back(k + 1 == count ? high : low + (high - low) * k / (count - 1));
    return grid;
}

}  // namespace stats
