// Benchmark of the meta-analysis of 100 studies beyond the pooled estimate: the pooling itself,
// leave-one-out (100 REML fits), the cumulative fits (100 more) and trim-and-fill, together under
// 5 ms (the whole report, drawn on them, is to stay under 50 ms).
#include <chrono>
#include <cmath>
#include <cstdio>

#include "bench/bench_timing.h"
#include "stats/meta_sensitivity.h"
#include "stats/pooling.h"

namespace {}  // namespace

int main() {
    // 100 heterogeneous studies whose small ones show larger effects, so that trim-and-fill fills.
    stats::study_effect effects[100];
    unsigned state = 20240611;
    auto uniform = [&state] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / 16777216.0;
    };
    for (auto& e : effects) {
        double se = 0.05 + 0.45 * uniform();
        double noise = std::sqrt(-2 * std::log(1 - uniform())) * std::cos(6.283185307179586 * uniform());
        e = {true, 0.2 + 0.1 * (uniform() - 0.5) + noise * se + 0.8 * se, se * se};
    }

    int filled = 0;
    bool all_computed = true;
    double us = bench::microseconds_per_call([&] {
        stats::pooled_result pooled = stats::pool_studies(100, effects);
        std::vector<stats::reml_fit> without = stats::leave_one_out(100, effects);
        std::vector<stats::reml_fit> cumulative = stats::cumulative_fits(100, effects);
        stats::trim_and_fill_result trimmed = stats::trim_and_fill(100, effects);
        filled = trimmed.missing;
        all_computed = pooled.reml_tau.computed && without[99].computed && cumulative[99].computed &&
                       trimmed.status == stats::trim_fill_status::computed;
    });

    const double target = 5000;
    bool over = us >= target || !all_computed;
    std::printf("%-60s %10.1f us  target %.0f us%s\n", "100 studies: pooling, leave-one-out, cumulative, trim-and-fill",
                us, target, over ? "  MISSED" : "");
    std::printf("  (trim-and-fill filled %d studies%s)\n", filled, all_computed ? "" : "; a fit was not computed");
    return over ? 1 : 0;
}
