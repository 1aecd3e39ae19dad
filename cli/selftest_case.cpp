// One case of the self-test: its comparisons and its line.
#include <cmath>
#include <cstdio>

#include "cli/selftest.h"

namespace cli {

// Judges one value against its reference and keeps the first mismatch as text; an empty fault
// means that the case passes so far, which is what case_done goes by.
void selftest_case::near(const char* what, double got, double want, double relative, double absolute) {
    if (!fault.empty()) return;
    // NaN and infinity are settled first because their differences are useless. For a finite want
    // of 2 and a relative tolerance of 1e-6, got may be off by 2e-6.
    bool ok = std::isnan(want)   ? std::isnan(got)
              : std::isinf(want) ? got == want
                                 : std::fabs(got - want) <= relative * std::fabs(want) + absolute;
    if (ok) return;
    char text[160];
    std::snprintf(text, sizeof text, "%s is %.10g, R gives %.10g", what, got, want);
    fault = text;
}

void selftest_case::same(const char* what, bool ok) {
    if (fault.empty() && !ok) fault = std::string(what) + " differs from R";
}

void case_done(selftest_tally& tally, const std::string& name, const selftest_case& c) {
    if (c.fault.empty()) {
        std::printf("pass  %s\n", name.c_str());
        ++tally.passed;
    } else {
        std::printf("FAIL  %s: %s\n", name.c_str(), c.fault.c_str());
        ++tally.failed;
    }
}

}  // namespace cli
