// The critical value of a t test: the central t with a given upper tail, in double precision.
//
// Newton's method on noncentral_t_upper with ncp = 0, started from student_t_quantile (about 1e-6
// relative), with the t density from ln Gamma; it stops when the step is below 1e-14 of t, so the
// value is as accurate as the tail it inverts. Upper tails above 1/2 give the negated value of the
// lower half.
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/noncentral_t.h"
#include "stats/probability.h"

namespace stats {

double t_critical_value(double upper, double df) {
    if (!(upper > 0.0 && upper < 1.0) || !(df > 0.0) || std::isinf(df)) return std::numeric_limits<double>::quiet_NaN();
    if (upper == 0.5) return 0.0;
    if (upper > 0.5) return -t_critical_value(1.0 - upper, df);
    double t = student_t_quantile(1.0 - upper, df);
    double log_front = std::lgamma(0.5 * (df + 1.0)) - std::lgamma(0.5 * df) - 0.5 * std::log(df * std::numbers::pi);
    for (int step = 0; step < 30; ++step) {
        double density = std::exp(log_front - 0.5 * (df + 1.0) * std::log1p(t * t / df));
        double change = (noncentral_t_upper(t, df, 0.0) - upper) / density;
        t += change;
        if (std::fabs(change) <= 1e-14 * std::fabs(t)) break;
    }
    return t;
}

}  // namespace stats
