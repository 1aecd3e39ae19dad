// A sample-size form's values handed to its calculator: the test's sides, the margin, and the
// dropout, which enlarges the patients needed and leaves fewer of those typed for the power.
#include "store/sample_size_form.h"

namespace store {

// Hands the values of a checked form to the statistics function of its calculator and passes the
// result on with the dropout applied. Fields that several forms share in different places are
// found by role, while the calculator's own are read by fixed place, which must match the field
// tables. When the power is asked, the patients typed are first reduced to those who remain.
stats::sample_size_result calculate(calculator c, const form_values& v) {
    const double* x = v.value;
    auto value_of = [&](field_role role, double otherwise) {
        int k = field_of(c, role);
        // A form without the field and a field left empty both give otherwise.
        return k >= 0 && !v.empty[k] ? x[k] : otherwise;
    };
    const double dropout = value_of(field_role::dropout, 0.0);
    // Precision has to leave before the goal is built: its x[0] and x[1] are the proportion and
    // the half-width, not a significance level and a power.
    if (c == calculator::precision) return stats::with_dropout(stats::proportion_precision(x[0], x[1]), dropout);
    stats::study_goal goal = {x[alpha_field], power_asked(c, v), x[power_field], 0,
                              value_of(field_role::one_sided, 0.0) != 0.0};
    if (goal.find_power) goal.n1 = stats::remaining_of(static_cast<long long>(x[patients_field]), dropout);
    const bool with_margin = margin_given(c, v);
    const double margin = value_of(field_role::margin, 0.0);
    stats::sample_size_result r{};
    switch (c) {
    case calculator::two_proportions:
        r = with_margin ? stats::two_proportions_margin(goal, x[3], x[4], x[5], margin)
                        : stats::two_proportions(goal, x[3], x[4], x[5], x[6] != 0.0);
        break;
    case calculator::two_means:
        r = with_margin ? stats::two_means_margin(goal, x[3], x[4], x[5], margin)
                        : stats::two_means(goal, x[3], x[4], x[5]);
        break;
    case calculator::one_mean: r = stats::one_mean(goal, x[3], x[4]); break;
    case calculator::case_control: r = stats::case_control(goal, x[3], x[4], x[5], x[6] != 0.0); break;
    case calculator::time_to_event: r = stats::time_to_event(goal, x[3], x[4], x[5]); break;
    case calculator::precision: break;
    }
    return stats::with_dropout(r, dropout);
}

long long computed_patients(calculator c, const stats::sample_size_result& r) {
    return c == calculator::one_mean ? r.total : r.n1;
}

}  // namespace store
