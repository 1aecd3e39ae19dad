// proportion_statistics: the lines of one proportion, its limits and its test, or why there are none.
#include "report/table_report.h"

namespace report {

// Prints one proportion from the state and test codes that stats::proportion_measures returns. A
// negative count or an empty group ends the text after one sentence, before any estimate is read.
// Otherwise p, its standard error and its limits come first, whatever p0 is, and the test of p0
// follows, or a line saying why it is impossible.
void proportion_statistics(const report::sink& out, float x, float without, double p0) {
    stats::proportion_values v = stats::proportion_measures(x, without, p0);
    if (v.state == stats::proportion_negative) {
        report::put(out, "\n A count is negative: no proportion can be calculated.");
        return;
    }
    if (v.state == stats::proportion_empty) {
        report::put(out, "\n The group has no subjects: no proportion can be calculated.");
        return;
    }
    report::put(out, "\n");
    report::format(out, " Proportion of successes   p  =  %3.2f", v.p);
    report::put(out, "\n");
    report::format(out, " Standard error of p    SE{p} =  %3.2f", v.se);
    report::put(out, "\n");
    report::format(out, " 95%% confidence limits for p     %3.2f - %3.2f", v.lower, v.upper);
    // Returning here leaves the estimates above on the page and keeps t, p_value and their
    // corrected forms from being printed for a p0 that allows no test.
    if (v.test == stats::test_at_bound) {
        report::put(out, "\n\n");
        report::put(out, " Hypothetical proportion = 0 or 1, test impossible");
        return;
    }
    if (v.test == stats::test_outside) {
        report::put(out, "\n\n");
        report::put(out, " Hypothetical proportion outside 0 - 1, test impossible");
        return;
    }
    report::put(out, "\n\n");
    report::put(out, " Test of significance: {Ho: p = po}\n");
    report::format(out, " Hypothetical proportion   po = %3.2f\n", p0);
    report::format(out, " Uncorrected  z = %6.3f,   P = %4.3f", v.t, v.p_value);
    report::put(out, "\n");
    report::format(out, " Corrected    z = %6.3f,   P = %4.3f", v.t_corrected, v.p_corrected);
}

}  // namespace report
