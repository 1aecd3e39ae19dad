// The estimate lines of a diagnostic test: the six proportions with exact limits, the likelihood
// ratios, the diagnostic odds ratio and Youden's index.
#include "report/estimate_line.h"
#include "report/estimate_lines.h"
#include "stats/estimates.h"

namespace report {

// Turns the four cells of a 2 x 2 table into finished text lines for a diagnostic test. One stats
// call computes the measures together, and estimate_line then lays them out in the order of the
// pushes. That function also records each label with its numbers, so moving a push reorders the
// page and the records alike.
std::string diagnostic_compared(const std::string& row1, const std::string& column1) {
    return note_line(" Test positive: row 1 " + row1 + "; condition present: column 1 " + column1);
}

estimate_text diagnostic_lines(double a, double b, double c, double d) {
    stats::diagnostic_measures m = stats::diagnostic_measures_2x2(a, b, c, d);
    estimate_text t;
    t.push_back(estimate_line("Sensitivity (exact)", m.sensitivity));
    t.push_back(estimate_line("Specificity (exact)", m.specificity));
    t.push_back(estimate_line("Positive predictive value (exact)", m.positive_predictive));
    t.push_back(estimate_line("Negative predictive value (exact)", m.negative_predictive));
    t.push_back(estimate_line("Prevalence in the sample (exact)", m.prevalence));
    t.push_back(estimate_line("Accuracy (exact)", m.accuracy));
    t.push_back(estimate_line("Likelihood ratio, positive (log)", m.lr_positive));
    t.push_back(estimate_line("Likelihood ratio, negative (log)", m.lr_negative));
    // With 0.5 added, "odds ratio" is cut to "OR": the full wording would take 44 characters, past
    // the 38 label columns.
    t.push_back(estimate_line(
        m.odds_ratio.half_added ? "Diagnostic OR (Woolf log, 0.5 added)" : "Diagnostic odds ratio (Woolf log)",
        m.odds_ratio.value));
    t.push_back(estimate_line("Youden index", m.youden));
    return t;
}

}  // namespace report
