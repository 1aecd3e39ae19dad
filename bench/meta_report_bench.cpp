// Benchmark of the whole meta-analysis report of 100 studies in each kind (2 x 2 counts, means and
// SDs, published ratios), in five subgroups: every view as F4 prints it, with leave-one-out, the
// cumulative fits, trim-and-fill, the subgroups, the forest and the funnel plots, written to a
// file. Target: under 50 ms each.
#include <cmath>
#include <cstdio>

#include "bench/bench_timing.h"
#include "report/meta_report.h"
#include "report/report_sinks.h"
#include "report/review_view.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"

namespace {

// A generator of the same studies every run.
struct uniform {
    // Each data set makes its own generator from this state, so changing one set leaves the
    // others' numbers as they were.
    unsigned state = 20240611;
    double operator()() {
        state = state * 1664525u + 1013904223u;
        // The low 8 bits are dropped and the other 24 scaled by 2^24, giving values from 0 up to
        // but not including 1.
        return (state >> 8) / 16777216.0;
    }
};

// One letter and a number padded to nine places fill ten characters, and the terminator makes 11:
// i = 99 with 'T' gives "T100" and six blanks.
void name(char* field, char prefix, int i) { std::snprintf(field, 11, "%c%-9d", prefix, (i + 1) % 1000); }
// Deals the studies round five regions: i = 7 gives 7 % 5 + 1 = 3, "Region 3" padded to ten
// characters.
void subgroup(char* field, int i) { std::snprintf(field, 11, "Region %-3d", (i % 5 + 1) % 100); }

// Heterogeneous studies whose small ones show larger effects, so that trim-and-fill fills.
void counts_set(store::meta_data& d) {
    store::meta_data_clear(d);
    std::snprintf(d.title, sizeof d.title, "%-60s", "A hundred trials");
    d.studies = 100;
    uniform u;
    for (int i = 0; i < 100; ++i) {
        name(d.study_names[i], 'T', i);
        subgroup(d.subgroup_names[i], i);
        // Between 20 and 299 patients in each arm.
        int n = 20 + static_cast<int>(280 * u());
        // The last term carries the small-study effect: 2 / sqrt(n) adds 0.4 to the risk ratio at
        // n = 25 but only 0.125 at n = 256.
        double control = 0.05 + 0.25 * u(), treated = control * (0.5 + 0.6 * u() + 2.0 / std::sqrt(n));
        // Events come before patients for each arm. Truncation and risks below 1 keep the events
        // below n.
        const int c[4] = {static_cast<int>(n * std::fmin(treated, 0.9)), n, static_cast<int>(n * control), n};
        for (int k = 0; k < 4; ++k) d.counts[i][k] = c[k];
    }
}

void means_set(store::mec_data& d) {
    store::mec_data_clear(d);
    std::snprintf(d.title, sizeof d.title, "%-60s", "A hundred trials");
    d.head.studies = 100;
    uniform u;
    for (int i = 0; i < 100; ++i) {
        name(d.head.study_names[i], 'M', i);
        subgroup(d.head.subgroup_names[i], i);
        int n = 10 + static_cast<int>(190 * u());
        // The braces fix the order of the three draws. The first mean is raised by 8 / sqrt(n),
        // which is 2 at n = 16 and 0.8 at n = 100, against a constant 10.5 in the second arm.
        d.study[i] = {n, 10 + u() + 8.0 / std::sqrt(n), 3 + u(), n + 2, 10.5, 3 + u()};
    }
}

void ratios_set(store::meg_data& d) {
    store::meg_data_clear(d);
    std::snprintf(d.title, sizeof d.title, "%-60s", "A hundred trials");
    d.head.studies = 100;
    d.head.kind = 1;
    uniform u;
    for (int i = 0; i < 100; ++i) {
        name(d.head.study_names[i], 'R', i);
        subgroup(d.head.subgroup_names[i], i);
        // se lies between 0.05 and 0.5, and 0.8 * se shifts the log ratio up by as much as 0.4 in
        // the least precise studies.
        double se = 0.05 + 0.45 * u(), y = -0.2 + 0.2 * (u() - 0.5) + 0.8 * se;
        // The limits lie 1.959964 standard errors either side on the log scale, so the log of
        // upper over lower, divided by twice that, gives se back.
        d.study[i] = {std::exp(y), std::exp(y - 1.959964 * se), std::exp(y + 1.959964 * se)};
    }
}

}  // namespace

int main() {
    std::FILE* file = std::fopen("/dev/null", "wb");
    if (file == nullptr) {
        std::perror("/dev/null");
        return 2;
    }
    report::report_target target;
    const report::sink out = report::file_sink(target, file);
    // Static storage keeps the three data sets off the stack.
    static store::meta_data counts;
    static store::mec_data means;
    static store::meg_data ratios;
    counts_set(counts);
    means_set(means);
    ratios_set(ratios);
    // Analysed once outside the timing, just to learn whether the extra analyses came out; a
    // report that skipped them would look fast.
    report::meta_analysis in = report::meta_analysed(counts);
    int filled = in.review.extras.trim_fill.missing;
    bool computed = in.review.extras.trim_fill.status == stats::trim_fill_status::computed &&
                    in.review.extras.by_subgroup && in.review.extras.leave_one_out[99].computed;

    // At the target of 50 ms a call, 500 ms still averages about ten calls.
    const std::chrono::milliseconds span(500);
    struct {
        const char* what;
        double us;
    } figures[] = {
        {"2 x 2 counts, 100 studies: every view printed",
         bench::microseconds_per_call([&] { report::meta_reports(out, counts); }, span)},
        {"means and SDs, 100 studies: every view printed",
         bench::microseconds_per_call([&] { report::mec_reports(out, means); }, span)},
        {"published ratios, 100 studies: every view printed",
         bench::microseconds_per_call([&] { report::meg_reports(out, ratios); }, span)},
    };
    // The initialisers above have made all their calls through out by now, so the file can be
    // closed.
    std::fclose(file);

    const double target_us = 50000;
    // Starting from computed makes a missing analysis fail the run however quick the reports were.
    bool missed = !computed;
    for (const auto& f : figures) {
        bool over = f.us >= target_us;
        missed = missed || over;
        std::printf("%-52s %10.1f us  target %.0f us%s\n", f.what, f.us, target_us, over ? "  MISSED" : "");
    }
    std::printf("  (2 x 2 counts: trim-and-fill filled %d studies%s)\n", filled,
                computed ? "" : "; an analysis was not computed");
    return missed ? 1 : 0;
}
