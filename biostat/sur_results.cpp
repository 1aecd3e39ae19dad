// The Kaplan-Meier survival results screen: the Kaplan-Meier view (groups, medians and each
// group's table) first, F8 the estimates with their limits and tests, F6 the plot of the curves;
// PgDn and PgUp page through a view longer than the screen, F4 prints the view whole.
#include <memory>
#include <utility>

#include "biostat/biostat_screens.h"
#include "biostat/paged_views.h"
#include "platform/key_codes.h"
#include "report/sur_report.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"

namespace biostat {
namespace {

// Shows one survival analysis as three paged views and lets the user switch between them.
// sur_results analyses the data once and builds the lines of all three views before the screen
// runs, so changing view or printing computes nothing again. Each draw records its view as the one
// shown, and page_key turns the pages of that view.
enum view { table_view, estimates_view, plot_view, view_count };

// Lives for one run of the results screen and reaches the callbacks as their untyped results
// pointer.
struct sur_results_state {
    report::sur_analysis analysis;
    paged_view views[view_count];
    int shown = table_view;
};

sur_results_state& state_of(void* results) { return *static_cast<sur_results_state*>(results); }

void draw(const report::sink& out, sur_results_state& s, view v) {
    // Recorded with each drawing, so that PgDn and PgUp act on the view on the screen and not on
    // the one before it.
    s.shown = v;
    paged_draw(out, s.views[v]);
}

void table_draw(const report::sink& out, void* results) { draw(out, state_of(results), table_view); }
void estimates_draw(const report::sink& out, void* results) { draw(out, state_of(results), estimates_view); }
void plot_draw(const report::sink& out, void* results) { draw(out, state_of(results), plot_view); }

// Printing takes the view's full lines rather than its current page, and leaves shown as it is.
void table_print(const report::sink& out, void* results) {
    report::sur_view_report(out, state_of(results).views[table_view].lines);
}
void estimates_print(const report::sink& out, void* results) {
    report::sur_view_report(out, state_of(results).views[estimates_view].lines);
}
void plot_print(const report::sink& out, void* results) {
    report::sur_view_report(out, state_of(results).views[plot_view].lines);
}

ui::key_effect page_key(platform::key key, void* results) {
    sur_results_state& s = state_of(results);
    return paged_turn(key, s.views[s.shown]);
}

constexpr auto f6 = platform::key_f6;
constexpr auto f8 = platform::key_f8;

// The order must follow enum view: the keys name their target by its index here, and draw uses the
// same numbers for the paged views.
const ui::results_view views[] = {
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Estimates",
     nullptr,
     table_draw,
     table_print,
     {{f6, plot_view}, {f8, estimates_view}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Plot  <F8>=Kaplan-Meier",
     nullptr,
     estimates_draw,
     estimates_print,
     {{f6, plot_view}, {f8, table_view}}},
    {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Estimates  <F8>=Kaplan-Meier",
     nullptr,
     plot_draw,
     plot_print,
     {{f6, estimates_view}, {f8, table_view}}},
};

const ui::results_screen screen{"Kaplan-Meier Survival", "sur.hlp", "SUR", views, view_count, true, false,
                                ui::results_hint,        page_key};

}  // namespace

ui::results_outcome sur_results(void* data, const store::catalogue_record& record) {
    auto s = std::make_unique<sur_results_state>();
    report::sur_analyse(*static_cast<const store::sur_data*>(data), s->analysis);
    report::view_lines table = report::sur_table_lines(s->analysis);
    // The table gets its own page breaks, worked out from the analysis and the room its lines
    // leave. This has to come before the move below, which gives the lines away.
    auto pages = report::sur_table_pages(s->analysis, paged_room(table));
    s->views[table_view] = paged_of(std::move(table), std::move(pages));
    s->views[estimates_view] = paged_of(report::sur_estimate_lines(s->analysis));
    s->views[plot_view] = paged_of(report::sur_plot_lines(s->analysis));
    // s owns the state until the screen returns, so the raw pointer stays valid for every
    // callback.
    return ui::results_run(screen, s.get(), record.number);
}

}  // namespace biostat
