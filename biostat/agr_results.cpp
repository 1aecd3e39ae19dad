// The agreement results screen: the table of paired ratings above its estimate lines, one view,
// printed as it is shown.
#include "biostat/biostat_screens.h"
#include "biostat/percent_views.h"
#include "report/agr_report.h"
#include "ui/results_hint.h"

namespace biostat {
namespace {

void view(const report::sink& out, void* results) {
    report::agr_view(out, *static_cast<const store::agr_data*>(results));
}

const ui::results_view views[] = {{plain_key_bar, nullptr, view, view, {}, nullptr}};

const ui::results_screen screen{"Agreement, paired tables", "agr.hlp", "AGR", views, 1, true, false,
                                ui::results_hint,           nullptr};

}  // namespace

ui::results_outcome agr_results(void* data, const store::catalogue_record& record) {
    return ui::results_run(screen, data, record.number);
}

}  // namespace biostat
