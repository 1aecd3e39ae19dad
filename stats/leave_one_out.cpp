// Leave-one-out: the REML fit without each study in turn, as metafor's leave1out on
// rma(method = "REML"); each fit as accurate as fit_reml.
#include <algorithm>

#include "stats/meta_sensitivity.h"

namespace stats {

std::vector<reml_fit> leave_one_out(int studies, const study_effect* effects) {
    studies = std::clamp(studies, 0, meta_study_limit);
    std::vector<study_effect> others(effects, effects + studies);
    std::vector<reml_fit> fits(static_cast<std::size_t>(studies));
    int present =
        static_cast<int>(std::count_if(others.begin(), others.end(), [](const study_effect& e) { return e.present; }));
    if (present < 2) return fits;
    for (int i = 0; i < studies; ++i) {
        if (!others[i].present) continue;
        others[i].present = false;
        fits[i] = fit_reml(studies, others.data());
        others[i].present = true;
    }
    return fits;
}

}  // namespace stats
