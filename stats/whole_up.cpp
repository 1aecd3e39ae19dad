// Rounding a number of patients up (or down) to a whole number, without being misled by rounding
// noise.
#include <algorithm>
#include <cmath>

#include "stats/sample_size.h"

namespace stats {
namespace {

double noise(double x) { return 1e-9 * std::max(1.0, std::fabs(x)); }

}  // namespace

long long whole_up(double x) { return static_cast<long long>(std::ceil(x - noise(x))); }

long long whole_down(double x) { return static_cast<long long>(std::floor(x + noise(x))); }

}  // namespace stats
