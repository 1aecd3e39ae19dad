// The pages of a results screen's views of text lines, their page keys and their turns.
#include "biostat/paged_views.h"

#include <cstdio>
#include <utility>

#include "report/estimate_page.h"
#include "ui/screen.h"

namespace biostat {

// A view's body is cut once into pages that fit under its head, and the page number kept in the
// view selects what is drawn. A turn changes only that number and asks for a redraw, which then
// calls paged_draw.
int paged_room(const report::view_lines& lines) { return view_screen_lines - static_cast<int>(lines.head.size()); }

paged_view paged_of(report::view_lines lines) {
    const int room = paged_room(lines);
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& line : lines.body) {
        // A new page is opened only when another line needs it: with a head of 3 rows, 40 lines
        // give pages of 18, 18 and 4.
        if (static_cast<int>(pages.back().size()) == room) pages.emplace_back();
        pages.back().push_back(line);
    }
    return paged_of(std::move(lines), std::move(pages));
}

paged_view paged_of(report::view_lines lines, std::vector<std::vector<std::string>> pages) {
    // paged_draw indexes a page without checking, so there must be at least one.
    if (pages.empty()) pages.emplace_back();
    return {std::move(lines), std::move(pages), 0};
}

void paged_draw(const report::sink& out, const paged_view& view) {
    for (const std::string& line : view.lines.head) report::page_line(out, line);
    for (const std::string& line : view.pages[static_cast<std::size_t>(view.page)]) report::page_line(out, line);
    int pages = static_cast<int>(view.pages.size());
    if (pages < 2) return;
    char text[80];
    std::snprintf(text, sizeof text, "<PgDn>=Next page  <PgUp>=Previous page   Page %d of %d", view.page + 1, pages);
    ui::cursor_to(24, 0);
    report::put(out, text);
}

ui::key_effect paged_turn(platform::key key, paged_view& view) {
    int to = key == platform::key_pgdn ? view.page + 1 : key == platform::key_pgup ? view.page - 1 : view.page;
    // Other keys leave the number unchanged and are refused along with turns past either end.
    if (to == view.page || to < 0 || to >= static_cast<int>(view.pages.size())) return ui::key_effect::unheeded;
    view.page = to;
    return ui::key_effect::redraw;
}

}  // namespace biostat
