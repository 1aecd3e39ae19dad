// The mean analysis results screen: the values of each group in row order, the t test and its
// report; F8 the estimates of the means and their rank tests; printing leaves the screen as it is.
#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "report/biostat_views.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

const report::mean_analysis& analysis_of(void* results) { return *static_cast<const report::mean_analysis*>(results); }

void report(const report::sink& out, void* results) { report::mean_view(out, analysis_of(results)); }

void estimates(const report::sink& out, void* results) { report::mean_estimates(out, analysis_of(results)); }

const ui::results_view views[] = {
    {plain_key_bar, estimates_offer, report, report, {{platform::key_f8, 1}}},
    {estimates_key_bar, nullptr, estimates, estimates, {{platform::key_f8, 0}}, "emea.hlp"},
};

const ui::results_screen screen{"Mean Analysis", "mea.hlp", "MEA", views, 2, true, false, ui::results_hint, nullptr};

}  // namespace

ui::results_outcome mean_results(void* data, const store::catalogue_record& record) {
    report::mean_analysis in;
    report::mean_analyse(*static_cast<const store::mean_data*>(data), in);
    return ui::results_run(screen, &in, record.number);
}

}  // namespace biostat
