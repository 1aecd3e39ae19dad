// Two independent means: the power of the pooled t test and the smallest groups that reach a
// power, for a difference or against a non-inferiority margin.
//
// Two-sided, power = P(|T| > t(1 - alpha/2, n1 + n2 - 2)) for T noncentral t on n1 + n2 - 2 degrees
// of freedom with noncentrality (difference / sd) / sqrt(1/n1 + 1/n2), both tails (R's
// power.t.test(strict = TRUE) for n1 = n2, pwr::pwr.t2n.test otherwise); one-sided, P(T > t(1 -
// alpha, n1 + n2 - 2)) for the noncentrality taken positive (power.t.test(alternative =
// "one.sided")). Against a margin M the test is one-sided at tail_alpha with the difference
// shifted by the margin, (difference - M) / sd: power.t.test(delta = difference - M, alternative =
// "one.sided"), the t refinement of n = (1 + 1/r) (z(1 - tail) + z(power))^2 sd^2 / (difference -
// M)^2 (Chow, Shao and Wang, Sample Size Calculations in Clinical Research, 2nd ed., 2008, 3.2).
// The size is the smallest n1 from 2 up, with n2 = whole_up(ratio x n1), whose power reaches the
// target, searched from that normal approximation.
#include <algorithm>
#include <cmath>

#include "stats/noncentral_t.h"
#include "stats/power_search.h"
#include "stats/probability.h"
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {
namespace {

long long group2_of(long long n1, double ratio) { return std::max(1LL, whole_up(ratio * static_cast<double>(n1))); }

// The result for an effect tested at alpha (two-sided, or one-sided where one_sided).
sample_size_result groups_for(const study_goal& goal, double alpha, bool one_sided, double effect, double ratio) {
    auto power_of = [&](long long n1) { return two_means_power(alpha, n1, group2_of(n1, ratio), effect, one_sided); };
    if (goal.find_power) return power_result(power_of(goal.n1));
    double z = -normal_quantile(one_sided ? alpha : alpha / 2.0) + normal_quantile(goal.power);
    double guess = (1.0 + 1.0 / ratio) * z * z / (effect * effect);
    long long n1 = smallest_n_reaching(goal.power, 2, guess, power_of);
    if (n1 < 0 || group2_of(n1, ratio) > max_patients) return too_large_result();
    return {false, false, 0.0, n1, group2_of(n1, ratio), n1 + group2_of(n1, ratio), 0};
}

}  // namespace

double two_means_power(double alpha, long long n1, long long n2, double effect, bool one_sided) {
    double a = static_cast<double>(n1);
    double b = static_cast<double>(n2);
    double noncentrality = effect / std::sqrt(1.0 / a + 1.0 / b);
    return one_sided ? one_sided_t_power(alpha, a + b - 2.0, noncentrality)
                     : two_sided_t_power(alpha, a + b - 2.0, noncentrality);
}

sample_size_result two_means(const study_goal& goal, double difference, double sd, double ratio) {
    return groups_for(goal, goal.alpha, goal.one_sided, difference / sd, ratio);
}

sample_size_result two_means_margin(const study_goal& goal, double difference, double sd, double ratio, double margin) {
    return groups_for(goal, tail_alpha(goal), true, (difference - margin) / sd, ratio);
}

}  // namespace stats
