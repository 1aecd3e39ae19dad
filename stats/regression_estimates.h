// Estimates with 95% confidence limits for a straight-line regression of y on x.
#pragma once
#include <vector>

#include "stats/estimates.h"

namespace stats {

// Intercept and slope with the t limits of R's confint(lm(y ~ x)) on n - 2 df (NaN limits with
// two points); r with Fisher's z limits (NaN below 4 points; r NaN when x or y has no spread);
// r squared. slope NaN when every x is the same.
struct regression_estimates {
    interval intercept, slope, correlation;
    double r_squared;
    double df;
};
regression_estimates regression_estimates_of(const std::vector<double>& x, const std::vector<double>& y);

}  // namespace stats
