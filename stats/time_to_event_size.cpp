// Time to event (log-rank test): Schoenfeld's number of events, the patients that yield them, and
// the power of a number of patients.
//
// d = (z(1 - alpha/2) + z(power))^2 / (pi (1 - pi) (ln HR)^2), pi = 1 / (1 + r) the share of
// group 1 (Schoenfeld, Biometrics 1983); one-sided, z(1 - alpha) for z(1 - alpha/2). The patients are d / (proportion with an
// event), split by r; events and patients are each rounded up. The power of n1 patients (n2 =
// whole_up(r n1)) is the formula solved for z(power) at their d = (n1 + n2) x proportion and their
// share pi = n1 / (n1 + n2); rounding both groups up never lowers d pi (1 - pi), so the power of
// the numbers computed reaches the target.
#include <cmath>

#include "stats/probability.h"
#include "stats/sample_size.h"
#include "stats/sample_size_split.h"

namespace stats {

double schoenfeld_events(double alpha, double power, double hazard_ratio, double ratio, bool one_sided) {
    double z = critical_z({alpha, false, power, 0, one_sided}) + normal_quantile(power);
    double share = 1.0 / (1.0 + ratio);
    double log_hr = std::log(hazard_ratio);
    return z * z / (share * (1.0 - share) * log_hr * log_hr);
}

sample_size_result time_to_event(const study_goal& goal, double hazard_ratio, double ratio, double event_proportion) {
    if (goal.find_power) {
        double n1 = static_cast<double>(goal.n1);
        double n2 = static_cast<double>(whole_up(ratio * n1));
        double information = event_proportion * n1 * n2 / (n1 + n2);  // d pi (1 - pi)
        return power_result(
            normal_lower(std::sqrt(information) * std::fabs(std::log(hazard_ratio)) - critical_z(goal)));
    }
    double events = schoenfeld_events(goal.alpha, goal.power, hazard_ratio, ratio, goal.one_sided);
    sample_size_result r = groups_of(events / event_proportion / (1.0 + ratio), ratio);
    if (!r.too_large) r.events = whole_up(events);
    return r;
}

}  // namespace stats
