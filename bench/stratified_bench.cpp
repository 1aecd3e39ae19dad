// Benchmarks of the stratified 2 x 2 statistics: the conditional exact odds ratio, its limits and
// the exact test on 10 strata with counts up to 99,999 per cell, and the whole stratified analysis
// of them. Each must take under 5 ms (on the optimised build).
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_timing.h"
#include "stats/stratified.h"

namespace {}  // namespace

int main() {
    // Every cell 99,999: no association, the largest variance the cells allow.
    std::vector<stats::stratum_counts> even(10, stats::stratum_counts{99999, 99999, 99999, 99999});
    // An odds ratio near 1.33 across strata of 200,000 to 400,000.
    std::vector<stats::stratum_counts> associated;
    for (int k = 0; k < 10; ++k) {
        double b = 99999 - k * 2499, c = 99999 - k * 3333;
        associated.push_back({99999, b, c, 99999});
    }
    // Strata of a few hundred to a few thousand.
    std::vector<stats::stratum_counts> middling;
    for (int k = 0; k < 10; ++k) {
        double n = 150.0 * (k + 1);
        middling.push_back({n, 0.8 * n, 0.6 * n, n});
    }

    double sink = 0;
    struct {
        const char* what;
        double us;
    } figures[] = {
        {"exact odds ratio, 10 strata of 4 x 99,999",
         bench::microseconds_per_call([&] { sink += stats::exact_common_odds_ratio(even).odds_ratio.lower; })},
        {"exact odds ratio, 10 strata to 99,999, OR 1.33",
         bench::microseconds_per_call([&] { sink += stats::exact_common_odds_ratio(associated).odds_ratio.lower; })},
        {"exact odds ratio, 10 strata of 150 to 1,500",
         bench::microseconds_per_call([&] { sink += stats::exact_common_odds_ratio(middling).odds_ratio.lower; })},
        {"all stratified measures, 10 strata to 99,999", bench::microseconds_per_call([&] {
             sink += stats::stratified_measures_of(associated, stats::study_design::cohort).exact.odds_ratio.upper;
         })},
    };
    bool slow = false;
    for (const auto& f : figures) {
        bool over = f.us >= 5000.0;
        slow = slow || over;
        std::printf("%-48s %10.1f us%s\n", f.what, f.us, over ? "  over 5 ms" : "");
    }
    return slow || sink == 0 ? 1 : 0;
}
