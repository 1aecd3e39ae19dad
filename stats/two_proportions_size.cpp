// Two proportions: Fleiss, Levin and Paik's sample size with a ratio of group sizes and the
// continuity correction, its power, and the calculator built on them.
//
// With r group-2 patients per group-1 patient, p = (p1 + r p2) / (1 + r) and q = 1 - p:
//   n1 = [z(1 - alpha/2) sqrt((1 + 1/r) p q) + z(power) sqrt(p1 q1 + p2 q2 / r)]^2 / (p1 - p2)^2,
// corrected n1' = (n1 / 4) [1 + sqrt(1 + 2 (r + 1) / (r n1 |p1 - p2|))]^2 (Fleiss, Levin and Paik,
// Statistical Methods for Rates and Proportions, 3rd ed., 2003); one-sided, z(1 - alpha) for
// z(1 - alpha/2). With r = 1 and no correction this is R's power.prop.test (two- or one-sided).
// The correction is undone in closed form: with c = (r + 1) / (r |p1 - p2|),
// n1 = (n1' - c/2)^2 / n1' (0 when n1' <= c/2, where the test cannot reach significance).
#include <cmath>

#include "stats/probability.h"
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {
namespace {

struct spreads {
    double null_sd;         // sqrt((1 + 1/r) p q)
    double alternative_sd;  // sqrt(p1 q1 + p2 q2 / r)
    double gap;             // |p1 - p2|
    double correction;      // c = (r + 1) / (r |p1 - p2|)
};

spreads spreads_of(double p1, double p2, double r) {
    double p = (p1 + r * p2) / (1.0 + r);
    return {std::sqrt((1.0 + 1.0 / r) * p * (1.0 - p)), std::sqrt(p1 * (1.0 - p1) + p2 * (1.0 - p2) / r),
            std::fabs(p1 - p2), (r + 1.0) / (r * std::fabs(p1 - p2))};
}

}  // namespace

double two_proportions_n1(double alpha, double power, double p1, double p2, double ratio, bool corrected,
                          bool one_sided) {
    spreads s = spreads_of(p1, p2, ratio);
    double root =
        critical_z({alpha, false, power, 0, one_sided}) * s.null_sd + normal_quantile(power) * s.alternative_sd;
    double n1 = root * root / (s.gap * s.gap);
    if (!corrected) return n1;
    double bracket = 1.0 + std::sqrt(1.0 + 2.0 * s.correction / n1);
    return n1 / 4.0 * bracket * bracket;
}

double two_proportions_power(double alpha, double n1, double p1, double p2, double ratio, bool corrected,
                             bool one_sided) {
    spreads s = spreads_of(p1, p2, ratio);
    double n = n1;
    if (corrected) {
        double excess = n1 - s.correction / 2.0;
        n = excess > 0.0 ? excess * excess / n1 : 0.0;
    }
    return normal_lower((std::sqrt(n) * s.gap - critical_z({alpha, true, 0.0, 0, one_sided}) * s.null_sd) /
                        s.alternative_sd);
}

sample_size_result two_proportions(const study_goal& goal, double p1, double p2, double ratio, bool corrected) {
    if (goal.find_power)
        return power_result(
            two_proportions_power(goal.alpha, static_cast<double>(goal.n1), p1, p2, ratio, corrected, goal.one_sided));
    return groups_of(two_proportions_n1(goal.alpha, goal.power, p1, p2, ratio, corrected, goal.one_sided), ratio);
}

}  // namespace stats
