// Two independent means: the power of the pooled two-sided t test and the smallest groups that
// reach a power.
//
// Power = P(|T| > t(1 - alpha/2, n1 + n2 - 2)) for T noncentral t on n1 + n2 - 2 degrees of
// freedom with noncentrality (difference / sd) / sqrt(1/n1 + 1/n2), both tails (R's
// power.t.test(strict = TRUE) for n1 = n2, pwr::pwr.t2n.test otherwise). The size is the smallest
// n1 from 2 up, with n2 = whole_up(ratio x n1), whose power reaches the target, searched from the
// normal approximation n1 = (1 + 1/r) (z(1 - alpha/2) + z(power))^2 / effect^2.
#include <algorithm>
#include <cmath>

#include "stats/noncentral_t.h"
#include "stats/power_search.h"
#include "stats/probability.h"
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {

double two_means_power(double alpha, long long n1, long long n2, double effect) {
    double a = static_cast<double>(n1);
    double b = static_cast<double>(n2);
    return two_sided_t_power(alpha, a + b - 2.0, effect / std::sqrt(1.0 / a + 1.0 / b));
}

sample_size_result two_means(const study_goal& goal, double difference, double sd, double ratio) {
    double effect = difference / sd;
    auto group2 = [ratio](long long n1) { return std::max(1LL, whole_up(ratio * static_cast<double>(n1))); };
    if (goal.find_power) return power_result(two_means_power(goal.alpha, goal.n1, group2(goal.n1), effect));
    double z = -normal_quantile(goal.alpha / 2.0) + normal_quantile(goal.power);
    double guess = (1.0 + 1.0 / ratio) * z * z / (effect * effect);
    long long n1 = smallest_n_reaching(goal.power, 2, guess,
                                       [&](long long n) { return two_means_power(goal.alpha, n, group2(n), effect); });
    if (n1 < 0 || group2(n1) > max_patients) return too_large_result();
    return {false, false, 0.0, n1, group2(n1), n1 + group2(n1), 0};
}

}  // namespace stats
