// The critical values of the calculators' tests: alpha / 2 in each tail of a two-sided test, alpha
// in the one tail of a one-sided test, and z(1 - tail) from normal_quantile (full double
// precision).
#include "stats/probability.h"
#include "stats/sample_size.h"

namespace stats {

double tail_alpha(const study_goal& goal) { return goal.one_sided ? goal.alpha : goal.alpha / 2.0; }

double critical_z(const study_goal& goal) { return -normal_quantile(tail_alpha(goal)); }

}  // namespace stats
