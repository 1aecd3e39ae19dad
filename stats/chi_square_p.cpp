// Upper-tail P value of chi-square.
//
// P(X > chi2) = 1 - P(df/2, chi2/2), the regularized lower incomplete gamma function; relative
// accuracy about 5e-6 down to 1e-6, absolute 1e-16 below. A tail below 1e-16 comes out as 0, as it
// does beyond 179 for every df up to 16; there is no fixed cut-off at 179, which would give 0 for
// a chi-square of 200 on 200 df, whose P is 0.48.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

double chi_square_p(double chi2, int df) {
    if (df < 1 || std::isnan(chi2)) return std::numeric_limits<double>::quiet_NaN();
    if (chi2 <= 0.0) return 1.0;
    return 1.0 - incomplete_gamma(df / 2.0, chi2 / 2.0);
}

}  // namespace stats
