// Two proportions against a non-inferiority (or superiority) margin: the normal formula with
// unpooled variances, its power, and the calculator built on them.
//
// The test shows p1 - p2 beyond the margin M on the side of the expected difference e = p1 - p2,
// one-tailed at `tail`. With r group-2 patients per group-1 patient,
//   n1 = (z(1 - tail) + z(power))^2 (p1 q1 + p2 q2 / r) / (e - M)^2,
//   power = Phi(sqrt(n1) |e - M| / sqrt(p1 q1 + p2 q2 / r) - z(1 - tail))
// (Chow, Shao and Wang, Sample Size Calculations in Clinical Research, 2nd ed., 2008, section 4.2,
// with their n1 = kappa n2 written as n2 = r n1). Exact in closed form.
#include <cmath>

#include "stats/probability.h"
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {
namespace {

double spread(double p1, double p2, double r) { return std::sqrt(p1 * (1.0 - p1) + p2 * (1.0 - p2) / r); }

}  // namespace

double two_proportions_margin_n1(double tail, double power, double p1, double p2, double ratio, double margin) {
    double z = -normal_quantile(tail) + normal_quantile(power);
    double sd = spread(p1, p2, ratio);
    double gap = p1 - p2 - margin;
    return z * z * sd * sd / (gap * gap);
}

double two_proportions_margin_power(double tail, double n1, double p1, double p2, double ratio, double margin) {
    return normal_lower(std::sqrt(n1) * std::fabs(p1 - p2 - margin) / spread(p1, p2, ratio) + normal_quantile(tail));
}

sample_size_result two_proportions_margin(const study_goal& goal, double p1, double p2, double ratio, double margin) {
    double tail = tail_alpha(goal);
    if (goal.find_power)
        return power_result(two_proportions_margin_power(tail, static_cast<double>(goal.n1), p1, p2, ratio, margin));
    return groups_of(two_proportions_margin_n1(tail, goal.power, p1, p2, ratio, margin), ratio);
}

}  // namespace stats
