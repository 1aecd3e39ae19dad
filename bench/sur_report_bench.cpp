// Benchmark of the survival report: every view of a data set of 2,000 rows in five groups with
// five reporting times (the data set read into the statistics' rows, the analysis, the
// Kaplan-Meier tables, the estimate lines and the plot), written to a printing sink as F4 and the
// command line write it, within 5 ms.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "bench/bench_timing.h"
#include "report/report_sink.h"
#include "report/sur_report.h"
#include "store/sur_data.h"

namespace {

// 2,000 patients in five arms, exponential times (hazards 0.05 to 0.13 a month) censored at
// uniform times up to three years, in days with one decimal, as a data set of the entry screen.
std::unique_ptr<store::sur_data> trial() {
    auto set = std::make_unique<store::sur_data>();
    store::sur_data_clear(*set);
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const char* arms[] = {"Arm A     ", "Arm B     ", "Arm C     ", "Arm D     ", "Arm E     "};
    for (int r = 0; r < store::sur_row_limit; ++r) {
        int group = r % 5;
        double event = -std::log(1 - uniform(random)) / (0.05 + 0.02 * group) * 30;
        double censoring = 1095 * uniform(random);
        set->time[r] = std::round(std::fmin(event, censoring) * 10) / 10;
        set->event[r] = event <= censoring ? 1 : 0;
        std::memcpy(set->group[r], arms[group], 11);
    }
    const double times[] = {90, 180, 365, 730, 1095};
    for (int k = 0; k < 5; ++k) set->times[k] = times[k];
    return set;
}

}  // namespace

int main() {
    auto set = trial();
    std::string text;
    report::sink out{[](void* t, std::string_view s) { static_cast<std::string*>(t)->append(s); }, &text, true,
                     "Mon Jan  4 06:24:52 2027", nullptr};
    double whole = bench::microseconds_per_call([&] {
        text.clear();
        report::sur_reports(out, *set);
    });
    bool slow = whole >= 5000.0;
    std::printf("%-56s %10.1f us  (target < 5000 us)%s\n", "survival report, 2,000 rows in 5 groups, 5 times", whole,
                slow ? "  MISSED" : "");
    std::printf("%-56s %10zu bytes\n", "its text", text.size());
    return slow ? 1 : 0;
}
