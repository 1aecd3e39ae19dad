// stratified_measures_of: every measure of stratified 2 x 2 tables after checking the counts:
// each stratum's odds ratio (and for a cohort its risk ratio) with the strata's flags, the crude
// odds ratio of the collapsed table, the Mantel-Haenszel odds ratio, risk ratio and risk
// difference, the conditional exact odds ratio, the Mantel-Haenszel test and the Breslow-Day test
// about the Mantel-Haenszel odds ratio.
#include <algorithm>
#include <cmath>
#include <limits>

#include "stats/stratified.h"

namespace stats {

stratified_measures stratified_measures_of(std::span<const stratum_counts> strata, study_design design) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const interval nothing{none, none, none};
    stratified_measures m;
    m.design = design;
    m.crude_odds_ratio = {nothing, false};
    m.mh_odds_ratio = m.mh_risk_ratio = m.mh_risk_difference = {strata_status::none, nothing, 0};
    m.exact = {exact_status::one_table, nothing, none, 0};
    m.mh_test = {{none, none, none}, {none, none, none}, 0};
    m.breslow_day = {false, {none, none, none}, 0};
    if (strata.size() < std::size_t(min_strata) || strata.size() > std::size_t(max_strata)) {
        m.status = stratified_status::bad_strata;
        return m;
    }
    for (const stratum_counts& k : strata) {
        for (double x : {k.a, k.b, k.c, k.d}) {
            if (!std::isfinite(x) || x < 0 || x != std::floor(x)) {
                m.status = stratified_status::bad_counts;
                return m;
            }
        }
    }
    m.status = stratified_status::done;
    bool cohort = design == study_design::cohort;
    stratum_counts crude{0, 0, 0, 0};
    for (const stratum_counts& k : strata) {
        stratum_measures s;
        s.odds_ratio = woolf_odds_ratio(k.a, k.b, k.c, k.d);
        s.risk_ratio = cohort ? katz_risk_ratio(k.a, k.b, k.c, k.d) : ratio_estimate{nothing, false};
        s.zero_margin = has_zero_margin(k);
        double n1 = k.a + k.b, n0 = k.c + k.d, m1 = k.a + k.c, m0 = k.b + k.d, n = n1 + n0;
        s.small_expected = !(std::min(n1, n0) * std::min(m1, m0) / n >= 5);
        s.in_odds_ratio = !s.zero_margin;
        s.in_risk_ratio = cohort && n1 > 0 && n0 > 0 && m1 > 0;
        s.in_risk_difference = cohort && n1 > 0 && n0 > 0;
        m.strata.push_back(s);
        crude.a += k.a, crude.b += k.b, crude.c += k.c, crude.d += k.d;
    }
    m.crude_odds_ratio = woolf_odds_ratio(crude.a, crude.b, crude.c, crude.d);
    m.mh_odds_ratio = mantel_haenszel_odds_ratio(strata);
    m.exact = exact_common_odds_ratio(strata);
    if (cohort) {
        m.mh_risk_ratio = mantel_haenszel_risk_ratio(strata);
        m.mh_risk_difference = mantel_haenszel_risk_difference(strata);
    }
    m.mh_test = mantel_haenszel_test(strata);
    m.breslow_day = breslow_day_test(strata, m.mh_odds_ratio.value.estimate);
    return m;
}

}  // namespace stats
