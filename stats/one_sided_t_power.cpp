// The power of a one-sided t test, from the one tail of the noncentral t beyond the critical value
// on the side of the effect: P(T > t(1 - alpha, df)) for the noncentrality |ncp| (R's
// power.t.test(alternative = "one.sided") for an effect in the tested direction), to the accuracy
// of noncentral_t_upper and t_critical_value.
#include <cmath>

#include "stats/noncentral_t.h"

namespace stats {

double one_sided_t_power(double alpha, double df, double noncentrality) {
    return noncentral_t_upper(t_critical_value(alpha, df), df, std::fabs(noncentrality));
}

}  // namespace stats
