// Paging the meta-analysis results views.
#include "meta/results_pages.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "ui/screen.h"

namespace meta {

void put_page(const report::sink& out, const std::vector<std::string>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Only the rows that have a line are written, so whatever stood below a short page has to
        // be cleared elsewhere.
        ui::cursor_to(2 + static_cast<int>(k), 0);
        report::put(out, lines[k]);
    }
}

std::string paging_line(const char* bottom, const std::string& where) {
    std::string line = std::string(bottom) + "  <PgDn>=Next page  <PgUp>=Previous page   " + where;
    // After the 16 characters of "<F9>=Funnel plot" the long form uses 59, so up to 20 are left
    // for where: "Studies 16-30 of 40" has 19 and makes 78, which fits.
    if (line.size() < 80) return line;
    return std::string(bottom) + "  <PgDn>/<PgUp>=" + where;
}

void page_bottom(const report::sink& out, const char* bottom, int page, int pages) {
    if (pages < 2) return;
    ui::cursor_to(24, 0);
    report::put(out, paging_line(bottom, "Page " + std::to_string(page + 1) + " of " + std::to_string(pages)));
}

void view_pages::show(int view, int view_page_count) {
    if (shown != view) page = 0;
    shown = view;
    pages = std::max(1, view_page_count);
    // The same view can come back with fewer pages: page index 3 with 2 pages now becomes 1.
    page = std::min(page, pages - 1);
}

bool page_moved(platform::key key, int& page, int pages) {
    // Any other key leaves to equal to page, and so counts as no move; the ends do not wrap round.
    int to = key == platform::key_pgdn ? page + 1 : key == platform::key_pgup ? page - 1 : page;
    if (to == page || to < 0 || to >= pages) return false;
    page = to;
    return true;
}

}  // namespace meta
