// The moments of each of several groups, what they allow, and each group's mean with t limits.
//
// The mean is R's: the sum over n, corrected by the mean of the deviations from it; the variance
// the sum of squared deviations over n - 1. A group whose values are all the same has that value
// as its mean and a variance of exactly 0, so that its lack of variation is known without a
// tolerance. The limits of a mean are mean -+ t(0.975; n - 1) SD / sqrt(n), as t.test; the t
// quantile is good to about 1e-7 relative below 100 df and to 1e-10 from 100 on.
#include <cmath>
#include <limits>

#include "stats/groups.h"
#include "stats/probability.h"

namespace stats {
namespace {

constexpr double none = std::numeric_limits<double>::quiet_NaN();

}  // namespace

group_moments moments_of_group(const std::vector<double>& values) {
    group_moments g{static_cast<double>(values.size()), none, none, false};
    if (values.empty()) return g;
    g.constant = true;
    double sum = 0;
    for (double v : values) {
        sum += v;
        g.constant = g.constant && v == values[0];
    }
    if (g.constant) {
        g.mean = values[0];
        if (values.size() > 1) g.variance = 0;
        return g;
    }
    double mean = sum / g.n, correction = 0;
    for (double v : values) correction += v - mean;
    g.mean = mean + correction / g.n;
    double squares = 0;
    for (double v : values) squares += (v - g.mean) * (v - g.mean);
    g.variance = squares / (g.n - 1);
    return g;
}

std::vector<group_moments> moments_of_groups(const std::vector<std::vector<double>>& groups) {
    std::vector<group_moments> moments;
    moments.reserve(groups.size());
    for (const auto& g : groups) moments.push_back(moments_of_group(g));
    return moments;
}

groups_status variation_of_groups(const std::vector<group_moments>& groups) {
    if (groups.size() < 2) return groups_status::too_few_values;
    bool every_constant = true, some_constant = false, alike = true;
    for (const group_moments& g : groups) {
        if (!(g.n >= 2)) return groups_status::too_few_values;
        every_constant = every_constant && g.constant;
        some_constant = some_constant || g.constant;
        alike = alike && g.mean == groups[0].mean;
    }
    if (every_constant) return alike ? groups_status::all_values_equal : groups_status::no_variation_within_groups;
    return some_constant ? groups_status::no_variation_in_a_group : groups_status::done;
}

group_summary summary_of_group(const group_moments& g) {
    group_summary s{g.n, std::sqrt(g.variance), {g.mean, none, none}, groups_status::done};
    if (!(g.n >= 2)) {
        s.status = groups_status::too_few_values;
    } else if (g.constant) {
        s.status = groups_status::no_variation_in_a_group;
    } else {
        double spread = student_t_quantile(0.975, g.n - 1) * s.sd / std::sqrt(g.n);
        s.mean.lower = g.mean - spread;
        s.mean.upper = g.mean + spread;
    }
    return s;
}

}  // namespace stats
