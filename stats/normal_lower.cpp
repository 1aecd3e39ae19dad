// Lower tail of the standard normal distribution.
//
// Phi(z) = erfc(-z / sqrt 2) / 2, from the C library's complementary error function, which keeps
// full double precision in both tails (no 1 - x cancellation below the mean).
#include <cmath>

#include "stats/probability.h"

namespace stats {

double normal_lower(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

}  // namespace stats
