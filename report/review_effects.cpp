// Study effects of the mean-difference and published-estimate data sets.
#include "report/review_effects.h"

#include <algorithm>

#include "stats/study_effects.h"
#include "store/missing_values.h"

namespace report {
namespace {

// Turns stored study records into effects ready for pooling, one function for each data set. The
// study count is checked for the missing marker before it is clamped to 0 to store::meta_studies,
// so out needs room for that many. Both functions write one entry per study, a default one where a
// number is missing, which keeps entry i matched to study i's name and weight.
int studies_of(const store::review_head& head) {
    return store::is_missing(head.studies) ? 0 : std::clamp(head.studies, 0, store::meta_studies);
}

}  // namespace

int mec_effects(const store::mec_data& data, stats::study_effect* out) {
    int k = studies_of(data.head);
    for (int i = 0; i < k; ++i) {
        const store::mean_sd_record& s = data.study[i];
        bool missing = store::is_missing(s.patients_treated) || store::is_missing(s.patients_control) ||
                       store::is_missing(s.mean_treated) || store::is_missing(s.sd_treated) ||
                       store::is_missing(s.mean_control) || store::is_missing(s.sd_control);
        stats::mean_sd_study m{s.patients_treated, s.mean_treated, s.sd_treated,
                               s.patients_control, s.mean_control, s.sd_control};
        out[i] = missing               ? stats::study_effect{}
                 : data.head.kind == 1 ? stats::hedges_g_effect(m)
                                       : stats::mean_difference_effect(m);
    }
    // The count includes the studies left out, whose entries hold no effect.
    return k;
}

int meg_effects(const store::meg_data& data, stats::study_effect* out) {
    int k = studies_of(data.head);
    for (int i = 0; i < k; ++i) {
        const store::published_record& s = data.study[i];
        bool missing = store::is_missing(s.estimate) || store::is_missing(s.lower) || store::is_missing(s.upper);
        // Kind 1 means the estimates are ratios; review_view_of makes the same test to decide
        // whether results are turned back from logs, so the two must agree.
        out[i] = missing ? stats::study_effect{}
                         : stats::published_effect(s.estimate, s.lower, s.upper, data.head.kind == 1);
    }
    return k;
}

}  // namespace report
