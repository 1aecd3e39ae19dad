// The ROC figure: each test's curve of sensitivity against 1 - specificity on square axes from 0
// to 1, the diagonal of a useless test, each test's best cut-off by Youden's index marked, and a
// legend naming the tests with their AUC and its limits.
#pragma once
#include <string>
#include <vector>

#include "figure/canvas.h"
#include "figure/forest_figure.h"

namespace figure {

struct roc_curve {
    std::string name;
    std::vector<point> points;         // (1 - specificity, sensitivity), in the order the curve is drawn
    std::string auc_text;              // e.g. "AUC 0.82 (0.75 to 0.89)"
    point youden{no_value, no_value};  // the best cut-off; NaN: none marked
};

struct roc_input {
    std::string title;
    std::vector<roc_curve> tests;
    std::string x_label = "1 - Specificity";
    std::string y_label = "Sensitivity";
};

void draw_roc(canvas& c, const roc_input& in);

}  // namespace figure
