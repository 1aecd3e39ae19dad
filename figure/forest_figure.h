// The forest plot of a meta-analysis: one row a study with its data columns, estimate and weight
// as text beside a square (area proportional to the weight) on its confidence limits; pooled
// estimates as diamonds, for subgroups and overall; the line of no effect on a log axis for
// ratios or a linear one round 0 for differences, the favours labels under it and the
// heterogeneity and overall-test lines under the plot.
#pragma once
#include <limits>
#include <string>
#include <vector>

#include "figure/canvas.h"

namespace figure {

inline constexpr double no_value = std::numeric_limits<double>::quiet_NaN();

struct forest_study {
    std::string name;
    std::vector<std::string> columns;  // the data columns as printed, one a heading
    std::string estimate_text;         // e.g. "0.75 (0.52, 1.08)"
    std::string weight_text;           // e.g. "12.3%"
    // For drawing, on the natural scale (a ratio, not its log). A limit beyond the axis (or
    // infinite) ends in an arrow; a study without an estimate or weight has no square.
    double estimate = no_value, lower = no_value, upper = no_value;
    double weight = no_value;  // percent
};

struct forest_pooled {
    std::string label;  // e.g. "Random effects (DerSimonian-Laird)", "Subtotal (fixed effect)"
    std::string estimate_text;
    std::string weight_text;
    double estimate = no_value, lower = no_value, upper = no_value;
};

struct forest_group {
    std::string heading;  // empty: no heading row (a plot without subgroups is one such group)
    std::vector<forest_study> studies;
    std::vector<forest_pooled> pooled;  // the subgroup's own diamonds
    std::string heterogeneity;          // the subgroup's heterogeneity line, if any
};

enum class effect_scale { ratio, difference };

struct forest_input {
    std::string title;
    std::string study_heading = "Study";
    std::vector<std::string> column_headings;  // one a data column
    std::string estimate_heading;              // e.g. "Odds ratio (95% CI)"
    std::string weight_heading = "Weight";
    std::vector<forest_group> groups;
    std::vector<forest_pooled> overall;  // the overall diamonds, fixed and/or random effects
    effect_scale scale = effect_scale::ratio;
    std::string axis_label;  // under the tick labels, e.g. "Odds ratio"; may be empty
    // "Favours <treatment>" left of the line of no effect and "Favours <control>" right of it;
    // the other way round when treatment_right (an outcome where higher is better).
    std::string treatment, control;
    bool treatment_right = false;
    std::string heterogeneity;         // e.g. "Heterogeneity: τ² = 0.04; χ² = 12.3, df = 7 (P = 0.09); I² = 43%"
    std::string overall_test;          // e.g. "Test for overall effect: Z = 2.31 (P = 0.02)"
    std::string subgroup_differences;  // e.g. "Test for subgroup differences: χ² = 1.2, df = 1 (P = 0.27)"
    // The axis's ends; NaN: chosen to cover the studies' and pooled limits (a ratio axis from
    // at most 0.01 to 100 beyond the estimates themselves).
    double axis_lower = no_value, axis_upper = no_value;
};

// Draws the plot on the whole canvas. Text is 8 pt, smaller when the rows or columns need it to
// fit the page.
void draw_forest(canvas& c, const forest_input& in);

}  // namespace figure
