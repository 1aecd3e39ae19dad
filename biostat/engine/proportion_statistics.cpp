// The statistics of one proportion: p with its standard error and score limits, and its t test.
//
// p = x / n, SE = sqrt(p (1 - p) / n); the 95% limits are Wilson's score interval with
// z^2 = 3.8416: k = z^2 / n, (2p + k -+ sqrt(4 p (1 - p) k + k^2)) / (2k + 2). The test of p = p0
// uses SE0 = sqrt(p0 (1 - p0) / n), t = (p - p0) / SE0 and, with the continuity correction,
// sign(p - p0) max(0, |p - p0| - 1 / (2n)) / SE0, both two-sided against Student's t with n
// degrees of freedom. Exact to double precision.
#include <cmath>

#include "biostat/engine/probability.h"
#include "biostat/engine/table_report.h"
#include "shell/report_stream.h"

namespace engine {

void proportion_statistics(float x, float without, double p0) {
    using shell::report_printf;
    using shell::report_write;
    if (!(x >= 0 && without >= 0) || std::isinf(x) || std::isinf(without)) {
        report_write("\n A count is negative: no proportion can be calculated.");
        return;
    }
    double n = static_cast<double>(x) + without;
    if (n == 0) {
        report_write("\n The group has no subjects: no proportion can be calculated.");
        return;
    }
    double p = x / n;
    double se = std::sqrt(p * (1 - p) / n);
    double k = 3.8416 / n;
    double root = std::sqrt(4 * p * (1 - p) * k + k * k);
    double lower = (2 * p + k - root) / (2 * k + 2);
    double upper = (2 * p + k + root) / (2 * k + 2);
    report_write("\n");
    report_printf(" Proportion of successes   p  =  %3.2f", p);
    report_write("\n");
    report_printf(" Standard error of p    SE{p} =  %3.2f", se);
    report_write("\n");
    report_printf(" 95%% confidence limits for p     %3.2f - %3.2f", lower, upper);
    if (p0 == 0.0 || p0 == 1.0) {
        report_write("\n\n");
        report_write(" Hypothetical proportion = 0 or 1, test impossible");
        return;
    }
    if (!(p0 > 0.0 && p0 < 1.0)) {
        report_write("\n\n");
        report_write(" Hypothetical proportion outside 0 - 1, test impossible");
        return;
    }
    double se0 = std::sqrt(p0 * (1 - p0) / n);
    double t = (p - p0) / se0;
    // The continuity correction moves p half a subject towards p0, and stops at p0 rather than
    // crossing it when p is closer than that.
    double sign = p > p0 ? 1.0 : p < p0 ? -1.0 : 0.0;
    double corrected = std::fabs(p - p0) - 1 / (2 * n);
    double tc = sign * (corrected > 0 ? corrected : 0.0) / se0;
    int df = n < 2147483647.0 ? static_cast<int>(n) : 2147483647;
    report_write("\n\n");
    report_write(" Test of significance: {Ho: p = po}\n");
    report_printf(" Hypothetical proportion   po = %3.2f\n", p0);
    report_printf(" Uncorrected  t = %6.3f,   P = %4.3f", t, student_t_p(t, df));
    report_write("\n");
    report_printf(" Corrected    t = %6.3f,   P = %4.3f", tc, student_t_p(tc, df));
}

}  // namespace engine
