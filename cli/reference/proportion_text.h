// What the one-proportion statistics print for a stored reference case: R's values in the
// report's formats, for the tests and the self-test alike.
#pragma once
#include <cstdio>
#include <string>

#include "cli/reference/reference_values.h"

namespace reference_text {

inline std::string line_of(const char* format, double a, double b = 0) {
    char text[160];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

// R: prop.test (Wilson's limits, no correction) and 2 pt(-|t|, n) for the two tests.
inline std::string proportion_statistics_text(const proportion_reference& ref) {
    std::string expected = "\n";
    expected.append(line_of(" Proportion of successes   p  =  %3.2f\n", ref.p));
    expected.append(line_of(" Standard error of p    SE{p} =  %3.2f\n", ref.se));
    expected.append(line_of(" 95%% confidence limits for p     %3.2f - %3.2f\n\n", ref.lower, ref.upper));
    expected.append(" Test of significance: {Ho: p = po}\n");
    expected.append(line_of(" Hypothetical proportion   po = %3.2f\n", ref.p0));
    expected.append(line_of(" Uncorrected  z = %6.3f,   P = %4.3f\n", ref.t, ref.t_p));
    expected.append(line_of(" Corrected    z = %6.3f,   P = %4.3f", ref.tc, ref.tc_p));
    return expected;
}

}  // namespace reference_text
