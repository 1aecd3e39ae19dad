// Incidence rates: events over person-time in 1 to 5 groups, each rate with exact Poisson limits;
// each group against the first by the rate ratio (exact, conditional on the events of the two)
// and the rate difference (Wald); and, with three or more groups, the chi-square for equal rates.
// Every rate and difference is per `multiplier` units of person-time (1, 100, 1000, 10000 or
// 100000), and every limit a 95% one.
#pragma once
#include <vector>

#include "stats/estimates.h"

namespace stats {

// Why a result is infinite or missing, or why the groups were not analysed.
enum class rate_status {
    done,
    reference_without_events,  // the first group has no events (the other has): the rate ratio
                               // and its upper limit are +infinity
    no_events,                 // no events in either group: no rate ratio (NaN), limits 0 to
                               // +infinity, P 1; in no group: no chi-square (NaN)
    too_few_groups,            // the chi-square for equal rates needs three groups or more
    bad_group_count,           // not 1 to 5 groups
    bad_events,                // events not a whole number from 0 to 9,999,999
    bad_person_time,           // person-time not a positive finite number
    bad_multiplier             // not 1, 100, 1000, 10000 or 100000
};

inline constexpr int max_rate_groups = 5;
inline constexpr double max_rate_events = 9999999;

struct rate_group {
    double events;
    double person_time;
};

// done or the first bad_ status that applies to the group or the multiplier.
rate_status check_rate_group(const rate_group& g);
bool allowed_rate_multiplier(double multiplier);

// x / t times the multiplier with the exact Poisson limits of R's poisson.test(x, t)$conf.int:
// the 2.5% gamma quantile of shape x (0 when x = 0) and the 97.5% one of shape x + 1, over t.
interval poisson_rate(const rate_group& g, double multiplier);

// The rate ratio of a group to the reference, (x / t) / (x0 / t0), with the exact conditional
// limits and two-sided P of R's poisson.test(c(x, x0), c(t, t0)): x given x + x0 is binomial
// with p = t / (t + t0) under equal rates, so the limits are the Clopper-Pearson ones p_L, p_U
// turned into ratios p / (1 - p) t0 / t, and the P that of binom.test. When x0 = 0 the ratio and
// its upper limit are +infinity; when x = x0 = 0 the ratio is NaN with limits 0 to +infinity
// and P 1, as R gives them.
struct rate_ratio {
    interval ratio;
    double p;
    rate_status status;
};
rate_ratio rate_ratio_of(const rate_group& group, const rate_group& reference);

// (x / t - x0 / t0) times the multiplier with the Wald limits +- 1.96 sqrt(x / t^2 + x0 / t0^2)
// (of no width when neither group has an event).
interval rate_difference(const rate_group& group, const rate_group& reference, double multiplier);

// sum (O - E)^2 / E over the groups, E = (all events) t_i / (all person-time), on groups - 1
// degrees of freedom, as R's chisq.test(x, p = t / sum(t)); NaN when no group has an event.
struct equal_rates {
    test_result test;
    rate_status status;
};
equal_rates equal_rates_test(const std::vector<rate_group>& groups);

// Everything for one set of groups. With a bad status (bad_group the group at fault, -1 for the
// count or the multiplier) nothing else is filled in.
struct rate_comparison {
    rate_ratio ratio;
    interval difference;
};
struct rates_analysis {
    rate_status status;
    int bad_group;
    std::vector<interval> rates;                 // one per group
    std::vector<rate_comparison> against_first;  // groups 2, 3, ... against group 1
    equal_rates equal;                           // too_few_groups below three groups
};
rates_analysis analyse_rates(const std::vector<rate_group>& groups, double multiplier);

}  // namespace stats
