// The power of a two-sided t test, from both tails of the noncentral t beyond the critical values.
#include "stats/noncentral_t.h"

namespace stats {

double two_sided_t_power(double alpha, double df, double noncentrality) {
    double critical = t_critical_value(alpha / 2.0, df);
    return noncentral_t_upper(critical, df, noncentrality) + noncentral_t_lower(-critical, df, noncentrality);
}

}  // namespace stats
