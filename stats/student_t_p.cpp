// Two-sided P value of Student's t.
//
// P(|T| > |t|) = 1 - I_x(1/2, df/2) with x = t^2 / (df + t^2), from incomplete_beta; the relative
// accuracy is that of incomplete_beta, about 5e-6. The sign of t does not matter.
// df < 1 has no distribution: NaN, which every report checks for before it prints.
#include <cmath>
#include <limits>

#include "stats/probability.h"

namespace stats {

double student_t_p(double t, int df) {
    if (df < 1 || std::isnan(t)) return std::numeric_limits<double>::quiet_NaN();
    double nu = df;
    double tt = t * t;
    if (std::isinf(tt)) return 0.0;
    double x = tt / (nu + tt);
    double y = nu / (nu + tt);
    return 1.0 - incomplete_beta(x, y, 0.5, nu / 2.0);
}

}  // namespace stats
