// The ROC results screen: the areas with their limits, the Youden cut-offs and, with two tests,
// their comparison; F5 each test's table of cut-offs, F6 the plot of the curves, F8 back to the
// areas. The patients are analysed once, when the screen opens.
#include "biostat/biostat_screens.h"
#include "platform/key_codes.h"
#include "report/roc_report.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"

namespace biostat {
namespace {

const report::roc_analysis& analysis_of(void* results) { return *static_cast<const report::roc_analysis*>(results); }

void estimates(const report::sink& out, void* results) { report::roc_estimates(out, analysis_of(results)); }
void cutoffs_a(const report::sink& out, void* results) { report::roc_cutoffs(out, analysis_of(results), 0); }
void cutoffs_b(const report::sink& out, void* results) { report::roc_cutoffs(out, analysis_of(results), 1); }
void plot(const report::sink& out, void* results) { report::roc_plot(out, analysis_of(results)); }

constexpr auto f5 = platform::key_f5, f6 = platform::key_f6, f8 = platform::key_f8;

// One test: the areas, the cut-offs, the plot.
const ui::results_view one_test_views[] = {
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Cut-offs  <F6>=Plot",
     nullptr,
     estimates,
     estimates,
     {{f5, 1}, {f6, 2}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=AUC",
     nullptr,
     cutoffs_a,
     cutoffs_a,
     {{f6, 2}, {f8, 0}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Cut-offs  <F8>=AUC", nullptr, plot, plot, {{f5, 1}, {f8, 0}}},
};

// Two tests: the areas and their comparison, the cut-offs of A, of B, the plot of both.
const ui::results_view two_test_views[] = {
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Cut-offs  <F6>=Plot",
     nullptr,
     estimates,
     estimates,
     {{f5, 1}, {f6, 3}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Test B  <F6>=Plot  <F8>=AUC",
     nullptr,
     cutoffs_a,
     cutoffs_a,
     {{f5, 2}, {f6, 3}, {f8, 0}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Test A  <F6>=Plot  <F8>=AUC",
     nullptr,
     cutoffs_b,
     cutoffs_b,
     {{f5, 1}, {f6, 3}, {f8, 0}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Cut-offs  <F8>=AUC", nullptr, plot, plot, {{f5, 1}, {f8, 0}}},
};

const ui::results_screen one_test_screen{report::roc_analysis_name, "roc.hlp", "ROC", one_test_views, 3, true, true,
                                         ui::results_hint,          nullptr};
const ui::results_screen two_test_screen{report::roc_analysis_name, "roc.hlp", "ROC", two_test_views, 4, true, true,
                                         ui::results_hint,          nullptr};

}  // namespace

ui::results_outcome roc_results(void* data, const store::catalogue_record& record) {
    report::roc_analysis in;
    report::roc_analyse(*static_cast<const store::roc_data*>(data), in);
    return ui::results_run(in.tests == 2 ? two_test_screen : one_test_screen, &in, record.number);
}

}  // namespace biostat
