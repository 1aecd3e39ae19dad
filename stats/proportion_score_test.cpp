// Score test of a proportion against p0 without continuity correction, as R's
// prop.test(x, n, p0, correct = FALSE): chi-square = (x - n p0)^2 / (n p0 (1 - p0)) on 1 df, its
// P = erfc(sqrt(chi-square / 2)) to full double precision. NaN unless 0 < p0 < 1 and n > 0.
#include <cmath>
#include <limits>

#include "stats/estimates.h"

namespace stats {

test_result proportion_score_test(double x, double n, double p0) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(p0 > 0 && p0 < 1) || !(n > 0)) return {none, none, none};
    double chi2 = (x - n * p0) * (x - n * p0) / (n * p0 * (1 - p0));
    return {chi2, 1, std::erfc(std::sqrt(chi2 / 2))};
}

}  // namespace stats
