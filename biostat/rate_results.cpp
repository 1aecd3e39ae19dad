// The incidence-rate results screen: the groups with their events, person-time and rates; F8 the
// estimates with their limits (each rate, each group against the first, the chi-square). The
// groups are analysed once, when the screen opens.
#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "report/rate_report.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

const report::rate_analysis& analysis_of(void* results) { return *static_cast<const report::rate_analysis*>(results); }

void groups(const report::sink& out, void* results) { report::rate_view(out, analysis_of(results)); }
void estimates(const report::sink& out, void* results) { report::rate_estimates(out, analysis_of(results)); }

const ui::results_view views[] = {
    {plain_key_bar, estimates_offer, groups, groups, {{platform::key_f8, 1}}},
    {estimates_key_bar, nullptr, estimates, estimates, {{platform::key_f8, 0}}},
};

const ui::results_screen screen{report::rate_analysis_name, "rat.hlp", "RAT", views, 2, true, true,
                                ui::results_hint,           nullptr};

}  // namespace

ui::results_outcome rate_results(void* data, const store::catalogue_record& record) {
    report::rate_analysis in;
    report::rate_analyse(*static_cast<const store::rate_data*>(data), in);
    return ui::results_run(screen, &in, record.number);
}

}  // namespace biostat
