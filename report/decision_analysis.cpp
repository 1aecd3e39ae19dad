// Likelihood ratios, post-test probabilities, the testing and test-treatment thresholds and the
// positions of the threshold graph. A quotient whose divisor is 0 is not given a made-up value:
// 0 / 0 has none, and a threshold over 0 counts as above 1 or below 0 by its numerator's sign.
#include "report/decision_analysis.h"

#include <cmath>

namespace report {
namespace {

derived_number quotient(double numerator, double denominator) {
    derived_number q;
    if (denominator != 0) {
        q.value = numerator / denominator;
    } else {
        q.state = numerator == 0 ? number_undefined : number_infinite;
        q.value = numerator;
    }
    return q;
}

// NaN gives low: every value converted to a screen column passes through here.
double limit(double value, double low, double high) {
    if (std::isnan(value)) return low;
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// A threshold limited to 0..1; over a zero divisor it is 1 for a positive numerator, 0 for a
// negative one, and has no value for 0 / 0.
derived_number threshold(double numerator, double denominator) {
    derived_number t;
    if (denominator != 0) {
        t.value = limit(numerator / denominator, 0, 1);
    } else if (numerator == 0) {
        t.state = number_undefined;
    } else {
        t.value = numerator > 0 ? 1 : 0;
    }
    return t;
}

// post = a / (a + b) for the two weighted parts of the probability of the test result.
derived_number post_test(double with_disease, double without_disease) {
    return quotient(with_disease, with_disease + without_disease);
}

// Through the odds and the likelihood ratio where neither divides by 0, else directly.
derived_number post_positive(double p, double se, double sp) {
    if (1 - p != 0 && 1 - sp != 0) {
        double odds_lr = p / (1 - p) * (se / (1 - sp));
        return quotient(odds_lr, odds_lr + 1);
    }
    return post_test(p * se, (1 - p) * (1 - sp));
}

derived_number post_negative(double p, double se, double sp) {
    if (1 - p != 0 && sp != 0) {
        double odds_lr = p / (1 - p) * ((1 - se) / sp);
        return quotient(odds_lr, odds_lr + 1);
    }
    return post_test(p * (1 - se), (1 - p) * sp);
}

// 100 numerator / denominator + 0.5 in single precision, limited to 0..100.
float graph_percentage(double numerator, double denominator) {
    float v = 0;
    if (denominator != 0) {
        v = static_cast<float>(100 * numerator / denominator + 0.5);
    } else {
        v = numerator > 0 ? 100.0f : 0.0f;
    }
    return static_cast<float>(limit(v, 0, 100));
}

int graph_column(float percentage) {
    float half = static_cast<float>(percentage / 2 + 0.5);
    return static_cast<int>(half);
}

}  // namespace

decision_values decision_compute(const store::decision_data& r) {
    decision_values v;
    const double* u = r.utilities;
    double se = r.test_values[store::sensitivity], sp = r.test_values[store::specificity], p = r.pretest;
    v.benefit = u[store::disease_treated] - u[store::disease_untreated];
    v.testing_numerator = (1 - sp) * u[store::treatment_risk] + u[store::test_risk];
    v.testing_denominator = (1 - sp) * u[store::treatment_risk] + se * v.benefit;
    v.treat_numerator = sp * u[store::treatment_risk] - u[store::test_risk];
    v.treat_denominator = sp * u[store::treatment_risk] + (1 - se) * v.benefit;
    v.testing = threshold(v.testing_numerator, v.testing_denominator);
    v.test_treatment = threshold(v.treat_numerator, v.treat_denominator);
    if (v.testing.state == number_finite && v.test_treatment.state == number_finite &&
        v.test_treatment.value < v.testing.value) {
        v.test_treatment.value = v.testing.value;
    }
    v.lr_positive = quotient(se, 1 - sp);
    v.lr_negative = quotient(1 - se, sp);
    v.post_positive = post_positive(p, se, sp);
    v.post_negative = post_negative(p, se, sp);
    return v;
}

graph_positions graph_compute(const decision_values& v, double pretest) {
    graph_positions g;
    g.x = graph_percentage(v.testing_numerator, v.testing_denominator);
    g.y = graph_percentage(v.treat_numerator, v.treat_denominator);
    if (g.y < g.x) g.y = g.x;
    g.z = static_cast<float>(limit(pretest * 100 / 2 + 0.5, 0, 100));
    g.a = static_cast<int>(g.x);
    g.b = static_cast<int>(g.y);
    g.cx = graph_column(g.x);
    g.cy = graph_column(g.y);
    g.cp = static_cast<int>(g.z);
    return g;
}

bool mark_is_crossing(int percentage) { return percentage >= 10 && percentage <= 90 && percentage % 10 == 0; }

}  // namespace report
