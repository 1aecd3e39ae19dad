// The list window's moves, the keys of a paged list, and list_choose.
#include "ui/list_screen.h"

#include "ui/help.h"
#include "ui/screen.h"

namespace ui {

int list_row(const list_window& w, const list_place& at) { return w.top + at.current - at.first; }

list_move list_line(const list_window& w, list_place& at, int step) {
    int to = at.current + step;
    if (to < 0 || to >= at.count) return list_move::none;
    at.current = to;
    if (to >= at.first && to < at.first + w.lines) return list_move::moved;
    // The window follows by the same step as the row, which matches the one-line scroll only for a
    // step of 1 or -1. With 10 lines, first 0 and current 9, a step down gives current 10 and
    // first 1, still on the bottom line.
    at.first += step;
    const cell top_left{w.top, w.left}, bottom_right{w.top + w.lines - 1, w.right};
    if (step > 0) scroll_region_up(top_left, bottom_right);
    else scroll_region_down(top_left, bottom_right);
    return list_move::scrolled;
}

bool list_page(const list_window& w, list_place& at, int step) {
    int first = at.first + step * w.lines;
    // With 25 rows and 10 lines the pages start at 0, 10 and 20; 30 is refused and the place stays
    // as it was.
    if (first < 0 || first >= at.count) return false;
    at.first = at.current = first;
    return true;
}

bool list_more(const list_window& w, const list_place& at) { return at.first + w.lines < at.count; }

key_effect list_page_key(const list_window& w, list_place& at, platform::key key) {
    bool more = list_more(w, at);
    // Enter has two meanings, so the last page is tested first; F6 there finds no further page and
    // is unheeded.
    if (key == platform::key_enter && !more) return key_effect::leave;
    if (key == platform::key_f5 && list_page(w, at, -1)) return key_effect::redraw;
    if ((key == platform::key_enter || key == platform::key_f6) && list_page(w, at, 1)) return key_effect::redraw;
    return key_effect::unheeded;
}

void list_frame(const list_screen& screen) {
    work_area_clear();
    cursor_to(0, 0);
    clear_to_eol();
    put_string(screen.key_hints);
    cursor_to(24, 0);
    clear_to_eol();
    put_string(screen.bottom_line);
}

int list_choose(const list_screen& screen, const void* rows, int count) {
    const list_window& w = screen.window;
    list_place at{count, 0, 0};
    for (int k = 0; k < count && k < w.lines; ++k) screen.draw_row(rows, k, w.top + k, k == 0);
    for (;;) {
        platform::key key = get_key();
        if (key == platform::key_down || key == platform::key_up) {
            int step = key == platform::key_down ? 1 : -1;
            if (at.current + step < 0 || at.current + step >= count) continue;
            // The old row is drawn plain before the move, while list_row still gives its line; a
            // scroll would otherwise carry the highlight along with it.
            screen.draw_row(rows, at.current, list_row(w, at), false);
            list_line(w, at, step);
            screen.draw_row(rows, at.current, list_row(w, at), true);
        } else if (key == platform::key_enter) {
            return at.current;
        } else if (key == platform::key_esc) {
            return -1;
        } else if (key == platform::key_f1) {
            // help_show puts back the rows it covered, so the list is not drawn again.
            help_show(screen.help_file);
        }
    }
}

}  // namespace ui
