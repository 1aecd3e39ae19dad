// The Kaplan-Meier figure: a step curve of each group's survival (with its limits as dashed
// steps when asked), ticks where times were censored, a legend of the groups with the log-rank P
// in the plot, and under the time axis the numbers still at risk at each tick time, a row a group.
#pragma once
#include <string>
#include <vector>

#include "figure/canvas.h"
#include "figure/forest_figure.h"

namespace figure {

struct survival_step {
    double time = 0;
    double survival = 1;
};

struct survival_group {
    std::string name;
    // The curve: the survival from each step's time until the next one's; the first step is
    // usually (0, 1).
    std::vector<survival_step> steps;
    std::vector<double> lower, upper;     // the limits at each step (NaN where there are none); may be empty
    std::vector<survival_step> censored;  // a tick at each (time, survival on the curve there)
    std::vector<double> follow_up;        // every patient's time, event or censored: who is at risk when
    double end_time = no_value;           // the curve ends here; NaN: at the latest time above
};

struct survival_input {
    std::string title;
    std::vector<survival_group> groups;
    std::string time_label = "Time";  // with its unit, e.g. "Time (months)"
    std::string survival_label = "Survival probability";
    std::string logrank_text;                 // e.g. "Log-rank P = 0.013"; empty: none
    bool limits = false;                      // draw the groups' limits
    std::string limits_label = "95% limits";  // their legend entry
    std::vector<double> time_ticks;           // the time axis's ticks; empty: round ones from 0
};

// Draws the figure on the whole canvas; the numbers at risk are counted from each group's
// follow_up at the time axis's ticks (a group without follow_up times has no row).
void draw_survival(canvas& c, const survival_input& in);

}  // namespace figure
