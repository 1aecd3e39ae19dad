// Benchmarks of the survival analysis: everything the survival report shows of 2,000 rows in five
// groups at five reporting times (Kaplan-Meier tables, medians, survival at the times, log-rank,
// Cox and Peto) within 1 ms, so that the report as a whole keeps under 5 ms; and the Cox fit's
// growth, the sort, risk table and fit of 128,000 rows against 16,000: n log n makes that at most
// about 10 times as long (less, as the distinct days of the Cox fit stop growing), n^2 would make
// it 64, so the target is below 16. (Not from 2,000 rows: sorting the same 2,000 rows again and
// again, the branch predictor learns them, and the small figure comes out several times too fast.)
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "bench/bench_timing.h"
#include "stats/survival.h"

namespace {

// n subjects in five groups with exponential times (hazards 0.05 to 0.13 a day), censored at
// uniform times up to three years, in whole days as such data come (so with ties).
std::vector<stats::survival_row> trial(int n) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    std::vector<stats::survival_row> rows;
    for (int i = 0; i < n; ++i) {
        int group = i % 5;
        double hazard = 0.05 + 0.02 * group;
        double event = -std::log(1 - uniform(random)) / hazard * 30;
        double censoring = 1095 * uniform(random);
        rows.push_back({std::ceil(std::fmin(event, censoring)), event <= censoring ? 1 : 0, group});
    }
    return rows;
}

double cox_microseconds(const std::vector<stats::survival_row>& rows) {
    return bench::microseconds_per_call([&] {
        stats::risk_table table = stats::risk_table_of(stats::sorted_by_time(rows), 5);
        stats::cox_result cox = stats::cox_efron_of(table);
        if (!cox.converged) std::puts("the Cox fit did not converge");
    });
}

}  // namespace

int main() {
    const std::vector<stats::survival_row> rows = trial(2000);
    const double times[] = {90, 180, 365, 730, 1095};
    double everything = bench::microseconds_per_call([&] {
        stats::survival_analysis a = stats::analyze_survival(rows, 5, times);
        if (!a.cox.converged) std::puts("the Cox fit did not converge");
    });
    double small = cox_microseconds(trial(16000));
    double large = cox_microseconds(trial(128000));
    double growth = large / small;

    bool slow = everything >= 1000.0, steep = growth >= 16.0;
    std::printf("%-56s %10.1f us  (target < 1000 us)%s\n", "survival analysis, 2,000 rows in 5 groups, 5 times",
                everything, slow ? "  MISSED" : "");
    std::printf("%-56s %10.1f us\n", "sort, risk table and Cox fit, 16,000 rows", small);
    std::printf("%-56s %10.1f us\n", "sort, risk table and Cox fit, 128,000 rows", large);
    std::printf("%-56s %10.2f     (target < 16, n log n ~ 10)%s\n", "growth of the Cox fit, 8 times the rows", growth,
                steep ? "  MISSED" : "");
    return slow || steep ? 1 : 0;
}
