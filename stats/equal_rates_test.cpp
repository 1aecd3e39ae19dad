// The chi-square test for equal rates across groups: with X all events and T all person-time,
// each group expects E_i = X t_i / T events, and sum (x_i - E_i)^2 / E_i is chi-square on
// groups - 1 degrees of freedom when the rates are equal (R's chisq.test(x, p = t / sum(t))).
// The P is the upper tail of gamma_tails at full precision (chi_square_p keeps 5e-6). NaN with
// no events anywhere, or for fewer than two groups; bad_ statuses as check_rate_group.
#include <limits>

#include "stats/exact_tails.h"
#include "stats/rates.h"

namespace stats {

equal_rates equal_rates_test(const std::vector<rate_group>& groups) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    double df = static_cast<double>(groups.size()) - 1;
    if (groups.size() < 2) return {{none, none, none}, rate_status::too_few_groups};
    double events = 0, time = 0;
    for (const rate_group& g : groups) {
        rate_status s = check_rate_group(g);
        if (s != rate_status::done) return {{none, df, none}, s};
        events += g.events;
        time += g.person_time;
    }
    if (events == 0) return {{none, df, none}, rate_status::no_events};
    double chi2 = 0;
    for (const rate_group& g : groups) {
        double expected = events * (g.person_time / time);
        chi2 += (g.events - expected) * (g.events - expected) / expected;
    }
    return {{chi2, df, gamma_tails(df / 2, chi2 / 2).upper}, rate_status::done};
}

}  // namespace stats
