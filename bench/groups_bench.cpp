// Benchmark of the statistics of several groups: five groups of 1,000 values (each group's mean,
// both ANOVAs, Kruskal-Wallis, Bartlett and Tukey's ten differences) should take under 1 ms,
// leaving the rest of the 5 ms of the report to its pages. The smallest data set of five groups,
// two values each, is slower: on 5 df the chi density under the studentized range reaches far
// out, and its quadrature takes some 200 points, each a range integral, against 20 on 4995 df;
// it should stay under 3 ms, within the report's 5.
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_timing.h"
#include "stats/groups.h"

namespace {

// k groups of n values with 4 decimals, their means a little apart.
std::vector<std::vector<double>> groups_of(int k, int n) {
    std::vector<std::vector<double>> groups(k);
    for (int j = 1; j <= k; ++j) {
        for (int i = 1; i <= n; ++i) groups[j - 1].push_back((i * 7919 + j * 104729) % 20011 / 1e4 + j / 8.0);
    }
    return groups;
}

}  // namespace

int main() {
    const auto large = groups_of(5, 1000), small = groups_of(5, 2);
    double sink = 0;
    auto analyse = [&](const std::vector<std::vector<double>>& groups) {
        stats::groups_analysis a = stats::analyse_groups(groups);
        sink += a.tukey.pairs.back().p + a.anova.p;
    };

    struct {
        const char* what;
        double us;
        double target_us;
    } figures[] = {{"several groups, 5 x 1000 values", bench::microseconds_per_call([&] { analyse(large); }), 1000},
                   {"several groups, 5 x 2 values", bench::microseconds_per_call([&] { analyse(small); }), 3000}};
    bool slow = false;
    for (const auto& f : figures) {
        bool over = f.us >= f.target_us;
        slow = slow || over;
        std::printf("%-44s %10.1f us  (target %.0f us)%s\n", f.what, f.us, f.target_us, over ? "  over" : "");
    }
    if (sink == 12345.678) std::puts("");  // keeps the results in use
    return slow ? 1 : 0;
}
