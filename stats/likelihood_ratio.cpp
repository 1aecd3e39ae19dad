// Likelihood ratio of a test result with log limits (Simel, Samsa and Matchar, J Clin Epidemiol
// 1991): (hit / hit_total) / (miss / miss_total), limits
//   exp(ln LR -+ z sqrt(1/hit - 1/hit_total + 1/miss - 1/miss_total)).
// For LR+ hit = a (true positives of a + c with the condition), miss = b (false positives of
// b + d without); for LR- hit = c, miss = d. A zero numerator gives 0 and a zero denominator
// infinity, both without limits (NaN); both zero, or an empty column, give NaN.
#include <cmath>
#include <limits>

#include "stats/estimates.h"

namespace stats {

interval likelihood_ratio(double hit, double hit_total, double miss, double miss_total) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (!(hit_total > 0 && miss_total > 0) || (hit == 0 && miss == 0)) return {none, none, none};
    if (hit == 0) return {0, none, none};
    if (miss == 0) return {std::numeric_limits<double>::infinity(), none, none};
    double lr = (hit / hit_total) / (miss / miss_total);
    double spread = z_975() * std::sqrt(1 / hit - 1 / hit_total + 1 / miss - 1 / miss_total);
    return {lr, std::exp(std::log(lr) - spread), std::exp(std::log(lr) + spread)};
}

}  // namespace stats
