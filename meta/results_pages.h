// What the meta-analysis results screens share: a view drawn a page at a time from row 2, row 24
// with the paging keys when there is more than one page, and PgDn and PgUp moving through them.
#pragma once
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "report/report_sink.h"

namespace meta {

// Draws the lines from row 2, one a row.
void put_page(const report::sink& out, const std::vector<std::string>& lines);

// Row 24 of a view of pages: its own text, then the paging keys and where the page stands
// ("Page 2 of 5", "Studies 16-30 of 40") when there are two pages or more; the keys named in
// short when the whole would not fit.
std::string paging_line(const char* bottom, const std::string& where);
void page_bottom(const report::sink& out, const char* bottom, int page, int pages);

// The page of the view in hand: kept while the view stays, the first when another comes.
struct view_pages {
    int page = 0;
    int shown = -1;
    int pages = 1;  // of the view shown

    // The view about to be drawn, with its number of pages (at least one).
    void show(int view, int view_page_count);
};

// PgDn and PgUp within pages 0 to pages - 1: true when the page changed.
bool page_moved(platform::key key, int& page, int pages);

}  // namespace meta
