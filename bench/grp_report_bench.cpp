// Benchmark of the report of several groups: both views of five groups of 1,000 values (the
// values gathered from the data set, each group's mean, both ANOVAs, Kruskal-Wallis, Bartlett,
// Tukey's ten differences and every line of text) should take under 5 ms, as the screen and
// `corvale report` make it. The smallest such data set, five groups of two values, is timed too:
// on 5 df the studentized range's quadrature is at its longest.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "bench/bench_timing.h"
#include "report/grp_report.h"
#include "store/grp_data.h"

namespace {

// Five named groups of n values with 4 decimals, their means a little apart.
std::unique_ptr<store::grp_data> groups_of(int n) {
    auto d = std::make_unique<store::grp_data>();
    store::grp_data_clear(*d);
    d->groups = 5;
    for (int g = 0; g < 5; ++g) {
        std::snprintf(d->group_names[g], sizeof d->group_names[g], "Dose %-5d", g + 1);
        for (int r = 0; r < n; ++r) store::grp_value(*d, g, r) = (r * 7919 + g * 104729) % 20011 / 1e4 + g / 8.0;
    }
    return d;
}

void append(void* target, std::string_view text) { static_cast<std::string*>(target)->append(text); }

}  // namespace

int main() {
    const auto large = groups_of(1000), small = groups_of(2);
    std::string text;
    auto report = [&](const store::grp_data& data) {
        text.clear();
        report::sink out{append, &text, true, "Mon Feb  1 14:05:09 1988", nullptr};
        report::grp_reports(out, data);
    };

    struct {
        const char* what;
        double us;
        double target_us;
    } figures[] = {{"groups report, 5 x 1000 values", bench::microseconds_per_call([&] { report(*large); }), 5000},
                   {"groups report, 5 x 2 values", bench::microseconds_per_call([&] { report(*small); }), 5000}};
    bool slow = false;
    for (const auto& f : figures) {
        bool over = f.us >= f.target_us;
        slow = slow || over;
        std::printf("%-44s %10.1f us  (target %.0f us)%s\n", f.what, f.us, f.target_us, over ? "  over" : "");
    }
    if (text.find("Tukey") == std::string::npos) {
        std::puts("the report has no Tukey lines");
        return 1;
    }
    return slow ? 1 : 0;
}
