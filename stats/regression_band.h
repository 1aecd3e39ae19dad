// The 95% confidence band of a fitted straight line: at chosen values of x, the fitted mean of y
// with its pointwise t limits, as R's predict(lm(y ~ x), newdata, interval = "confidence").
#pragma once
#include <vector>

#include "stats/regression_analysis.h"

namespace stats {

struct regression_band {
    std::vector<double> x;             // the values asked for, in their order
    std::vector<double> fit;           // a + b x
    std::vector<double> lower, upper;  // NaN where the line has no standard error (two points)
};

// The band of the line fit (regression_statistics of the same count pairs x, y) at each value of
// at; empty when the line was not fitted (fit.status other than regression_done).
regression_band regression_band_of(const double x[], const double y[], int count, const regression_results& fit,
                                   const std::vector<double>& at);

// count values from the smallest x to the largest, evenly spaced (count >= 2; one value when
// every x is the same; none for no x).
std::vector<double> regression_band_grid(const double x[], int n, int count);

}  // namespace stats
