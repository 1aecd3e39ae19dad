// Benchmarks of the estimates with their limits, each family at a small size and at the largest the
// entry screens allow: the 2 x 2 effect lines, the diagnostic lines, proportions, Hodges-Lehmann
// with the rank tests, pooling and the sample-size calculators. Each figure is printed beside its
// target (bench/README.md lists them); the program exits 1 when one is over.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "report/estimate_lines.h"
#include "stats/estimates.h"
#include "stats/mean_estimates.h"
#include "stats/pooling.h"
#include "stats/sample_size.h"

// Every allocation of the program is counted, so that a figure can say how much memory a call
// held at most at once beyond what it started with.
namespace {

// Bytes asked for and not yet given back, and the highest that sum has reached since peak_bytes
// last reset it. The replaced operators new and delete below keep both up to date through counted
// and uncounted. They are plain variables, so the figures hold only while a single thread
// allocates.
std::size_t bytes_now = 0, bytes_peak = 0;

void* counted(std::size_t size) {
    // The block is enlarged by one unit of the strictest ordinary alignment. The size is written
    // at its start and the caller gets the address just after that unit, which is still aligned
    // for ordinary types. The extra bytes are not counted. A request for 0 bytes still gets a
    // block of its own.
    void* p = std::malloc(size + alignof(std::max_align_t));
    if (p == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    bytes_now += size;
    if (bytes_now > bytes_peak) bytes_peak = bytes_now;
    return static_cast<char*>(p) + alignof(std::max_align_t);
}

void uncounted(void* q) {
    // Deleting a null pointer is legal and must do nothing; without this test the step back to the
    // stored size would start from null.
    if (q == nullptr) return;
    void* p = static_cast<char*>(q) - alignof(std::max_align_t);
    // The size comes from the front of the block, so the delete forms that are given no size
    // subtract the right number too.
    bytes_now -= *static_cast<std::size_t*>(p);
    std::free(p);
}

}  // namespace

// These six belong together. uncounted steps back to a size that only counted writes, so memory
// from one of these must never reach plain free, nor memory from plain malloc reach these deletes.
void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

namespace {

// The most memory one call of run holds at once, in bytes, beyond what was held before it.
template <typename Run>
double peak_bytes(Run run) {
    std::size_t before = bytes_now;
    // The peak is lowered to what is held now, so that an earlier, larger call does not show in
    // this figure. From here it can only rise, which keeps the unsigned difference below from
    // going under zero. Memory that run frees before it returns still counts if it was part of the
    // peak.
    bytes_peak = bytes_now;
    run();
    return static_cast<double>(bytes_peak - before);
}

// One line of the final output. value and target are in the same unit, which is only printed, so
// whoever adds a figure must convert first.
struct figure {
    std::string what;
    double value;
    double target;
    const char* unit;
};

// Filled by the groups of benchmarks in the order main calls them, then printed in that order.
std::vector<figure> figures;

// Measures at once, before it returns, so run may refer to the caller's local variables. The time
// includes the bookkeeping that counted and uncounted add to each allocation.
template <typename Run>
void time_it(const std::string& what, double target_us, Run run) {
    figures.push_back({what, bench::microseconds_per_call(run), target_us, "us"});
}

template <typename Run>
void memory_of(const std::string& what, double target_mb, Run run) {
    // Bytes are divided by 1e6, so MB here means a million bytes and a target of 10 is 10,000,000
    // bytes.
    figures.push_back({what, peak_bytes(run) / 1e6, target_mb, "MB"});
}

// Values that keep the compiler from dropping a call whose result is not used.
volatile double kept = 0;
// The sums go through the volatile kept, whose reads and writes the compiler may not remove, so
// the three numbers must really be computed.
void keep(const stats::interval& v) { kept = kept + v.estimate + v.lower + v.upper; }
void keep(const report::estimate_text& t) { kept = kept + static_cast<double>(t.size()); }

// n values spread like a skewed measurement, distinct (rounded to 1e-6) or with ties (whole).
std::vector<double> sample(int n, double shift, bool ties, unsigned seed) {
    std::vector<double> v;
    unsigned s = seed;
    for (int i = 0; i < n; ++i) {
        // The generator relies on unsigned arithmetic wrapping round. The same seed gives the same
        // values on each run, so figures from different runs can be compared.
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits of a 32-bit state leaves 24, and 16777216 is 2 to the 24th. The
        // added 0.5 keeps u strictly between 0 and 1.
        double u = (static_cast<double>(s >> 8) + 0.5) / 16777216.0;
        double x = shift + 10 * u * u + 3 * u;
        // With ties the value is cut down to a quarter: 3.9 becomes 15 / 4 = 3.75. The values span
        // 13, which leaves about 52 different ones, so a sample of 200 must contain ties. Without
        // ties the cut is at the sixth decimal.
        v.push_back(ties ? static_cast<double>(static_cast<long>(x * 4)) / 4
                         : static_cast<double>(static_cast<long>(x * 1e6)) / 1e6);
    }
    return v;
}

void two_by_two() {
    time_it("2 x 2 effect lines, 10 5 / 3 12", 1000, [] { keep(report::effect_measure_lines(10, 5, 3, 12)); });
    time_it("2 x 2 effect lines, 10 / 99999 / 99999 / 99999", 5000,
            [] { keep(report::effect_measure_lines(10, 99999, 99999, 99999)); });
    time_it("2 x 2 effect lines, 99999 x 4", 5000,
            [] { keep(report::effect_measure_lines(99999, 99999, 99999, 99999)); });
    // With its margins fixed, this table is one of 100,010 possible ones, the first cell running
    // from 0 to 100,009. The table of 99999 in each cell has 199,999, the first cell running from
    // 0 to 199,998.
    time_it("conditional odds ratio, 10 / 99999 / 99999 / 99999", 1000,
            [] { keep(stats::conditional_odds_ratio(10, 99999, 99999, 99999)); });
    time_it("mid-P odds ratio, 10 / 99999 / 99999 / 99999", 1000,
            [] { keep(stats::mid_p_odds_ratio(10, 99999, 99999, 99999)); });
    time_it("conditional odds ratio, 99999 x 4", 1000,
            [] { keep(stats::conditional_odds_ratio(99999, 99999, 99999, 99999)); });
    time_it("mid-P odds ratio, 99999 x 4", 1000, [] { keep(stats::mid_p_odds_ratio(99999, 99999, 99999, 99999)); });
    // The zero cells here and in the last call put the sample odds ratio at its two ends: 1 x
    // 99999 / (99999 x 0) is infinite, and 99998 x 0 / (1 x 99999) is 0. The margins of either
    // table leave only two possible tables.
    time_it("conditional odds ratio, 1 / 99999 / 0 / 99999", 1000,
            [] { keep(stats::conditional_odds_ratio(1, 99999, 0, 99999)); });
    time_it("mid-P odds ratio, 99998 / 1 / 99999 / 0", 1000, [] { keep(stats::mid_p_odds_ratio(99998, 1, 99999, 0)); });
}

void diagnostic() {
    // Read by columns, this table has 45 of 50 and 90 of 100, both 0.9. The two calls after it use
    // large counts, once balanced and once with a small first cell.
    time_it("diagnostic lines, 45 10 / 5 90", 1000, [] { keep(report::diagnostic_lines(45, 10, 5, 90)); });
    time_it("diagnostic lines, 99999 x 4", 1000, [] { keep(report::diagnostic_lines(99999, 99999, 99999, 99999)); });
    time_it("diagnostic lines, 10 / 99999 / 99999 / 99999", 1000,
            [] { keep(report::diagnostic_lines(10, 99999, 99999, 99999)); });
}

void proportions() {
    // The slowest of x = 0, 1, n/2, n - 1 and n for each n, n up to the 399,996 of a whole table.
    for (double n : {20.0, 99999.0, 399996.0}) {
        double slowest[2] = {0, 0};
        // Both ends, their neighbours and the middle are tried because the cost may depend on x.
        // For n = 99999 the middle is 49999, since floor drops the half. Only the largest time of
        // each method is kept, so one slow x is enough to miss the target.
        for (double x : {0.0, 1.0, std::floor(n / 2), n - 1, n}) {
            slowest[0] =
                std::max(slowest[0], bench::microseconds_per_call([&] { keep(stats::exact_binomial_limits(x, n)); }));
            slowest[1] =
                std::max(slowest[1], bench::microseconds_per_call([&] { keep(stats::mid_p_binomial_limits(x, n)); }));
        }
        // The cast to long keeps the decimals that to_string would print for a double out of the
        // label.
        std::string of = std::to_string(static_cast<long>(n));
        figures.push_back({"Clopper-Pearson limits, slowest x of n = " + of, slowest[0], 50, "us"});
        figures.push_back({"mid-P limits, slowest x of n = " + of, slowest[1], 50, "us"});
    }
    time_it("proportion lines, 7 of 20 against 0.3", 1000, [] { keep(report::proportion_lines(7, 20, 0.3)); });
    time_it("proportion lines, 300 of 1000 against 0.27", 1000,
            [] { keep(report::proportion_lines(300, 1000, 0.27)); });
    time_it("proportion lines, 49999 of 99999 against 0.51", 1000,
            [] { keep(report::proportion_lines(49999, 99999, 0.51)); });
    time_it("proportion lines, 12 of 99999 against 0.0002", 1000,
            [] { keep(report::proportion_lines(12, 99999, 0.0002)); });
}

void ranks() {
    for (int n : {49, 200, 10000}) {
        for (bool ties : {false, true}) {
            // The different seeds keep x and y from being one sample shifted by 0.4, which would
            // make the differences d nearly constant.
            std::vector<double> x = sample(n, 0.4, ties, 7), y = sample(n, 0, ties, 11);
            std::vector<double> d;
            for (std::size_t i = 0; i < x.size(); ++i) d.push_back(x[i] - y[i]);
            std::string size = std::to_string(n) + (ties ? ", with ties" : ", distinct");
            // The target is 1 ms up to 200 values and 100 ms for 10,000.
            double target = n <= 200 ? 1000 : 100000;
            time_it("Hodges-Lehmann pseudomedian, " + size, target,
                    [&] { keep(stats::hodges_lehmann_one(d, 0).value); });
            time_it("Hodges-Lehmann shift, " + size + " per group", target,
                    [&] { keep(stats::hodges_lehmann_shift(x, y).value); });
            time_it("two-group mean lines, " + size + " per group", target,
                    [&] { keep(report::two_mean_lines("A", "B", x, y)); });
            // Memory is measured only for 10,000 values. Storing each pairwise difference of two
            // such groups as a double would take 800 MB, and the averages of all pairs within one
            // sample about 400 MB, so the 10 MB target holds only for a method that does not list
            // them.
            if (n < 10000) continue;
            memory_of("  memory of the pseudomedian, " + size, 10,
                      [&] { keep(stats::hodges_lehmann_one(d, 0).value); });
            memory_of("  memory of the shift, " + size + " per group", 10,
                      [&] { keep(stats::hodges_lehmann_shift(x, y).value); });
        }
    }
}

void pooling() {
    for (int k : {2, 30}) {
        stats::study_effect effects[stats::pooled_study_limit];
        for (int i = 0; i < k; ++i) {
            effects[i].present = true;
            // The remainders give scattered but fixed effects from -0.3 to 0.7 with variances from
            // 0.02 to 0.08. The first two studies get -0.3 and 0.4, so even the pooling of two has
            // studies that disagree. Only the first k entries are filled, and k is passed along
            // with them.
            effects[i].y = 0.1 * ((i * 7) % 11) - 0.3;
            effects[i].v = 0.02 + 0.01 * ((i * 5) % 7);
        }
        time_it(k == 2 ? "pooling of 2 studies" : "pooling of 30 studies", 1000, [&] {
            stats::pooled_result r = stats::pool_studies(k, effects);
            kept = kept + r.reml.value;
        });
    }
}

void sample_sizes() {
    // large combines much stricter goals than small with the tiny effects used below. The size
    // needed grows roughly with the inverse square of the effect, so going from 0.5 to 0.001 alone
    // multiplies it by about 250,000.
    stats::study_goal small = {0.05, false, 0.8, 0}, large = {0.0001, false, 0.9999, 0};
    auto keep_size = [](const stats::sample_size_result& r) { kept = kept + static_cast<double>(r.total) + r.power; };
    time_it("two proportions, 0.3 against 0.5", 1000,
            [&] { keep_size(stats::two_proportions(small, 0.3, 0.5, 1, true)); });
    time_it("two proportions, 0.5 against 0.5001 (largest n)", 1000,
            [&] { keep_size(stats::two_proportions(large, 0.5, 0.5001, 10, true)); });
    time_it("two means, effect 0.5", 1000, [&] { keep_size(stats::two_means(small, 0.5, 1, 1)); });
    time_it("two means, effect 0.001 (largest n)", 1000, [&] { keep_size(stats::two_means(large, 0.001, 1, 10)); });
    time_it("one mean, effect 0.5", 1000, [&] { keep_size(stats::one_mean(small, 0.5, 1)); });
    time_it("one mean, effect 0.001 (largest n)", 1000, [&] { keep_size(stats::one_mean(large, 0.001, 1)); });
    // Here the flag is true and the last field carries the number of patients, while the field
    // that holds 0.8 in small is 0: this call asks for the power and not for a size.
    stats::study_goal power = {0.05, true, 0, 999999999};
    time_it("power of two means, 999,999,999 patients", 1000,
            [&] { keep_size(stats::two_means(power, 0.0001, 1, 1)); });
    time_it("case-control, odds ratio 1.001 (largest n)", 1000,
            [&] { keep_size(stats::case_control(large, 0.3, 1.001, 10, true)); });
    time_it("time to event, hazard ratio 1.001", 1000, [&] { keep_size(stats::time_to_event(large, 1.001, 1, 0.5)); });
    time_it("precision of a proportion, margin 0.0001", 1000,
            [&] { keep_size(stats::proportion_precision(0.5, 0.0001)); });
}

}  // namespace

int main() {
    two_by_two();
    diagnostic();
    proportions();
    ranks();
    pooling();
    sample_sizes();
    bool over = false;
    for (const figure& f : figures) {
        // Written as a negated comparison so that a value that is not a number counts as missed;
        // value > target would let it pass. A value equal to its target is accepted.
        bool missed = !(f.value <= f.target);
        over = over || missed;
        std::printf("%-58s %11.1f %s  (target %g %s)%s\n", f.what.c_str(), f.value, f.unit, f.target, f.unit,
                    missed ? "  OVER" : "");
    }
    return over ? 1 : 0;
}
