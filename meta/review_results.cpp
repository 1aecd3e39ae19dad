// review_results: the four views of the kit's results loop on a prepared review_view, the page in
// hand of the pooled results, the studies and the forest plot, PgDn and PgUp; and what F4 prints
// from every view.
#include "meta/review_results.h"

#include <algorithm>
#include <cstdio>

#include "meta/meta_results.h"
#include "meta/results_pages.h"
#include "platform/key_codes.h"
#include "report/forest_plot.h"
#include "report/funnel_plot.h"
#include "report/review_view.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"
#include "ui/screen.h"

namespace meta {

const char* const review_paged_bottom = "<F9>=Funnel plot";

namespace {

// The values are also the indexes of the views table below, so the two must keep the same order.
enum view { pooled_view, studies_view, forest_view, funnel_view };

// Holds the page state together with the prepared data, so one pointer gives the draw, print and
// key functions all they need. It lives for one run of the results loop, and each run therefore
// starts on a first page.
struct review_inputs : view_pages {
    report::review_view data;
    report::forest_plot forest;
};

review_inputs& inputs_of(void* results) { return *static_cast<review_inputs*>(results); }

// The view about to be drawn, on its page.
review_inputs& drawing(void* results, int v, int pages) {
    review_inputs& in = inputs_of(results);
    // The page may be read only after this call, which resets it for a new view and brings it
    // within the new number of pages.
    in.show(v, pages);
    return in;
}

void pooled_draw(const report::sink& out, void* results) {
    // The lines are laid out before drawing is called, because their page count is what it needs;
    // in.page is then valid for page_of.
    report::paged_lines lines = report::review_pooled_paged(inputs_of(results).data, out.date_time);
    review_inputs& in = drawing(results, pooled_view, report::page_count(lines));
    put_page(out, report::page_of(lines, in.page));
    page_bottom(out, review_paged_bottom, in.page, in.pages);
}

// Row 24 of the studies: the funnel plot's key, and the paging keys when there is more than a page.
void studies_bottom(const report::sink& out, const review_inputs& in) {
    if (in.pages < 2) return;
    // The page is 0-based and the studies are shown from 1. If a page held 15 of 40 studies, page
    // index 2 would give first = 31, and last = min(45, 40) = 40.
    int first = in.page * report::review_page_studies + 1;
    int last = std::min(first + report::review_page_studies - 1, in.data.studies);
    char where[64];
    std::snprintf(where, sizeof where, "Studies %d-%d of %d", first, last, in.data.studies);
    ui::cursor_to(24, 0);
    report::put(out, paging_line(review_paged_bottom, where));
}

void studies_draw(const report::sink& out, void* results) {
    review_inputs& in = drawing(results, studies_view, report::review_pages(inputs_of(results).data));
    // The second argument is the 0-based study the page starts from, one less than the first
    // number shown in row 24.
    put_page(out,
             report::review_study_lines(in.data, in.page * report::review_page_studies, report::review_page_studies));
    studies_bottom(out, in);
}

void forest_draw(const report::sink& out, void* results) {
    review_inputs& in = drawing(results, forest_view, report::forest_pages(inputs_of(results).forest));
    put_page(out, report::forest_page_lines(in.forest, in.page));
    page_bottom(out, review_paged_bottom, in.page, in.pages);
}

void funnel_draw(const report::sink& out, void* results) {
    // A single page, but still announced through show: this records the funnel plot as the view
    // shown, so another view opened after it starts from its first page.
    review_inputs& in = drawing(results, funnel_view, 1);
    report::funnel_input f = report::review_funnel_input(in.data);
    std::vector<std::string> lines;
    for (int k = 0; k < report::funnel_lines; ++k) lines.push_back(report::funnel_line(f, k));
    put_page(out, lines);
}

// The print functions take the whole data and never in.page, so F4 prints the complete view
// whichever page is on the screen.
void pooled_print(const report::sink& out, void* results) {
    report::review_pooled_report(out, inputs_of(results).data);
}
void studies_print(const report::sink& out, void* results) {
    report::review_study_report(out, inputs_of(results).data);
}
void forest_print(const report::sink& out, void* results) {
    report::review_forest_report(out, inputs_of(results).data);
}
void funnel_print(const report::sink& out, void* results) {
    report::review_funnel_report(out, inputs_of(results).data);
}

// PgDn and PgUp on the pooled results, the studies and the forest plot, within their pages.
ui::key_effect page_key(platform::key key, void* results) {
    review_inputs& in = inputs_of(results);
    // The paging keys are refused here by view; in the others in.pages is the count set by the
    // last draw.
    if (in.shown == funnel_view) return ui::key_effect::unheeded;
    // A redraw calls show with the same view, which keeps the page just moved to.
    return page_moved(key, in.page, in.pages) ? ui::key_effect::redraw : ui::key_effect::unheeded;
}

constexpr auto f5 = platform::key_f5;
constexpr auto f6 = platform::key_f6;
constexpr auto f7 = platform::key_f7;
constexpr auto f9 = platform::key_f9;

// Entries stand in the order of the view enum, since the key lists name their targets by its
// values. Each view lists the keys of the other three and leaves out its own: the pooled results
// take F6, F7 and F9 but not F5.
const ui::results_view views[] = {
    {pooled_keys,
     review_paged_bottom,
     pooled_draw,
     pooled_print,
     {{f6, studies_view}, {f7, forest_view}, {f9, funnel_view}}},
    {studies_keys,
     review_paged_bottom,
     studies_draw,
     studies_print,
     {{f5, pooled_view}, {f7, forest_view}, {f9, funnel_view}}},
    {forest_keys,
     review_paged_bottom,
     forest_draw,
     forest_print,
     {{f5, pooled_view}, {f6, studies_view}, {f9, funnel_view}}},
    {random_keys,
     "<F7>=Forest plot",
     funnel_draw,
     funnel_print,
     {{f5, pooled_view}, {f6, studies_view}, {f7, forest_view}}},
};

// Both screens share the views, which work on review_inputs alone; only the help file and the
// short name differ.
const ui::results_screen mec_screen{
    "Meta-analysis", "mec.hlp", "MEC", views, sizeof views / sizeof views[0], true, true, ui::results_hint, page_key};
const ui::results_screen meg_screen{
    "Meta-analysis", "meg.hlp", "MEG", views, sizeof views / sizeof views[0], true, true, ui::results_hint, page_key};

template <typename Data>
ui::results_outcome results_of(const ui::results_screen& screen, void* data, const store::catalogue_record& record) {
    review_inputs in;
    // Data picks the conversion into the common review_view, and past this point nothing depends
    // on the kind of data set.
    in.data = report::review_view_of(*static_cast<const Data*>(data));
    // Must follow the line above, as the plot is worked out from the prepared view. It is made
    // once here, and paging reads it again without recomputing.
    in.forest = report::review_forest_plot(in.data);
    // The inputs are a local object passed by address, valid because the loop ends before this
    // function returns.
    return ui::results_run(screen, &in, record.number);
}

}  // namespace

ui::results_outcome mec_results(void* data, const store::catalogue_record& record) {
    return results_of<store::mec_data>(mec_screen, data, record);
}

ui::results_outcome meg_results(void* data, const store::catalogue_record& record) {
    return results_of<store::meg_data>(meg_screen, data, record);
}

}  // namespace meta
