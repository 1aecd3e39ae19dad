// Every effect measure of a 2 x 2 table at once, for the estimates view.
#include "stats/estimates.h"

namespace stats {

effect_measures effect_measures_2x2(double a, double b, double c, double d) {
    effect_measures e;
    e.risk1 = wilson_limits(a, a + b);
    e.risk2 = wilson_limits(c, c + d);
    e.risk_ratio = katz_risk_ratio(a, b, c, d);
    e.risk_difference = newcombe_risk_difference(a, b, c, d);
    e.needed = number_needed_of(e.risk_difference);
    e.woolf = woolf_odds_ratio(a, b, c, d);
    e.conditional = conditional_odds_ratio(a, b, c, d);
    e.mid_p = mid_p_odds_ratio(a, b, c, d);
    return e;
}

}  // namespace stats
