// The linear regression results screen: the pairs in row order, the fitted line and its report;
// F8 the estimates with their limits, F6 there the scatter plot; printing leaves the screen as it is.
#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "report/biostat_views.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

const report::regression_analysis& analysis_of(void* results) {
    return *static_cast<const report::regression_analysis*>(results);
}

void report(const report::sink& out, void* results) { report::regression_view(out, analysis_of(results)); }

void estimates(const report::sink& out, void* results) { report::regression_estimates(out, analysis_of(results)); }

void plot(const report::sink& out, void* results) { report::regression_plot(out, analysis_of(results)); }

// These values are indexes into views, so both must keep the same order.
enum view { report_view, estimates_view, plot_view };
constexpr auto f6 = platform::key_f6;
constexpr auto f8 = platform::key_f8;

const ui::results_view views[] = {
    {plain_key_bar, estimates_offer, report, report, {{f8, estimates_view}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Report",
     nullptr,
     estimates,
     estimates,
     {{f6, plot_view}, {f8, report_view}},
     "ereg.hlp"},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Estimates  <F8>=Report",
     nullptr,
     plot,
     plot,
     {{f6, estimates_view}, {f8, report_view}},
     "ereg.hlp"},
};

const ui::results_screen screen{
    "Linear Regression Analysis", "reg.hlp", "REG", views, 3, true, false, ui::results_hint, nullptr};

}  // namespace

ui::results_outcome regression_results(void* data, const store::catalogue_record& record) {
    report::regression_analysis in;
    report::regression_analyse(*static_cast<const store::regression_data*>(data), in);
    return ui::results_run(screen, &in, record.number);
}

}  // namespace biostat
