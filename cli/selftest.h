// The self-test: the reference cases of R stored with the package, run through the engine and
// the meta-analysis pooling linked into this program, one line per case.
#pragma once
#include <string>

namespace cli {

struct selftest_tally {
    int passed = 0;
    int failed = 0;
};

// The comparisons of one case; the first that fails is kept as the case's fault.
struct selftest_case {
    std::string fault;

    // got within relative * |want| + absolute of want; NaN only against NaN, an infinity only
    // against itself.
    void near(const char* what, double got, double want, double relative, double absolute = 1e-300);
    void same(const char* what, bool ok);  // a condition (a flag, a count) that must hold
};

// Prints "pass  <name>" or "FAIL  <name>: <fault>" and counts the case.
void case_done(selftest_tally& tally, const std::string& name, const selftest_case& c);

// The groups of cases: probabilities, quantiles and the reports' statistics; the estimates with
// their limits; the meta-analysis pooling.
void statistics_selftest(selftest_tally& tally);
void estimates_selftest(selftest_tally& tally);
void pooling_selftest(selftest_tally& tally);

}  // namespace cli
