// The ROC figure of a diagnostic data set: each test's empirical curve from the analysis the
// report made, its area with DeLong's limits in the legend, and its Youden cut-off marked.
#include <cmath>
#include <cstdio>

#include "cli/plot_inputs.h"
#include "report/estimate_line.h"
#include "store/cp437_text.h"

namespace cli {
namespace {

// "AUC 0.731 (0.630 to 0.833)", "AUC 0.900" without limits (one case or one control).
std::string auc_text(const stats::interval& auc) {
    char text[96];
    if (std::isfinite(auc.lower) && std::isfinite(auc.upper))
        std::snprintf(text, sizeof text, "AUC %.3f (%.3f to %.3f)", auc.estimate, auc.lower, auc.upper);
    else std::snprintf(text, sizeof text, "AUC %.3f", auc.estimate);
    return text;
}

}  // namespace

figure::roc_input roc_figure(const report::roc_analysis& a) {
    figure::roc_input in;
    in.title = store::field_utf8(a.set->title);
    for (int t = 0; t < a.tests; ++t) {
        const stats::roc_result& r = a.results[t];
        figure::roc_curve curve;
        curve.name = store::field_utf8(report::roc_test_name(a, t).c_str());
        if (r.status == stats::roc_status::done || r.status == stats::roc_status::single_case_or_control) {
            for (const stats::roc_point& p : r.curve) curve.points.push_back({p.false_positive_rate, p.sensitivity});
            curve.auc_text = auc_text(r.auc);
            curve.youden = {1 - r.youden.specificity, r.youden.sensitivity};
        } else {
            curve.auc_text = "no curve";
        }
        in.tests.push_back(std::move(curve));
    }
    return in;
}

}  // namespace cli
