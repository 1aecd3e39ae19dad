// Benchmark of the whole ROC report as F4 prints it: 2,000 patients with two tests (a few values
// of B missing) taken from the data set, both areas with their limits, the Youden cut-offs, the
// tables of cut-offs, DeLong's comparison and the plot of the curves, written to a sink that
// keeps the text. Also the rates report of five groups at ten million events. Target: 5 ms each.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/bench_timing.h"
#include "report/rate_report.h"
#include "report/roc_report.h"
#include "store/missing_values.h"

namespace {

// A uniform number in [0, 1) from a fixed linear congruential sequence.
double next_uniform(std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state >> 11) / 9007199254740992.0;
}

void write_text(void* target, std::string_view text) { static_cast<std::string*>(target)->append(text); }

}  // namespace

int main() {
    static store::roc_data roc;
    store::roc_data_clear(roc);
    roc.tests = 2;
    std::memcpy(roc.test_names[0], "CRP", 3);
    std::memcpy(roc.test_names[1], "PCT", 3);
    std::uint64_t state = 12345;
    for (int i = 0; i < store::roc_patients_most; ++i) {
        int ill = next_uniform(state) < 0.4 ? 1 : 0;
        double shared = next_uniform(state) + next_uniform(state) + next_uniform(state);
        roc.cells[store::roc_cell_at(0, i)] = ill;
        // One decimal: about 600 distinct values, with ties between and within the groups.
        roc.cells[store::roc_cell_at(1, i)] =
            static_cast<int>((20 * shared + 8 * ill + 10 * next_uniform(state)) * 10) / 10.0;
        roc.cells[store::roc_cell_at(2, i)] =
            i % 97 == 0 ? store::missing_real()
                        : static_cast<int>((15 * shared + 12 * ill + 12 * next_uniform(state)) * 10) / 10.0;
    }
    static store::rate_data rates;
    store::rate_data_clear(rates);
    rates.groups = 5;
    rates.multiplier = 100000;
    for (int g = 0; g < 5; ++g) {
        rates.cells[store::rate_events_at(g)] = 9999999 - 1234567 * g;
        rates.cells[store::rate_time_at(g)] = 1e9 - 1e8 * g;
    }

    std::string text;
    report::sink out{write_text, &text, true, "Mon Feb  1 14:05:09 1988", nullptr};
    double roc_us = bench::microseconds_per_call([&] {
        text.clear();
        report::roc_reports(out, roc);
    });
    double rates_us = bench::microseconds_per_call([&] {
        text.clear();
        report::rate_reports(out, rates);
    });

    struct {
        const char* what;
        double us, target_us;
        const char* target;
    } figures[] = {{"ROC report, 2,000 patients, two tests", roc_us, 5000, "5 ms"},
                   {"rates report, five groups to 9,999,999 events", rates_us, 5000, "5 ms"}};
    bool slow = false;
    for (const auto& f : figures) {
        bool over = f.us >= f.target_us;
        slow = slow || over;
        std::printf("%-52s %10.1f us  (target %s)%s\n", f.what, f.us, f.target, over ? "  OVER" : "");
    }
    return slow ? 1 : 0;
}
