// A rate x / t with its exact Poisson limits (Garwood 1936), R's poisson.test(x, t)$conf.int:
// lower = the 2.5% quantile of the gamma distribution of shape x (0 for x = 0), upper = the
// 97.5% quantile of shape x + 1, each over t; all three times the multiplier. The quantiles come
// from gamma_quantile, full precision in a bounded number of steps for any count. NaN for a
// group that check_rate_group refuses.
#include <limits>

#include "stats/exact_tails.h"
#include "stats/rates.h"

namespace stats {

interval poisson_rate(const rate_group& g, double multiplier) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    if (check_rate_group(g) != rate_status::done) return {none, none, none};
    double x = g.events, t = g.person_time;
    double lower = x == 0 ? 0 : gamma_quantile(x, 0.025, false);
    double upper = gamma_quantile(x + 1, 0.025, true);
    return {x / t * multiplier, lower / t * multiplier, upper / t * multiplier};
}

}  // namespace stats
