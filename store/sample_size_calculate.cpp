// A sample-size form's values handed to its calculator.
#include "store/sample_size_form.h"

namespace store {

stats::sample_size_result calculate(calculator c, const form_values& v) {
    const double* x = v.value;
    stats::study_goal goal = {x[alpha_field], power_asked(c, v), x[power_field], 0};
    if (goal.find_power) goal.n1 = static_cast<long long>(x[patients_field]);
    switch (c) {
    case calculator::two_proportions: return stats::two_proportions(goal, x[3], x[4], x[5], x[6] != 0.0);
    case calculator::two_means: return stats::two_means(goal, x[3], x[4], x[5]);
    case calculator::one_mean: return stats::one_mean(goal, x[3], x[4]);
    case calculator::case_control: return stats::case_control(goal, x[3], x[4], x[5], x[6] != 0.0);
    case calculator::time_to_event: return stats::time_to_event(goal, x[3], x[4], x[5]);
    case calculator::precision: break;
    }
    return stats::proportion_precision(x[0], x[1]);
}

long long computed_patients(calculator c, const stats::sample_size_result& r) {
    return c == calculator::one_mean ? r.total : r.n1;
}

}  // namespace store
