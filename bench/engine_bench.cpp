// Benchmarks of the statistics engine: a full 5 x 5 table report, Fisher's test on large counts
// and a 200-point regression, each written to a file. Each should take well under a millisecond.
#include <chrono>
#include <cstdio>

#include "bench/bench_timing.h"
#include "report/regression_report.h"
#include "report/report_sinks.h"
#include "report/table_report.h"
#include "stats/regression_analysis.h"

namespace {}  // namespace

// Exits with 0 when each figure is under 1000 us, 1 when one or more reach it, and 2 when the
// output cannot be opened.
int main() {
    // Writing to the null device leaves formatting and stream output in the timing but no disk.
    std::FILE* sink = std::fopen("/dev/null", "wb");
    if (sink == nullptr) {
        std::perror("/dev/null");
        return 2;
    }
    report::report_target target;
    const report::sink out = report::file_sink(target, sink);

    stats::count_matrix t = {};
    const float counts[5][5] = {{8, 4, 2, 1, 1}, {3, 9, 4, 2, 1}, {1, 2, 10, 3, 2}, {0, 1, 4, 11, 5}, {1, 1, 2, 3, 12}};
    // The engine's matrix is filled from index 1, so counts[0][0] = 8 lands in t[1][1] and row and
    // column 0 stay zero.
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) t[i][j] = counts[i - 1][j - 1];
    }
    const char* rows[] = {"Grade 1   ", "Grade 2   ", "Grade 3   ", "Grade 4   ", "Grade 5   "};
    const char* columns[] = {"None      ", "Mild      ", "Moderate  ", "Severe    ", "Extreme   "};
    double table = bench::microseconds_per_call([&] {
        report::table_report(out, t, 5, 5, "Grade     ", "Symptoms  ", rows, columns, "Grade and symptoms", 0.0, false,
                             false, false);
    });

    // Only the leading 2 x 2 cells are set: 10 in the first and 99999 in the other three.
    stats::count_matrix large = {};
    large[1][1] = 10;
    large[1][2] = large[2][1] = large[2][2] = 99999;
    double fisher = bench::microseconds_per_call([&] { report::fisher_exact(out, large); });

    double x[200], y[200];
    for (int i = 0; i < 200; ++i) {
        x[i] = 150 + (i * 37 % 41);
        y[i] = 0.9 * x[i] - 90 + (i * 13 % 17) - 8;
    }
    double regression = bench::microseconds_per_call([&] {
        stats::regression_results r = stats::regression_statistics(x, y, 200);
        report::regression_report(out, "Height and weight", "Height    ", "Weight    ", 200, r);
    });

    // The three timings above write through out to this stream, so it is closed only after the
    // last of them.
    std::fclose(sink);

    struct {
        const char* what;
        double us;
    } figures[] = {{"table_report, 5 x 5, to a file", table},
                   {"fisher_exact, 10 / 99999 / 99999 / 99999", fisher},
                   {"regression of 200 points with its report", regression}};
    bool slow = false;
    for (const auto& f : figures) {
        bool over = f.us >= 1000.0;
        slow = slow || over;
        std::printf("%-44s %10.1f us%s\n", f.what, f.us, over ? "  over 1 ms" : "");
    }
    return slow ? 1 : 0;
}
