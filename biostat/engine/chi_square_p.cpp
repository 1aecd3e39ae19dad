// Upper-tail P value of chi-square.
//
// P(X > chi2) = 1 - P(df/2, chi2/2), the regularized lower incomplete gamma function; relative
// accuracy about 5e-6. Above 179 the tail is below 1e-28 for every df the reports use (at most 16)
// and is given as 0.
#include <cmath>
#include <limits>

#include "biostat/engine/probability.h"

namespace engine {

double chi_square_p(double chi2, int df) {
    if (df < 1 || std::isnan(chi2)) return std::numeric_limits<double>::quiet_NaN();
    if (chi2 <= 0.0) return 1.0;
    if (chi2 > 179.0) return 0.0;
    return 1.0 - incomplete_gamma(df / 2.0, chi2 / 2.0);
}

}  // namespace engine
