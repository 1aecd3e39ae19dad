// Benchmarks of the figures: a forest plot of 100 studies and a Kaplan-Meier figure of 2,000
// patients in 5 groups (with limits, censoring ticks and the numbers at risk), each drawn and
// written to an SVG and to a PDF file. Each should take under 50 ms.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_timing.h"
#include "figure/figure_file.h"
#include "figure/forest_figure.h"
#include "figure/survival_figure.h"

// fontconfig keeps its font set to the end of the process, which LeakSanitizer would report when
// the benchmark is built with the sanitizers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// A fixed stream of uniform numbers in (0, 1), the same on every machine.
struct uniform {
    // The fixed starting state makes each new generator repeat the same stream; the unsigned
    // product wraps modulo 2^64 by definition.
    std::uint64_t state = 88172645463325252ull;
    double operator()() {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits are what a double holds exactly. The added half keeps the result above
        // 0, so that the logarithm taken of it for the event times stays finite.
        return (static_cast<double>(state >> 11) + 0.5) / 9007199254740992.0;
    }
};

// Builds 4 groups of 25 studies. Only the study rows are drawn from the generator; the pooled rows
// and test lines are fixed text and numbers, since the benchmark times the drawing and not the
// pooling.
figure::forest_input hundred_studies() {
    uniform u;
    figure::forest_input in;
    in.title = "Beta blockade after myocardial infarction";
    in.column_headings = {"Treatment n/N", "Control n/N"};
    in.estimate_heading = "Odds ratio (95% CI)";
    in.axis_label = "Odds ratio";
    in.treatment = "beta blocker";
    in.control = "placebo";
    for (int g = 0; g < 4; ++g) {
        figure::forest_group group;
        group.heading = "Decade " + std::to_string(1970 + 10 * g);
        for (int i = 0; i < 25; ++i) {
            // The log odds ratio lies between -0.5 and 0.1 and its standard error between 0.1 and
            // 0.7. The two declarators are evaluated in order, so the draws fall the same way on
            // each run.
            double log_or = -0.2 + 0.6 * (u() - 0.5), se = 0.1 + 0.6 * u();
            figure::forest_study s;
            char text[64];
            // Studies are numbered on through the groups: g = 2, i = 3 gives "Study 54 (1993)".
            s.name = "Study " + std::to_string(25 * g + i + 1) + " (" + std::to_string(1970 + 10 * g + i % 10) + ")";
            std::snprintf(text, sizeof text, "%d/%d", 5 + i, 100 + 3 * i);
            s.columns.push_back(text);
            std::snprintf(text, sizeof text, "%d/%d", 9 + i, 101 + 3 * i);
            s.columns.push_back(text);
            // Estimate and limits are formed on the log scale and then raised, so the interval is
            // symmetric in the logarithm but longer above the estimate than below it.
            s.estimate = std::exp(log_or);
            s.lower = std::exp(log_or - 1.96 * se);
            s.upper = std::exp(log_or + 1.96 * se);
            // Inverse variance over a constant 12, not over the sum of the weights: se = 0.5 gives
            // 4 / 12, shown as 0.3%.
            s.weight = 1 / (se * se) / 12;
            std::snprintf(text, sizeof text, "%.2f (%.2f, %.2f)", s.estimate, s.lower, s.upper);
            s.estimate_text = text;
            std::snprintf(text, sizeof text, "%.1f%%", s.weight);
            s.weight_text = text;
            group.studies.push_back(s);
        }
        group.pooled = {{"Subtotal (random effects)", "0.82 (0.70, 0.96)", "25.0%", 0.82, 0.70, 0.96}};
        group.heterogeneity = "Heterogeneity: I² = 12%, P = 0.29";
        in.groups.push_back(group);
    }
    in.overall = {{"Fixed effect", "0.81 (0.75, 0.88)", "100.0%", 0.81, 0.75, 0.88},
                  {"Random effects", "0.80 (0.72, 0.89)", "100.0%", 0.80, 0.72, 0.89}};
    in.heterogeneity = "Heterogeneity: τ² = 0.01; χ² = 110.2, df = 99 (P = 0.21); I² = 10%";
    in.overall_test = "Test for overall effect: Z = 4.21 (P < 0.0001)";
    in.subgroup_differences = "Test for subgroup differences: χ² = 1.9, df = 3 (P = 0.59)";
    return in;
}

// Product-limit estimates of 400 patients a group, exponential times censored uniformly.
figure::survival_input two_thousand_patients() {
    uniform u;
    figure::survival_input in;
    in.title = "Overall survival";
    in.time_label = "Time (months)";
    in.logrank_text = "Log-rank P < 0.0001";
    in.limits = true;
    for (int g = 0; g < 5; ++g) {
        figure::survival_group group;
        group.name = "Arm " + std::string(1, static_cast<char>('A' + g));
        std::vector<std::pair<double, bool>> times;
        for (int i = 0; i < 400; ++i) {
            // Minus the log of a uniform number is exponential with mean 1, so the mean event time
            // is 20 months in the first arm and 20 * 2.6 = 52 in the fifth. Censoring falls
            // between 12 and 60 months.
            double event = -std::log(u()) * 20 * (1 + 0.4 * g), censor = 12 + 48 * u();
            // The earlier of the two times is what is observed; the flag says whether it was the
            // event.
            times.push_back({std::min(event, censor), event <= censor});
            group.follow_up.push_back(times.back().first);
        }
        // The loop below takes one patient off at_risk at a time, which is right only in order of
        // time.
        std::sort(times.begin(), times.end());
        double survival = 1, greenwood = 0, at_risk = 400;
        // The curve starts at time 0 with survival 1 and no width. steps, lower and upper grow
        // together, one entry each per step, so that an index means the same step in all three.
        group.steps.push_back({0, 1});
        group.lower.push_back(1);
        group.upper.push_back(1);
        for (auto [t, died] : times) {
            if (died) {
                // A death multiplies survival by the share of those at risk who outlive it: with
                // all 400 at risk, 399 / 400 = 0.9975.
                survival *= (at_risk - 1) / at_risk;
                // Greenwood's sum. When the last patient dies at_risk is 1 and the term would
                // divide by zero; survival is then 0, which makes the half width 0 whatever the
                // sum.
                greenwood += at_risk > 1 ? 1 / (at_risk * (at_risk - 1)) : 0;
                // For a first death at 400 at risk the sum is 1 / (400 * 399), and half is 1.96 *
                // 0.0025 * 0.9975 = 0.0049. The limits are then 0.9926 and, cut from 1.0024, 1.
                double half = 1.96 * std::sqrt(greenwood) * survival;
                group.steps.push_back({t, survival});
                group.lower.push_back(std::max(0.0, survival - half));
                group.upper.push_back(std::min(1.0, survival + half));
            } else {
                // A censored patient leaves the curve where it is and is marked at its current
                // height.
                group.censored.push_back({t, survival});
            }
            // Death and censoring both take the patient out of the risk set for later times.
            --at_risk;
        }
        in.groups.push_back(group);
    }
    return in;
}

}  // namespace

int main() {
    // mkdtemp overwrites the X's with the name it made, so this must be a writable array; it holds
    // the real path afterwards.
    char folder[] = "/tmp/corvale_figure_bench_XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const figure::forest_input forest = hundred_studies();
    const figure::survival_input km = two_thousand_patients();
    std::string error;
    bool failed = false;
    // Times one figure in one format. Each caller passes one of f and s and nullptr for the other,
    // and that choice sets both the page height and the drawing.
    auto timed = [&](const figure::forest_input* f, const figure::survival_input* s, figure::figure_format format,
                     const char* name) {
        std::string path = std::string(folder) + "/" + name;
        // A forest plot of 100 studies wants a tall page; the KM figure the default one.
        double height = f != nullptr ? 250 : 100;
        return bench::milliseconds_per_call([&] {
            bool ok = figure::write_figure(
                path, format, 160, height,
                [&](figure::canvas& c) {
                    if (f != nullptr) figure::draw_forest(c, *f);
                    if (s != nullptr) figure::draw_survival(c, *s);
                },
                error);
            if (!ok) {
                // A failed write is reported and remembered but does not stop the timing loop, so
                // the message may repeat; failed then forces exit status 1.
                std::fprintf(stderr, "%s: %s\n", name, error.c_str());
                failed = true;
            }
        });
    };
    // The timings run while this array is initialised, one after the other in the order listed.
    struct {
        const char* what;
        double ms;
    } figures[] = {
        {"forest plot of 100 studies to SVG", timed(&forest, nullptr, figure::figure_format::svg, "forest.svg")},
        {"forest plot of 100 studies to PDF", timed(&forest, nullptr, figure::figure_format::pdf, "forest.pdf")},
        {"Kaplan-Meier, 2,000 patients in 5 groups, to SVG", timed(nullptr, &km, figure::figure_format::svg, "km.svg")},
        {"Kaplan-Meier, 2,000 patients in 5 groups, to PDF", timed(nullptr, &km, figure::figure_format::pdf, "km.pdf")},
    };
    // rmdir removes only an empty directory, so the four files, named as in the table above, go
    // first.
    for (const char* name : {"forest.svg", "forest.pdf", "km.svg", "km.pdf"})
        ::unlink((std::string(folder) + "/" + name).c_str());
    ::rmdir(folder);

    bool slow = failed;
    for (const auto& f : figures) {
        bool over = f.ms >= 50.0;
        slow = slow || over;
        std::printf("%-52s %8.2f ms (target 50 ms)%s\n", f.what, f.ms, over ? "  over" : "");
    }
    return slow ? 1 : 0;
}
