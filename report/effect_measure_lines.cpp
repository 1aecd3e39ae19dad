// The estimate lines of a 2 x 2 table: risks, risk ratio, risk difference, number needed and the
// three odds ratios, each label naming its method.
#include "report/estimate_line.h"
#include "report/estimate_lines.h"
#include "report/named_label.h"
#include "stats/estimates.h"

namespace report {

// Builds the text that compares the two rows of a 2 x 2 table. The four counts go once through
// effect_measures_2x2, and the flags in its result choose the wording of the labels around its
// numbers. Empty rows and a missing outcome are explained in a label, so a measure without a value
// still keeps its line.
std::string two_by_two_compared(const std::string& row1, const std::string& row2, const std::string& column1) {
    return note_line(" Row 1 " + row1 + " against row 2 " + row2 + "; outcome: column 1 " + column1);
}

estimate_text effect_measure_lines(double a, double b, double c, double d) {
    return effect_measure_lines(a, b, c, d, "row 1", "row 2");
}

estimate_text effect_measure_lines(double a, double b, double c, double d, const std::string& row1,
                                   const std::string& row2) {
    stats::effect_measures e = stats::effect_measures_2x2(a, b, c, d);
    estimate_text t;
    auto risk = [](const std::string& row, bool empty) {
        return named_label(empty ? "Risk, {} (Wilson score); empty row" : "Risk, {} (Wilson score)", {row});
    };
    t.push_back(estimate_line(risk(row1, a + b == 0), e.risk1));
    t.push_back(estimate_line(risk(row2, c + d == 0), e.risk2));
    std::string rr = e.risk_ratio.half_added ? "Risk ratio (Katz log, 0.5 added)" : "Risk ratio (Katz log)";
    // The reason shows only if it fits in 38 characters: "Risk ratio (Katz log)" grows from 21 to
    // 33 and takes it, while the label with "0.5 added" would grow from 32 to 44 and stays as it
    // was.
    if (a == 0 && c == 0) rr = label_with_reason(rr, "no outcome");
    t.push_back(estimate_line(rr, e.risk_ratio.value));
    t.push_back(estimate_line("Risk difference (Newcombe score)", e.risk_difference));
    // Exactly one line comes out of these three branches. The empty row must be tested before the
    // last branch, whose text speaks of limits that an empty row does not have.
    if (e.needed.exists) {
        t.push_back(whole_line(
            named_label(e.needed.avoided ? "Patients per outcome avoided, {}" : "Patients per extra outcome, {}",
                        {row1}),
            e.needed.value));
    } else if (a + b == 0 || c + d == 0) {
        // No risk difference at all (an empty row): nothing to say about its limits.
        t.push_back(estimate_line("Number needed to treat; empty row", e.risk_difference));
    } else {
        t.push_back(note_line(" Number needed to treat: the limits of the risk difference include 0."));
    }
    t.push_back(estimate_line(e.woolf.half_added ? "Odds ratio (Woolf log, 0.5 added)" : "Odds ratio (Woolf log)",
                              e.woolf.value));
    t.push_back(estimate_line("Odds ratio (conditional, Fisher exact)", e.conditional));
    t.push_back(estimate_line("Odds ratio (median-unbiased, mid-P)", e.mid_p));
    return t;
}

}  // namespace report
