// The Kaplan-Meier survival results screen: the Kaplan-Meier view (groups, medians and each
// group's table) first, F8 the estimates with their limits and tests, F6 the plot of the curves;
// PgDn and PgUp page through a view longer than the screen, F4 prints the view whole.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "platform/key_codes.h"
#include "report/estimate_page.h"
#include "report/sur_report.h"
#include "ui/results_hint.h"
#include "ui/results_screen.h"
#include "ui/screen.h"

namespace biostat {
namespace {

enum view { table_view, estimates_view, plot_view, view_count };

constexpr int screen_lines = 21;  // rows 2 to 22

struct sur_results_state {
    report::sur_analysis analysis;
    report::view_lines views[view_count];
    std::vector<std::vector<std::string>> pages[view_count];  // of each view's body on the screen
    int page[view_count] = {};
    int shown = table_view;
};

sur_results_state& state_of(void* results) { return *static_cast<sur_results_state*>(results); }

int room_of(const report::view_lines& v) { return screen_lines - static_cast<int>(v.head.size()); }

// A body cut into pages of room lines.
std::vector<std::vector<std::string>> pages_of(const std::vector<std::string>& body, int room) {
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : body) {
        if (static_cast<int>(pages.back().size()) == room) pages.emplace_back();
        pages.back().push_back(line);
    }
    return pages;
}

// The head and the page of the body from row 2, and on row 24 the paging keys where there is
// more than a page.
void draw_page(const report::sink& out, sur_results_state& s, view v) {
    s.shown = v;
    for (const std::string& line : s.views[v].head) report::page_line(out, line);
    for (const std::string& line : s.pages[v][static_cast<std::size_t>(s.page[v])]) report::page_line(out, line);
    int pages = static_cast<int>(s.pages[v].size());
    if (pages < 2) return;
    char text[80];
    std::snprintf(text, sizeof text, "<PgDn>=Next page  <PgUp>=Previous page   Page %d of %d", s.page[v] + 1, pages);
    ui::cursor_to(24, 0);
    report::put(out, text);
}

void table_draw(const report::sink& out, void* results) { draw_page(out, state_of(results), table_view); }
void estimates_draw(const report::sink& out, void* results) { draw_page(out, state_of(results), estimates_view); }
void plot_draw(const report::sink& out, void* results) { draw_page(out, state_of(results), plot_view); }

void table_print(const report::sink& out, void* results) {
    report::sur_view_report(out, state_of(results).views[table_view]);
}
void estimates_print(const report::sink& out, void* results) {
    report::sur_view_report(out, state_of(results).views[estimates_view]);
}
void plot_print(const report::sink& out, void* results) {
    report::sur_view_report(out, state_of(results).views[plot_view]);
}

ui::key_effect page_key(platform::key key, void* results) {
    sur_results_state& s = state_of(results);
    int& page = s.page[s.shown];
    int to = key == platform::key_pgdn ? page + 1 : key == platform::key_pgup ? page - 1 : page;
    if (to == page || to < 0 || to >= static_cast<int>(s.pages[s.shown].size())) return ui::key_effect::unheeded;
    page = to;
    return ui::key_effect::redraw;
}

constexpr auto f6 = platform::key_f6;
constexpr auto f8 = platform::key_f8;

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
    s->views[table_view] = report::sur_table_lines(s->analysis);
    s->views[estimates_view] = report::sur_estimate_lines(s->analysis);
    s->views[plot_view] = report::sur_plot_lines(s->analysis);
    s->pages[table_view] = report::sur_table_pages(s->analysis, room_of(s->views[table_view]));
    for (view v : {estimates_view, plot_view}) s->pages[v] = pages_of(s->views[v].body, room_of(s->views[v]));
    return ui::results_run(screen, s.get(), record.number);
}

}  // namespace biostat
