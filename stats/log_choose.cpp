// ln C(n, k) from the C library's ln Gamma (absolute error about 1e-16 ln Gamma(n), ample for
// the sums of probabilities taken from it).
#include <cmath>

#include "stats/estimate_solvers.h"

namespace stats {

double log_choose(double n, double k) { return std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1); }

}  // namespace stats
