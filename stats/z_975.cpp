// The 97.5% point of the standard normal distribution, qnorm(0.975) = 1.959963984540054, used by
// every normal-theory 95% limit.
#include "stats/estimates.h"
#include "stats/probability.h"

namespace stats {

double z_975() {
    static const double z = normal_quantile(0.975);
    return z;
}

}  // namespace stats
