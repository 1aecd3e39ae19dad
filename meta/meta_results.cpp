// meta_results: the five results views of the kit's results loop, the studies, the forest plot
// and the random-effects view a page at a time with PgDn and PgUp, and the printed report.
#include "meta/meta_results.h"

#include <algorithm>

#include "meta/results_pages.h"
#include "platform/key_codes.h"
#include "report/funnel_plot.h"
#include "report/meta_report.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"
#include "ui/screen.h"

namespace meta {
namespace {

// Computes the analysis once and lets the user move between five views of it. The kit's results
// loop calls a view's draw function with the shared meta_inputs, which holds the analysis, the
// forest plot and the state of the pages. Each draw first records its view and number of pages,
// and page_key then relies on that record to turn pages. The values of this enum index the views
// array, so both must keep the same order.
enum view { pooled_view, studies_view, forest_view, random_view, funnel_view };

constexpr int page_studies = 15;  // studies to a page of the studies view

// The base holds the view shown, its page and its number of pages, so the draw functions and
// page_key share one state.
struct meta_inputs : view_pages {
    report::meta_analysis analysis;
    report::forest_plot forest;
};

meta_inputs& inputs_of(void* results) { return *static_cast<meta_inputs*>(results); }

// The view about to be drawn, on its page.
meta_inputs& drawing(void* results, int v, int pages) {
    meta_inputs& in = inputs_of(results);
    // This comes before the drawing because the callers read in.page and in.pages afterwards, for
    // the part to show and for the bottom line.
    in.show(v, pages);
    return in;
}

void pooled_draw(const report::sink& out, void* results) {
    meta_inputs& in = drawing(results, pooled_view, 1);
    report::meta_pooled_report(out, *in.analysis.data, in.analysis.result);
}

void studies_draw(const report::sink& out, void* results) {
    int studies = inputs_of(results).analysis.result.studies;
    // Rounds up, so a partly filled last page counts: 30 studies give 44 / 15 = 2 pages and 31
    // give 45 / 15 = 3.
    meta_inputs& in = drawing(results, studies_view, (studies + page_studies - 1) / page_studies);
    // Pages count from 0, so page 2 starts at study index 30.
    put_page(out, report::meta_study_lines(*in.analysis.data, in.analysis.result, out.date_time, in.page * page_studies,
                                           page_studies));
    page_bottom(out, more_views, in.page, in.pages);
}

void forest_draw(const report::sink& out, void* results) {
    meta_inputs& in = drawing(results, forest_view, report::forest_pages(inputs_of(results).forest));
    put_page(out, report::forest_page_lines(in.forest, in.page));
    page_bottom(out, more_views, in.page, in.pages);
}

void random_draw(const report::sink& out, void* results) {
    // The lines are made before the view is recorded, since their page count is needed for it.
    // They are made again at each draw, also when only the page changes.
    report::paged_lines lines = report::meta_random_lines(inputs_of(results).analysis, out.date_time);
    meta_inputs& in = drawing(results, random_view, report::page_count(lines));
    put_page(out, report::page_of(lines, in.page));
    page_bottom(out, random_bottom, in.page, in.pages);
}

void funnel_draw(const report::sink& out, void* results) {
    // The plot is a single page, so no page line is written below it.
    meta_inputs& in = drawing(results, funnel_view, 1);
    report::funnel_input f = report::meta_funnel_input(in.analysis);
    std::vector<std::string> lines;
    for (int k = 0; k < report::funnel_lines; ++k) lines.push_back(report::funnel_line(f, k));
    put_page(out, lines);
}

// Shared by the pooled, studies and forest views: it prints from the whole analysis, whatever page
// is on the screen.
void print_all(const report::sink& out, void* results) { report::meta_print_report(out, inputs_of(results).analysis); }

void random_print(const report::sink& out, void* results) {
    report::meta_random_report(out, inputs_of(results).analysis);
}

void funnel_print(const report::sink& out, void* results) { report::meta_funnel(out, inputs_of(results).analysis); }

ui::key_effect page_key(platform::key key, void* results) {
    meta_inputs& in = inputs_of(results);
    // These two views have one page, so paging keys go back to the kit as not handled.
    if (in.shown == pooled_view || in.shown == funnel_view) return ui::key_effect::unheeded;
    // A redraw is asked for only when the page really changed.
    return page_moved(key, in.page, in.pages) ? ui::key_effect::redraw : ui::key_effect::unheeded;
}

// Short names that keep the key tables in views readable.
constexpr auto f5 = platform::key_f5;
constexpr auto f6 = platform::key_f6;
constexpr auto f7 = platform::key_f7;
constexpr auto f8 = platform::key_f8;
constexpr auto f9 = platform::key_f9;

}  // namespace

// The bars stand outside the unnamed namespaces because the header declares them extern, and
// before views, which uses them.
const char* const pooled_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Studies  <F7>=Forest plot";
const char* const studies_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F7>=Forest plot";
const char* const forest_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F6>=Studies";
const char* const random_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Results  <F6>=Studies";
const char* const more_views = "<F8>=Random effects (REML), bias  <F9>=Funnel plot";
const char* const random_bottom = "<F7>=Forest plot  <F9>=Funnel plot";
const char* const funnel_bottom = "<F7>=Forest plot  <F8>=Random effects (REML), bias";

namespace {

// One row per value of the view enum, in its order. The pairs at the end of a row give a key and
// the view it leads to, and each row leaves out the key of its own view.
const ui::results_view views[] = {
    {pooled_keys,
     more_views,
     pooled_draw,
     print_all,
     {{f6, studies_view}, {f7, forest_view}, {f8, random_view}, {f9, funnel_view}}},
    {studies_keys,
     more_views,
     studies_draw,
     print_all,
     {{f5, pooled_view}, {f7, forest_view}, {f8, random_view}, {f9, funnel_view}}},
    {forest_keys,
     more_views,
     forest_draw,
     print_all,
     {{f5, pooled_view}, {f6, studies_view}, {f8, random_view}, {f9, funnel_view}}},
    {random_keys,
     random_bottom,
     random_draw,
     random_print,
     {{f5, pooled_view}, {f6, studies_view}, {f7, forest_view}, {f9, funnel_view}}},
    {random_keys,
     funnel_bottom,
     funnel_draw,
     funnel_print,
     {{f5, pooled_view}, {f6, studies_view}, {f7, forest_view}, {f8, random_view}}},
};

// The results loop hands page_key the same pointer that it hands the draw functions.
const ui::results_screen screen{"Meta-analysis",  "met.hlp", "MET", views, sizeof views / sizeof views[0], true, true,
                                ui::results_hint, page_key};

}  // namespace

ui::results_outcome meta_results(void* data, const store::catalogue_record& record) {
    meta_inputs in;
    in.analysis = report::meta_analysed(*static_cast<const store::meta_data*>(data));
    // The plot is made from the analysis, so the analysis has to be filled in first.
    in.forest = report::meta_forest_plot(in.analysis);
    // The loop gets the address of a local, which stays valid because results_run returns only
    // when the user leaves the results.
    return ui::results_run(screen, &in, record.number);
}

}  // namespace meta
