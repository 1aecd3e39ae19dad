// meta_extras: the subgroups, leave-one-out, cumulative and trim-and-fill analyses of a data set's
// studies.
#include "report/meta_extras.h"

#include <algorithm>

namespace report {
namespace {

// The part common to effects and counts. It leaves `analysis` at its default, because the two
// callers compute the subgroups differently; a single named subgroup does not set `by_subgroup`.
meta_extras extras_of(int studies, const stats::study_effect* effects, const study_subgroups& subgroups) {
    meta_extras x;
    x.subgroups = subgroups;
    x.by_subgroup = subgroups.names.size() >= 2;
    x.leave_one_out = stats::leave_one_out(studies, effects);
    x.cumulative = stats::cumulative_fits(studies, effects);
    x.trim_fill = stats::trim_and_fill(studies, effects);
    return x;
}

}  // namespace

meta_extras extras_of_effects(int studies, const stats::study_effect* effects, const study_subgroups& subgroups) {
    // Clamped before anything uses it: a negative number becomes 0 and a larger one stops at the
    // limit.
    studies = std::clamp(studies, 0, stats::meta_study_limit);
    meta_extras x = extras_of(studies, effects, subgroups);
    if (x.by_subgroup) x.analysis = stats::subgroups_of_effects(studies, effects, subgroups.number.data());
    return x;
}

meta_extras extras_of_counts(int studies, const stats::study_counts* counts, const stats::study_effect* effects,
                             const study_subgroups& subgroups) {
    studies = std::clamp(studies, 0, stats::meta_study_limit);
    meta_extras x = extras_of(studies, effects, subgroups);
    // Only the subgroup analysis uses the counts; the other analyses come from the effects. Both
    // arrays must therefore describe the same studies in the same order.
    if (x.by_subgroup) x.analysis = stats::subgroups_of_counts(studies, counts, subgroups.number.data());
    return x;
}

}  // namespace report
