// The views of a results screen that are lines of text (report/view_lines.h) too long for the
// screen: the head on every page, the body in pages of the rows left under it, PgDn and PgUp to
// turn them, and the page keys on row 24 where there is more than a page.
#pragma once
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "report/report_sink.h"
#include "report/view_lines.h"
#include "ui/results_screen.h"

namespace biostat {

inline constexpr int view_screen_lines = 21;  // rows 2 to 22

struct paged_view {
    report::view_lines lines;
    std::vector<std::vector<std::string>> pages;  // of the body on the screen, at least one
    int page = 0;
};

// The rows a page of the body has under the view's head.
int paged_room(const report::view_lines& lines);

// A view whose body is cut into pages of paged_room lines (or into the pages given).
paged_view paged_of(report::view_lines lines);
paged_view paged_of(report::view_lines lines, std::vector<std::vector<std::string>> pages);

// The head and the page from row 2, and on row 24 "<PgDn>=Next page  <PgUp>=Previous page   Page
// k of n" where there is more than a page.
void paged_draw(const report::sink& out, const paged_view& view);

// PgDn and PgUp turn to the next and the previous page where there is one (redraw); any other
// key, or a turn past the first or the last page, is unheeded.
ui::key_effect paged_turn(platform::key key, paged_view& view);

}  // namespace biostat
