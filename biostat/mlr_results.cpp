// The multiple regression results screen: the coefficients' table first, F8 the estimates with
// their limits, the model's tests and its fit, and back; PgDn and PgUp page through a view longer
// than the screen, F4 prints the view whole.
#include <memory>

#include "biostat/biostat_screens.h"
#include "biostat/paged_views.h"
#include "platform/key_codes.h"
#include "report/mlr_report.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"

namespace biostat {
namespace {

enum view { coefficients_view, estimates_view, view_count };

struct mlr_results_state {
    report::mlr_analysis analysis;
    paged_view views[view_count];
    int shown = coefficients_view;
};

mlr_results_state& state_of(void* results) { return *static_cast<mlr_results_state*>(results); }

template <view v>
void draw(const report::sink& out, void* results) {
    mlr_results_state& s = state_of(results);
    s.shown = v;
    paged_draw(out, s.views[v]);
}

template <view v>
void print(const report::sink& out, void* results) {
    report::mlr_view_report(out, state_of(results).views[v].lines);
}

ui::key_effect page_key(platform::key key, void* results) {
    mlr_results_state& s = state_of(results);
    return paged_turn(key, s.views[s.shown]);
}

const ui::results_view views[] = {
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Estimates",
     nullptr,
     draw<coefficients_view>,
     print<coefficients_view>,
     {{platform::key_f8, estimates_view}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Coefficients",
     nullptr,
     draw<estimates_view>,
     print<estimates_view>,
     {{platform::key_f8, coefficients_view}}},
};

const ui::results_screen screen{report::mlr_analysis_name, "mlr.hlp", "MLR", views, view_count, true, false,
                                ui::results_hint,          page_key};

}  // namespace

ui::results_outcome mlr_results(void* data, const store::catalogue_record& record) {
    auto s = std::make_unique<mlr_results_state>();
    report::mlr_analyse(*static_cast<const store::mlr_data*>(data), s->analysis);
    s->views[coefficients_view] = paged_of(report::mlr_coefficient_lines(s->analysis));
    s->views[estimates_view] = paged_of(report::mlr_estimate_lines(s->analysis));
    return ui::results_run(screen, s.get(), record.number);
}

}  // namespace biostat
