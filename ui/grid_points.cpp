// grid_points: up to 200 (or the rows given) numbered rows of reals, scrolling one line at a time
// inside the frame.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "store/widths.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/grid_cells.h"
#include "ui/grid_scroll.h"

namespace ui {
namespace {

struct points_grid {
    grid_cells cells;
    int columns = 0, rows = 0, w = 0, top = 0, left = 0, bottom = 0;  // the frame's top left corner and bottom row
    const char* title = "";
    int inner = 0;  // I
    int lines = 0;  // V, the data lines in view
    int title_col = 0;
};

int cell_col(const points_grid& g, int c) { return g.left + 12 * c + (11 - g.w) / 2 + 7; }

// Data line s (1 to V) showing data row R (0-based): its number and its cells.
void draw_line(const points_grid& g, int s, int R) {
    char number[16];
    std::snprintf(number, sizeof number, g.rows > 999 ? "%4d" : "%3d", R + 1);
    put_at({g.top + 1 + s, g.left + 2}, number);
    for (int k = 0; k < g.columns; ++k) grid_cell_show(g.cells, R, k, g.w, {g.top + 1 + s, cell_col(g, k)});
}

void draw_points(const points_grid& g, char* const* headings, bool highlighted) {
    int right = g.left + g.inner;
    frame_border({g.top, g.left}, right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal, g.title,
                 g.title_col, highlighted);
    frame_side_row({g.top + 1, g.left}, right, glyph::box_vertical);
    grid_headings(headings, g.columns, {g.top + 1, g.left + 7});
    for (int s = 1; s <= g.lines; ++s) {
        frame_side_row({g.top + 1 + s, g.left}, right, glyph::box_vertical);
        draw_line(g, s, s - 1);
    }
    frame_border({g.bottom, g.left}, right, glyph::box_bottom_left, glyph::box_bottom_right, glyph::box_horizontal, "",
                 0, false);
}

// The data lines inside the frame.
list_window window_of(const points_grid& g) { return {g.top + 2, g.lines, g.left + 1, g.left + g.inner - 1}; }

// The data line (1 to V) the current row is on.
int line_of(const list_place& at) { return at.current - at.first + 1; }

platform::key edit_points(const points_grid& g) {
    list_place at{g.rows, 0, 0};
    int c = 0;
    for (;;) {
        platform::key key = grid_cell_edit(g.cells, at.current, c, g.w, {g.top + 1 + line_of(at), cell_col(g, c)});
        if (key == platform::key_paste_begin) {
            grid_paste(g.cells, g.rows, g.columns, g.w, at.current, c);
            for (int t = 1; t <= g.lines; ++t) draw_line(g, t, at.first + t - 1);
            continue;
        }
        grid_step step = grid_move(window_of(g), key, at, g.columns, c);
        if (step == grid_step::ends) {
            put_highlighted({g.top, g.title_col}, g.title, false);
            return key;
        }
        if (step == grid_step::draw) draw_line(g, line_of(at), at.current);
    }
}

}  // namespace

platform::key grid_points(double* cells, int columns, int w, cell top_left, int bottom, const char* title,
                          char* const* headings, const char* help_file, int mode, int rows) {
    points_grid g;
    g.cells = grid_cells{nullptr, cells, rows, help_file};
    g.columns = columns;
    g.rows = rows;
    g.w = w;
    g.top = top_left.row;
    g.left = top_left.col;
    g.bottom = bottom;
    g.title = title == nullptr ? "" : title;
    int title_length = static_cast<int>(std::strlen(g.title));
    // A title as wide as the grid would run into the corner: the frame is then one wider.
    g.inner = std::max(12 * columns + 8, title_length + 1);
    g.lines = std::min(bottom - g.top - 2, rows);
    g.title_col = g.left + (g.inner - title_length) / 2 + 1;
    if (columns < 1 || g.lines < 1) return platform::key_none;
    draw_points(g, headings, mode != mode_display);
    if (mode == mode_display) return platform::key_none;
    return edit_points(g);
}

}  // namespace ui
