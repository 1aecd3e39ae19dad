// Benchmark of the ROC analysis: 2,000 patients with two tests (a few values of B missing), each
// test's area, limits, Youden cut-off, table and curve, and DeLong's comparison of the two.
// Target: all of it under 1 ms.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "bench/bench_timing.h"
#include "stats/roc.h"

namespace {

// A uniform number in [0, 1) from a fixed linear congruential sequence.
double next_uniform(std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
}

}  // namespace

int main() {
    std::uint64_t state = 12345;
    std::vector<int> status;
    std::vector<double> a, b;
    for (int i = 0; i < 2000; ++i) {
        int ill = next_uniform(state) < 0.4 ? 1 : 0;
        double shared = next_uniform(state) + next_uniform(state) + next_uniform(state);
        status.push_back(ill);
        // One decimal: about 600 distinct values, with ties between and within the groups.
        a.push_back(static_cast<int>((20 * shared + 8 * ill + 10 * next_uniform(state)) * 10) / 10.0);
        b.push_back(i % 97 == 0 ? std::numeric_limits<double>::quiet_NaN()
                                : static_cast<int>((15 * shared + 12 * ill + 12 * next_uniform(state)) * 10) / 10.0);
    }
    volatile double sink = 0;
    double one = bench::microseconds_per_call([&] {
        stats::roc_result r = stats::roc_of(status, a, stats::roc_direction::higher_positive);
        sink = sink + r.auc.lower;
    });
    double all = bench::microseconds_per_call([&] {
        stats::roc_result ra = stats::roc_of(status, a, stats::roc_direction::higher_positive);
        stats::roc_result rb = stats::roc_of(status, b, stats::roc_direction::higher_positive);
        stats::roc_comparison c = stats::compare_roc_tests(status, a, stats::roc_direction::higher_positive, b,
                                                           stats::roc_direction::higher_positive);
        sink = sink + ra.auc.lower + rb.auc.upper + c.test.p;
    });

    struct {
        const char* what;
        double us;
    } figures[] = {{"roc_of, 2,000 patients", one}, {"two tests and DeLong's comparison, 2,000 patients", all}};
    bool slow = false;
    for (const auto& f : figures) {
        bool over = f.us >= 1000.0;
        slow = slow || over;
        std::printf("%-52s %10.1f us  (target 1 ms)%s\n", f.what, f.us, over ? "  over 1 ms" : "");
    }
    return slow ? 1 : 0;
}
