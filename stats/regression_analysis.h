// Linear regression of Y on X.
#pragma once

namespace stats {

inline constexpr int regression_done = 0;
inline constexpr int regression_vertical = -2;  // the X values are all equal (up to rounding)
inline constexpr int regression_one_pair = -3;
inline constexpr int regression_no_pair = -4;

// r and p are NaN when every Y is equal: the correlation has no value then. With two points the
// standard errors and p are NaN: no residual degree of freedom is left.
struct regression_results {
    double a;     // intercept
    double b;     // slope
    double se_y;  // standard error of estimate
    double se_a;
    double se_b;
    double r;  // correlation coefficient
    double p;  // P of the test of zero slope (and zero correlation)
    int status;
    bool perfect;  // the line goes through every point (standard errors zero, or NaN with two points)
};

regression_results regression_statistics(const double x[], const double y[], int count);

}  // namespace stats
