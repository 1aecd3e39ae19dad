// Cumulative meta-analysis: the REML fit of the studies up to each one in their order, as
// metafor's cumul on rma(method = "REML"); each fit as accurate as fit_reml.
#include <algorithm>

#include "stats/meta_sensitivity.h"

namespace stats {

std::vector<reml_fit> cumulative_fits(int studies, const study_effect* effects) {
    studies = std::clamp(studies, 0, meta_study_limit);
    std::vector<reml_fit> fits(static_cast<std::size_t>(studies));
    for (int i = 0; i < studies; ++i)
        if (effects[i].present) fits[i] = fit_reml(i + 1, effects);
    return fits;
}

}  // namespace stats
