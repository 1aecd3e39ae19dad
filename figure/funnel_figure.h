// The funnel plot of a meta-analysis: each study's estimate across against its standard error
// down (0 at the top), the pooled estimate's line, its pseudo 95% limits (pooled +/- z SE) as the
// funnel, and the studies trim and fill added drawn as open circles. Ratios on a log axis.
#pragma once
#include <string>
#include <vector>

#include "figure/canvas.h"
#include "figure/forest_figure.h"

namespace figure {

struct funnel_study {
    double estimate = no_value;  // natural scale (a ratio, not its log)
    double se = no_value;        // of the log of a ratio, of a difference itself
    bool filled = false;         // added by trim and fill
};

struct funnel_input {
    std::string title;
    std::vector<funnel_study> studies;
    double pooled = no_value;  // natural scale; NaN: no line and no funnel
    effect_scale scale = effect_scale::ratio;
    std::string x_label = "Odds ratio";
    std::string y_label = "Standard error";
    std::string pooled_label;      // in the legend, e.g. "Pooled (random effects)"; empty: none
    double z = 1.959963984540054;  // the normal 97.5% quantile (stats::z_975()) for the limits
    bool limits = true;            // draw the pseudo 95% limits
};

void draw_funnel(canvas& c, const funnel_input& in);

}  // namespace figure
