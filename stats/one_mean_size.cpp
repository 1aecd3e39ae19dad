// One mean, or the mean of paired differences: the power of the t test and the smallest number of
// patients (pairs) that reaches a power.
//
// Power = P(|T| > t(1 - alpha/2, n - 1)) for T noncentral t on n - 1 degrees of freedom with
// noncentrality (difference / sd) sqrt(n), both tails: R's power.t.test(type = "one.sample" or
// "paired", strict = TRUE); one-sided, P(T > t(1 - alpha, n - 1)) for the noncentrality taken
// positive (alternative = "one.sided"). The size is the smallest n from 2 up that reaches the
// target, searched from the normal approximation (z(1 - tail) + z(power))^2 / effect^2.
#include <cmath>

#include "stats/noncentral_t.h"
#include "stats/power_search.h"
#include "stats/probability.h"
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {

double one_mean_power(double alpha, long long n, double effect, bool one_sided) {
    double size = static_cast<double>(n);
    double noncentrality = effect * std::sqrt(size);
    return one_sided ? one_sided_t_power(alpha, size - 1.0, noncentrality)
                     : two_sided_t_power(alpha, size - 1.0, noncentrality);
}

sample_size_result one_mean(const study_goal& goal, double difference, double sd) {
    double effect = difference / sd;
    auto power_of = [&](long long size) { return one_mean_power(goal.alpha, size, effect, goal.one_sided); };
    if (goal.find_power) return power_result(power_of(goal.n1));
    double z = critical_z(goal) + normal_quantile(goal.power);
    long long n = smallest_n_reaching(goal.power, 2, z * z / (effect * effect), power_of);
    if (n < 0) return too_large_result();
    return {false, false, 0.0, 0, 0, n, 0};
}

}  // namespace stats
