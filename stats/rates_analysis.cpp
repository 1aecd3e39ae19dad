// The checks of the groups and the multiplier, and every rate statistic of one set of groups put
// together: the rates, each group against the first, and the chi-square with three groups or more.
#include <cmath>
#include <limits>

#include "stats/rates.h"

namespace stats {

rate_status check_rate_group(const rate_group& g) {
    if (!(g.events >= 0 && g.events <= max_rate_events) || g.events != std::floor(g.events))
        return rate_status::bad_events;
    if (!(g.person_time > 0) || std::isinf(g.person_time)) return rate_status::bad_person_time;
    return rate_status::done;
}

bool allowed_rate_multiplier(double multiplier) {
    return multiplier == 1 || multiplier == 100 || multiplier == 1000 || multiplier == 10000 || multiplier == 100000;
}

rates_analysis analyse_rates(const std::vector<rate_group>& groups, double multiplier) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    rates_analysis a{};
    a.bad_group = -1;
    a.equal.status = rate_status::too_few_groups;
    if (groups.empty() || groups.size() > max_rate_groups) {
        a.status = rate_status::bad_group_count;
        return a;
    }
    if (!allowed_rate_multiplier(multiplier)) {
        a.status = rate_status::bad_multiplier;
        return a;
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        rate_status s = check_rate_group(groups[i]);
        if (s != rate_status::done) {
            a.status = s;
            a.bad_group = static_cast<int>(i);
            return a;
        }
    }
    a.status = rate_status::done;
    for (const rate_group& g : groups) a.rates.push_back(poisson_rate(g, multiplier));
    for (std::size_t i = 1; i < groups.size(); ++i)
        a.against_first.push_back(
            {rate_ratio_of(groups[i], groups[0]), rate_difference(groups[i], groups[0], multiplier)});
    if (groups.size() >= 3) a.equal = equal_rates_test(groups);
    else a.equal.test = {none, none, none};
    return a;
}

}  // namespace stats
