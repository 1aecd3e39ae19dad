// Rounding a number of patients up to a whole number, without being misled by rounding noise.
#include <algorithm>
#include <cmath>

#include "stats/sample_size.h"

namespace stats {

long long whole_up(double x) { return static_cast<long long>(std::ceil(x - 1e-9 * std::max(1.0, std::fabs(x)))); }

}  // namespace stats
