// The rate ratio of two groups with exact conditional limits and P, R's poisson.test(c(x, x0),
// c(t, t0)): given n = x + x0 events, x is binomial on n with p = t / (t + t0) when the rates are
// equal, and with p = R t / (R t + t0) at ratio R. The ratio is (x / t) / (x0 / t0); its limits are
// the Clopper-Pearson limits of x / n as odds times t0 / t, p / (1 - p) with both p and 1 - p
// from clopper_pearson at full precision (an upper p of 1, at x0 = 0, gives +infinity); the P is
// binom.test's two-sided P of x of n against t / (t + t0). Full double precision, about 100 us
// for ten million events in each group. Without events in either group the ratio is NaN, its
// limits 0 and +infinity and the P 1, as in R.
#include <limits>

#include "stats/exact_tails.h"
#include "stats/rates.h"

namespace stats {

rate_ratio rate_ratio_of(const rate_group& group, const rate_group& reference) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    rate_status bad = check_rate_group(group);
    if (bad == rate_status::done) bad = check_rate_group(reference);
    if (bad != rate_status::done) return {{none, none, none}, none, bad};
    double x = group.events, t = group.person_time, x0 = reference.events, t0 = reference.person_time;
    double n = x + x0;
    if (n == 0) return {{none, 0, infinity}, 1, rate_status::no_events};  // nothing to go on, as R says
    proportion_limits l = clopper_pearson(x, n, 0.025);
    double lower = l.lower / l.lower_complement * t0 / t;
    double upper = l.upper_complement == 0 ? infinity : l.upper / l.upper_complement * t0 / t;
    double p = binomial_two_sided_p(x, n, t / (t + t0));
    rate_status status = x0 == 0 ? rate_status::reference_without_events : rate_status::done;
    return {{(x / t) / (x0 / t0), lower, upper}, p, status};
}

}  // namespace stats
