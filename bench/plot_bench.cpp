// Benchmarks of `corvale plot`: each figure made from its data set as the command makes it (the
// report's analysis, the figure's input, the drawing) and written to a file: the regression's
// scatter of 200 points, the Kaplan-Meier figure of 2,000 patients in 5 groups with its limits,
// the forest and funnel plots of 100 studies in four subgroups of each meta-analysis kind and the
// ROC curves of two tests on 2,000 patients, as SVG, and the Kaplan-Meier and 2 x 2 forest figures
// also as PDF and PNG. Each under 50 ms.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "bench/bench_timing.h"
#include "cli/kind_figures.h"
#include "figure/figure_file.h"
#include "store/data_kinds.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/meta_data_file.h"
#include "store/regression_data.h"
#include "store/roc_data.h"
#include "store/sur_data.h"

// fontconfig keeps its font set to the end of the process, which LeakSanitizer would report when
// the benchmark is built with the sanitizers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

// Fills a fixed-width field: blanks first, then the text, cut at width if longer. The field must
// have room for width + 1 characters, as the terminator goes at field[width]: "Height" becomes six
// letters and four blanks.
void put(char* field, const std::string& text, int width = 10) {
    std::memset(field, ' ', static_cast<std::size_t>(width));
    std::memcpy(field, text.data(), std::min(text.size(), static_cast<std::size_t>(width)));
    field[width] = '\0';
}

// Given out by s % 4, so the studies of each review are spread evenly over the four.
const char* const subgroups[] = {"1970s", "1980s", "1990s", "2000s"};

// Each of these builders clears its record first and then draws from the generator it is handed,
// leaving that generator advanced for the next builder.
void regression_of(store::regression_data& d, std::mt19937_64& random) {
    store::regression_data_clear(d);
    put(d.title, "Weight and height", store::title_width);
    put(d.x_name, "Height");
    put(d.y_name, "Weight");
    std::normal_distribution<double> noise(0, 8);
    for (int r = 0; r < store::points_per_column; ++r) {
        // One array holds both columns, the x values first and the y values from points_per_column
        // on. x rises by 0.2 a point from 150, and y follows 0.9 x - 85 with noise of SD 8.
        d.points[r] = 150 + 0.2 * r;
        d.points[store::points_per_column + r] = 0.9 * d.points[r] - 85 + noise(random);
    }
    d.count = store::points_per_column;
}

void survival_of(store::sur_data& d, std::mt19937_64& random) {
    store::sur_data_clear(d);
    put(d.title, "Overall survival", store::title_width);
    put(d.time_name, "Days");
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int r = 0; r < store::sur_row_limit; ++r) {
        // Neighbouring rows go to different arms, so the groups arrive interleaved and equal in
        // size to within one patient.
        int group = r % 5;
        // An exponential time with mean 30 / (0.05 + 0.02 * group): 600 days in arm A, about 231
        // in arm E. The distribution can return 0 but not 1, so the logarithm is taken of 1 -
        // uniform to stay finite.
        double event = -std::log(1 - uniform(random)) / (0.05 + 0.02 * group) * 30;
        double censoring = 1095 * uniform(random);
        // Times are kept to a tenth of a day, which lets patients share a time.
        d.time[r] = std::round(std::fmin(event, censoring) * 10) / 10;
        // Decided on the unrounded times, so rounding cannot turn a censored patient into an
        // event.
        d.event[r] = event <= censoring ? 1 : 0;
        // The cast matters: 'A' + group is an int, and only as a char does it append a letter,
        // such as "Arm C" for group 2.
        put(d.group[r], std::string("Arm ") + static_cast<char>('A' + group));
    }
}

void meta_of(store::meta_data& d, std::mt19937_64& random) {
    store::meta_data_clear(d);
    put(d.title, "Beta blockade after infarction", store::title_width);
    put(d.treatment_name, "Beta");
    put(d.control_name, "Placebo");
    // Fills the record to its limit of studies.
    d.studies = store::meta_studies;
    std::uniform_int_distribution<int> patients(80, 2000);
    // The control risk and the risk ratio of treatment to control.
    std::uniform_real_distribution<double> risk(0.05, 0.2), ratio(0.6, 1.1);
    for (int s = 0; s < d.studies; ++s) {
        put(d.study_names[s], "Study " + std::to_string(s + 1));
        put(d.subgroup_names[s], subgroups[s % 4]);
        int n1 = patients(random), n2 = patients(random);
        double p2 = risk(random);
        // The treated risk is the control risk times the ratio, at most 0.2 * 1.1 = 0.22, so
        // events stay below patients. With 1000 patients, a risk of 0.1 and a ratio of 0.8 this
        // gives 80 events.
        d.counts[s][store::events_treated] = static_cast<int>(std::round(n1 * p2 * ratio(random)));
        d.counts[s][store::patients_treated] = n1;
        d.counts[s][store::events_control] = static_cast<int>(std::round(n2 * p2));
        d.counts[s][store::patients_control] = n2;
    }
}

// Fills the head shared by the mean and the estimate records. Call it after the record is cleared
// and before its studies are filled, since the callers loop up to the studies count set here.
void review_head_of(store::review_head& h, const char* outcome) {
    h.studies = store::meta_studies;
    // The field takes ten characters, so a longer outcome name would be cut.
    put(h.outcome_name, outcome);
    put(h.treatment_name, "Drug");
    put(h.control_name, "Placebo");
    for (int s = 0; s < h.studies; ++s) {
        put(h.study_names[s], "Study " + std::to_string(s + 1));
        put(h.subgroup_names[s], subgroups[s % 4]);
    }
}

void means_of(store::mec_data& d, std::mt19937_64& random) {
    store::mec_data_clear(d);
    put(d.title, "Pain after surgery", store::title_width);
    review_head_of(d.head, "Pain");
    std::uniform_int_distribution<int> patients(20, 300);
    std::normal_distribution<double> mean(50, 6);
    // Each study gets patients, mean and SD for one arm and then the other; the first arm's mean
    // is drawn 3 lower. Values in braces are evaluated left to right, so the order of the draws is
    // fixed.
    for (int s = 0; s < d.head.studies; ++s)
        d.study[s] = {patients(random), mean(random) - 3, 12, patients(random), mean(random), 13};
}

void estimates_of(store::meg_data& d, std::mt19937_64& random) {
    store::meg_data_clear(d);
    put(d.title, "Statins and mortality", store::title_width);
    review_head_of(d.head, "Hazard rat");
    d.head.kind = 1;
    std::normal_distribution<double> log_ratio(-0.15, 0.15);
    std::uniform_real_distribution<double> se(0.05, 0.4);
    for (int s = 0; s < d.head.studies; ++s) {
        // The log ratio first and its standard error second; y = -0.15 with e = 0.1 becomes 0.86
        // with limits 0.71 and 1.05.
        double y = log_ratio(random), e = se(random);
        d.study[s] = {std::exp(y), std::exp(y - 1.96 * e), std::exp(y + 1.96 * e)};
    }
}

// 2,000 patients, a third with the condition, two tests of values to 4 decimals, both higher in it.
void roc_of(store::roc_data& d, std::mt19937_64& random) {
    store::roc_data_clear(d);
    put(d.title, "Markers of sepsis", store::title_width);
    d.tests = 2;
    put(d.status_name, "Sepsis");
    put(d.test_names[0], "CRP");
    put(d.test_names[1], "PCT");
    std::normal_distribution<double> normal(0, 1);
    for (int r = 0; r < store::roc_patients_most; ++r) {
        // Every third patient from the first has the condition: 667 of 2,000.
        int status = r % 3 == 0 ? 1 : 0;
        // Column 0 holds the status and columns 1 and 2 the tests, one row per patient.
        d.cells[store::roc_cell_at(0, r)] = status;
        // The condition raises the first test by 3 on an SD of 4, or 0.75 SD, and the second by
        // 0.6 SD, so the two curves differ.
        d.cells[store::roc_cell_at(1, r)] = std::round((10 + 3 * status + 4 * normal(random)) * 1e4) / 1e4;
        d.cells[store::roc_cell_at(2, r)] = std::round((2 + 0.6 * status + normal(random)) * 1e4) / 1e4;
    }
}

}  // namespace

// Exits with 0 when the figures are all written and under 50 ms, 1 when one is slow or fails, and
// 2 when the setup fails before any timing.
int main() {
    char folder[] = "/tmp/corvale_plot_bench_XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    // Held on the heap, since it contains a record of each kind used here.
    auto sets = std::make_unique<store::data_sets>();
    // One generator with a fixed seed feeds the six builders in turn, so adding a draw to one, or
    // reordering the calls, changes the data of those after it.
    std::mt19937_64 random(20240611);
    regression_of(sets->regression, random);
    survival_of(sets->sur, random);
    meta_of(sets->meta, random);
    means_of(sets->mec, random);
    estimates_of(sets->meg, random);
    roc_of(sets->roc, random);
    // A set that is not complete would time something other than the intended figure, so each kind
    // is checked first.
    for (const store::data_kind* k : {&store::regression_kind, &store::sur_kind, &store::meta_kind,
                                      &store::mean_sd_kind, &store::estimate_kind, &store::roc_kind})
        if (!k->check(k->data_in(*sets)).complete()) {
            std::fprintf(stderr, "the %s data set fails its check\n", k->name);
            return 2;
        }

    // The array is not const because ms starts at 0 and is filled in by the loop below.
    struct {
        const char* what;
        const store::data_kind* kind;
        // In the rows below, the first flag is set for the funnel plots and the second for the
        // survival figures with limits.
        cli::figure_choices choices;
        figure::figure_format format;
        double height;  // mm: 100 studies want a tall page
        double ms = 0;
    } figures[] = {
        {"REG scatter of 200 points, SVG", &store::regression_kind, {}, figure::figure_format::svg, 100},
        {"SUR Kaplan-Meier, 2,000 patients, limits, SVG",
         &store::sur_kind,
         {"", false, true},
         figure::figure_format::svg,
         100},
        {"SUR Kaplan-Meier, 2,000 patients, limits, PDF",
         &store::sur_kind,
         {"", false, true},
         figure::figure_format::pdf,
         100},
        {"SUR Kaplan-Meier, 2,000 patients, limits, PNG",
         &store::sur_kind,
         {"", false, true},
         figure::figure_format::png,
         100},
        {"MET forest, 100 studies in 4 subgroups, SVG", &store::meta_kind, {}, figure::figure_format::svg, 250},
        {"MET forest, 100 studies in 4 subgroups, PDF", &store::meta_kind, {}, figure::figure_format::pdf, 250},
        {"MET forest, 100 studies in 4 subgroups, PNG", &store::meta_kind, {}, figure::figure_format::png, 250},
        {"MET funnel, 100 studies, trim-and-fill, SVG",
         &store::meta_kind,
         {"", true, false},
         figure::figure_format::svg,
         100},
        {"MEC forest, 100 studies in 4 subgroups, SVG", &store::mean_sd_kind, {}, figure::figure_format::svg, 250},
        {"MEC funnel, 100 studies, trim-and-fill, SVG",
         &store::mean_sd_kind,
         {"", true, false},
         figure::figure_format::svg,
         100},
        {"MEG forest, 100 studies in 4 subgroups, SVG", &store::estimate_kind, {}, figure::figure_format::svg, 250},
        {"MEG funnel, 100 studies, trim-and-fill, SVG",
         &store::estimate_kind,
         {"", true, false},
         figure::figure_format::svg,
         100},
        {"ROC curves of two tests, 2,000 patients, SVG", &store::roc_kind, {}, figure::figure_format::svg, 100},
    };
    // The figures share one path without an extension; the format is passed to write_figure
    // separately.
    const std::string path = std::string(folder) + "/figure";
    bool failed = false;
    for (auto& f : figures) {
        // The data pointer and the maker are looked up once, outside the timing.
        const void* data = f.kind->data_in(*sets);
        cli::kind_figure make = cli::figure_of(*f.kind);
        f.ms = bench::milliseconds_per_call([&] {
            std::string error;
            // make is called inside the timed function, so the work of preparing the figure is
            // counted along with drawing and writing it.
            if (!figure::write_figure(path, f.format, 160, f.height, make(data, f.choices), error)) {
                std::fprintf(stderr, "%s: %s\n", f.what, error.c_str());
                // The loop goes on after a failed write, and the flag turns the exit status to 1
                // at the end.
                failed = true;
            }
        });
    }
    ::unlink(path.c_str());
    ::rmdir(folder);

    bool slow = failed;
    for (const auto& f : figures) {
        // A mean of exactly 50 ms counts as over.
        bool over = f.ms >= 50.0;
        slow = slow || over;
        std::printf("%-52s %8.2f ms (target 50 ms)%s\n", f.what, f.ms, over ? "  over" : "");
    }
    return slow ? 1 : 0;
}
