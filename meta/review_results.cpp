// review_results: the four views of the kit's results loop on a prepared review_view, the page
// of studies in hand, and PgDn and PgUp; and what F4 prints from every view.
#include "meta/review_results.h"

#include <cstdio>

#include "meta/meta_results.h"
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

enum view { pooled_view, studies_view, forest_view, funnel_view };

struct review_inputs {
    report::review_view data;
    int page = 0;
    int shown = pooled_view;
};

review_inputs& inputs_of(void* results) { return *static_cast<review_inputs*>(results); }

void put_lines(const report::sink& out, const std::vector<std::string>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        ui::cursor_to(2 + static_cast<int>(k), 0);
        report::put(out, lines[k]);
    }
}

// Row 24 of a paged view: the funnel plot's key, and the paging keys when there is more than a page.
void paged_bottom(const report::sink& out, const review_inputs& in) {
    int pages = report::review_pages(in.data);
    if (pages < 2) return;
    int first = in.page * report::review_page_studies + 1;
    int last = first + report::review_page_studies - 1 < in.data.studies ? first + report::review_page_studies - 1
                                                                         : in.data.studies;
    char text[96];
    std::snprintf(text, sizeof text, "%s  <PgDn>=Next page  <PgUp>=Previous page   Studies %d-%d of %d",
                  review_paged_bottom, first, last, in.data.studies);
    ui::cursor_to(24, 0);
    report::put(out, text);
}

void pooled_draw(const report::sink& out, void* results) {
    review_inputs& in = inputs_of(results);
    in.shown = pooled_view;
    put_lines(out, report::review_pooled_lines(in.data, out.date_time));
}

void studies_draw(const report::sink& out, void* results) {
    review_inputs& in = inputs_of(results);
    in.shown = studies_view;
    put_lines(out,
              report::review_study_lines(in.data, in.page * report::review_page_studies, report::review_page_studies));
    paged_bottom(out, in);
}

void forest_draw(const report::sink& out, void* results) {
    review_inputs& in = inputs_of(results);
    in.shown = forest_view;
    std::vector<std::string> lines;
    for (int k = 0; k < report::forest_page_lines; ++k)
        lines.push_back(report::review_forest_line(in.data, in.page, k));
    put_lines(out, lines);
    paged_bottom(out, in);
}

void funnel_draw(const report::sink& out, void* results) {
    review_inputs& in = inputs_of(results);
    in.shown = funnel_view;
    std::vector<std::string> lines;
    for (int k = 0; k < report::funnel_lines; ++k) lines.push_back(report::review_funnel_line(in.data, k));
    put_lines(out, lines);
}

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

// PgDn and PgUp on the studies and the forest plot, within the pages there are.
ui::key_effect page_key(platform::key key, void* results) {
    review_inputs& in = inputs_of(results);
    if (in.shown != studies_view && in.shown != forest_view) return ui::key_effect::unheeded;
    int to = key == platform::key_pgdn ? in.page + 1 : key == platform::key_pgup ? in.page - 1 : in.page;
    if (to == in.page || to < 0 || to >= report::review_pages(in.data)) return ui::key_effect::unheeded;
    in.page = to;
    return ui::key_effect::redraw;
}

constexpr auto f5 = platform::key_f5;
constexpr auto f6 = platform::key_f6;
constexpr auto f7 = platform::key_f7;
constexpr auto f9 = platform::key_f9;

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

const ui::results_screen mec_screen{
    "Meta-analysis", "mec.hlp", "MEC", views, sizeof views / sizeof views[0], true, true, ui::results_hint, page_key};
const ui::results_screen meg_screen{
    "Meta-analysis", "meg.hlp", "MEG", views, sizeof views / sizeof views[0], true, true, ui::results_hint, page_key};

template <typename Data>
review_inputs inputs_for(void* data) {
    review_inputs in;
    in.data = report::review_view_of(*static_cast<const Data*>(data));
    return in;
}

}  // namespace

ui::results_outcome mec_results(void* data, const store::catalogue_record& record) {
    review_inputs in = inputs_for<store::mec_data>(data);
    return ui::results_run(mec_screen, &in, record.number);
}

ui::results_outcome meg_results(void* data, const store::catalogue_record& record) {
    review_inputs in = inputs_for<store::meg_data>(data);
    return ui::results_run(meg_screen, &in, record.number);
}

}  // namespace meta
