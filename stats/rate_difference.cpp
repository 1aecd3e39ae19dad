// The difference of two rates, x / t - x0 / t0, with Wald limits: the variance of a Poisson
// count is its mean, so the difference has standard error sqrt(x / t^2 + x0 / t0^2); limits
// +- z_975 of it; all times the multiplier. NaN for a group that check_rate_group refuses.
#include <cmath>
#include <limits>

#include "stats/rates.h"

namespace stats {

interval rate_difference(const rate_group& group, const rate_group& reference, double multiplier) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (check_rate_group(group) != rate_status::done || check_rate_group(reference) != rate_status::done)
        return {none, none, none};
    double x = group.events, t = group.person_time, x0 = reference.events, t0 = reference.person_time;
    double d = (x / t - x0 / t0) * multiplier;
    double se = std::sqrt(x / (t * t) + x0 / (t0 * t0)) * multiplier;
    return {d, d - z_975() * se, d + z_975() * se};
}

}  // namespace stats
