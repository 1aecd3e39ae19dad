// The measures of a diagnostic test from its 2 x 2 table (row 1 test positive, column 1 condition
// present): the six proportions with Clopper-Pearson limits, the likelihood ratios, the
// diagnostic odds ratio (Woolf) and Youden's index Se + Sp - 1 (NaN where Se or Sp is).
#include "stats/estimates.h"

namespace stats {

diagnostic_measures diagnostic_measures_2x2(double a, double b, double c, double d) {
    diagnostic_measures m;
    double n = a + b + c + d;
    m.sensitivity = exact_binomial_limits(a, a + c);
    m.specificity = exact_binomial_limits(d, b + d);
    m.positive_predictive = exact_binomial_limits(a, a + b);
    m.negative_predictive = exact_binomial_limits(d, c + d);
    m.prevalence = exact_binomial_limits(a + c, n);
    m.accuracy = exact_binomial_limits(a + d, n);
    m.lr_positive = likelihood_ratio(a, a + c, b, b + d);
    m.lr_negative = likelihood_ratio(c, a + c, d, b + d);
    m.odds_ratio = woolf_odds_ratio(a, b, c, d);
    m.youden = m.sensitivity.estimate + m.specificity.estimate - 1;
    return m;
}

}  // namespace stats
