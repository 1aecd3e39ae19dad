// Benchmark of the incidence rates at the largest counts: five groups of nearly ten million
// events each, every rate with its exact limits, four rate ratios with exact limits and P, and
// the chi-square. The Poisson limits take a bounded number of steps whatever the count; the
// ratios' binomial tails grow with the square root of the smaller count. Target: under 5 ms.
#include <chrono>
#include <cstdio>
#include <vector>

#include "stats/rates.h"

int main() {
    using clock = std::chrono::steady_clock;
    std::vector<stats::rate_group> groups = {
        {9999999, 2.5e6}, {9999000, 2.5e6}, {9990000, 2.6e6}, {9900000, 2.4e6}, {9000000, 2.5e6}};
    volatile double sink = 0;
    long calls = 0;
    auto start = clock::now();
    auto elapsed = clock::duration::zero();
    while (elapsed < std::chrono::milliseconds(200)) {
        stats::rates_analysis r = stats::analyse_rates(groups, 100000);
        sink = sink + r.rates[0].lower + r.against_first[3].ratio.p + r.equal.test.p;
        ++calls;
        elapsed = clock::now() - start;
    }
    double us = std::chrono::duration<double, std::micro>(elapsed).count() / static_cast<double>(calls);
    bool over = us >= 5000.0;
    std::printf("%-52s %10.1f us  (target 5 ms)%s\n", "analyse_rates, 5 groups of ten million events", us,
                over ? "  over 5 ms" : "");
    return over ? 1 : 0;
}
