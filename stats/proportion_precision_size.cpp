// Precision of one proportion: the patients for a 95% interval of a given half-width.
//
// n = z(0.975)^2 p (1 - p) / margin^2, rounded up: the normal-approximation (Wald) interval.
#include "stats/probability.h"
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {

sample_size_result proportion_precision(double p, double margin) {
    double z = normal_quantile(0.975);
    double n = z * z * p * (1.0 - p) / (margin * margin);
    if (!(n <= max_patients)) return too_large_result();
    return {false, false, 0.0, 0, 0, whole_up(n), 0};
}

}  // namespace stats
