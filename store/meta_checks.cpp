// meta_check, mec_check and meg_check: whether the three meta-analysis data sets can be analysed,
// as their entry screens decide it on F2: every number present, then each study sound.
#include "store/mec_data.h"
#include "store/meg_data.h"
#include "store/meta_data.h"
#include "store/missing_values.h"

namespace store {

data_check meta_check(const meta_data& d) {
    // An empty number of studies is -1000000 and stops here, before it can bound the loops.
    if (d.studies < 1 || d.studies > meta_studies) return {check_outcome::incomplete};
    // A separate pass, so a gap in the last study is reported ahead of an impossible count in the
    // first. It also keeps -1000000 from being judged as a count.
    for (int i = 0; i < d.studies; ++i)
        for (int k = 0; k < 4; ++k)
            if (is_missing(d.counts[i][k])) return {check_outcome::incomplete};
    for (int i = 0; i < d.studies; ++i) {
        const std::int32_t* c = d.counts[i];
        if (c[patients_treated] <= 0 || c[patients_control] <= 0) return {check_outcome::group_without_patients, i};
        // Both ends are allowed: 0 of 10 and 10 of 10 pass, 11 of 10 does not. The index returned
        // counts from 0.
        if (c[events_treated] < 0 || c[events_treated] > c[patients_treated] || c[events_control] < 0 ||
            c[events_control] > c[patients_control])
            return {check_outcome::events_out_of_range, i};
    }
    return {};
}

data_check mec_check(const mec_data& d) {
    if (d.head.studies < 1 || d.head.studies > meta_studies) return {check_outcome::incomplete};
    for (int i = 0; i < d.head.studies; ++i) {
        const mean_sd_record& s = d.study[i];
        if (is_missing(s.patients_treated) || is_missing(s.patients_control) || is_missing(s.mean_treated) ||
            is_missing(s.sd_treated) || is_missing(s.mean_control) || is_missing(s.sd_control))
            return {check_outcome::incomplete};
    }
    for (int i = 0; i < d.head.studies; ++i) {
        const mean_sd_record& s = d.study[i];
        // A standard deviation with divisor n - 1 needs two patients.
        if (s.patients_treated < 2 || s.patients_control < 2) return {check_outcome::too_few_patients, i};
        // Written as a negation so that a NaN fails as well.
        if (!(s.sd_treated > 0) || !(s.sd_control > 0)) return {check_outcome::sd_not_positive, i};
    }
    return {};
}

data_check meg_check(const meg_data& d) {
    if (d.head.studies < 1 || d.head.studies > meta_studies) return {check_outcome::incomplete};
    for (int i = 0; i < d.head.studies; ++i) {
        const published_record& s = d.study[i];
        if (is_missing(s.estimate) || is_missing(s.lower) || is_missing(s.upper)) return {check_outcome::incomplete};
    }
    for (int i = 0; i < d.head.studies; ++i) {
        const published_record& s = d.study[i];
        // Ratios are pooled as logarithms, which need values above 0; differences may be negative.
        if (d.head.kind == 1 && !(s.lower > 0 && s.estimate > 0 && s.upper > 0))
            return {check_outcome::ratio_not_positive, i};
        // The estimate may equal a limit: 1, 1, 2 passes here and below, while 1, 1, 1 passes here
        // and fails the next test.
        if (!(s.lower <= s.estimate && s.estimate <= s.upper)) return {check_outcome::limits_out_of_order, i};
        if (!(s.lower < s.upper)) return {check_outcome::limits_equal, i};
    }
    return {};
}

}  // namespace store
