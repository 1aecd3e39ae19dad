// What a meta-analysis reports beyond its pooled estimates, computed once for its views: the
// subgroups and the test for subgroup differences (stats/subgroups.h), leave-one-out, the
// cumulative fits and trim-and-fill (stats/meta_sensitivity.h), each on the REML random-effects
// model; and their lines in the estimate-line layout.
#pragma once
#include <string>
#include <vector>

#include "report/paged_lines.h"
#include "report/study_subgroups.h"
#include "stats/meta_sensitivity.h"
#include "stats/subgroups.h"

namespace report {

struct meta_extras {
    study_subgroups subgroups;
    bool by_subgroup = false;           // two or more subgroups are named
    stats::subgroup_analysis analysis;  // computed when by_subgroup
    std::vector<stats::reml_fit> leave_one_out, cumulative;
    stats::trim_and_fill_result trim_fill;
};

// Of the effects (the subgroups' fixed effect by inverse variance), or of 2 x 2 counts whose
// effects are their log odds ratios (the subgroups' fixed effect by Mantel-Haenszel).
meta_extras extras_of_effects(int studies, const stats::study_effect* effects, const study_subgroups& subgroups);
meta_extras extras_of_counts(int studies, const stats::study_counts* counts, const stats::study_effect* effects,
                             const study_subgroups& subgroups);

// What the lines need to know of the data set.
struct extras_view {
    const meta_extras* extras = nullptr;
    const stats::study_effect* effects = nullptr;
    std::vector<std::string> labels;    // each study's name (study_label)
    std::vector<std::string> left_out;  // each study's reason for having no effect, "" when it has one
    bool ratio = false;                 // effects are log ratios, shown as ratios
    const char* fixed_method = "inverse variance";
};

// Trim-and-fill, the subgroups, leave-one-out and the cumulative fits, each after a blank line,
// the tables with their headings; every pooled estimate followed by its test of overall effect.
void extras_lines(paged_lines& out, const extras_view& v);

}  // namespace report
