// Case-control studies: the cases' exposure for an odds ratio, then the two-proportion size.
//
// p1 = OR p0 / (1 + p0 (OR - 1)) among the cases, p0 among the controls (Kelsey, Whittemore,
// Evans and Thompson, Methods in Observational Epidemiology, 2nd ed., 1996; Fleiss, Levin and Paik
// 2003): group 1 is the cases, r controls per case.
#include "stats/sample_size.h"

namespace stats {

double case_proportion(double p0, double odds_ratio) { return odds_ratio * p0 / (1.0 + p0 * (odds_ratio - 1.0)); }

sample_size_result case_control(const study_goal& goal, double p0, double odds_ratio, double controls_per_case,
                                bool corrected) {
    return two_proportions(goal, case_proportion(p0, odds_ratio), p0, controls_per_case, corrected);
}

}  // namespace stats
