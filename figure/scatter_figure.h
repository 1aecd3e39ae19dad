// The scatter figure of a regression: the points, the fitted line across the points' range and
// its 95% confidence band, with the axes named.
#pragma once
#include <string>
#include <vector>

#include "figure/canvas.h"
#include "figure/forest_figure.h"

namespace figure {

struct scatter_input {
    std::string title;
    std::vector<point> points;
    double intercept = no_value, slope = no_value;  // the fitted line; NaN: none
    // The band: at each grid x, its lower and upper limits (NaN where there are none); may be empty.
    std::vector<double> band_x, band_lower, band_upper;
    std::string x_label, y_label;
    std::string fit_text;  // in the plot's emptiest corner, e.g. "y = 1.20 + 0.85 x, r² = 0.64"; may be empty
};

void draw_scatter(canvas& c, const scatter_input& in);

}  // namespace figure
