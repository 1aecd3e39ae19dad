// grid_points: up to 200 (or any number of) numbered rows of reals, scrolling one line at a time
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
    int rows = 0, columns = 0, w = 0, top = 0, left = 0, bottom = 0;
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
    put_at(g.top + 1 + s, g.left + 2, number);
    for (int k = 0; k < g.columns; ++k) grid_cell_show(g.cells, R, k, g.w, g.top + 1 + s, cell_col(g, k));
}

void draw_points(const points_grid& g, char* const* headings, bool highlighted) {
    int right = g.left + g.inner;
    frame_border(g.top, g.left, right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal, g.title,
                 g.title_col, highlighted);
    frame_side_row(g.top + 1, g.left, right, glyph::box_vertical);
    grid_headings(headings, g.columns, g.top + 1, g.left + 7);
    for (int s = 1; s <= g.lines; ++s) {
        frame_side_row(g.top + 1 + s, g.left, right, glyph::box_vertical);
        draw_line(g, s, s - 1);
    }
    frame_border(g.bottom, g.left, right, glyph::box_bottom_left, glyph::box_bottom_right, glyph::box_horizontal, "", 0,
                 false);
}

grid_view view_of(const points_grid& g) { return grid_view{g.top, g.bottom, g.left, g.left + g.inner, g.lines}; }

int edit_points(const points_grid& g) {
    int R = 0, s = 1, c = 0;
    for (;;) {
        int key = grid_cell_edit(g.cells, R, c, g.w, g.top + 1 + s, cell_col(g, c));
        if (key == platform::key_paste_begin) {
            grid_paste(g.cells, g.rows, g.columns, g.w, R, c);
            // Line t of the view shows row R - s + t.
            for (int t = 1; t <= g.lines; ++t) draw_line(g, t, R - s + t);
            continue;
        }
        int step = grid_view_key(view_of(g), key, g.rows, g.columns, R, s, c);
        if (step == grid_key_ends) {
            put_highlighted(g.top, g.title_col, g.title, false);
            return key;
        }
        if (step == grid_key_draw) draw_line(g, s, R);
    }
}

}  // namespace

int grid_points(double* cells, int columns, int w, int top, int left, int bottom, const char* title,
                char* const* headings, const char* help_file, int mode) {
    return grid_points_rows(cells, store::points_per_column, columns, w, top, left, bottom, title, headings, help_file,
                            mode);
}

int grid_points_rows(double* cells, int rows, int columns, int w, int top, int left, int bottom, const char* title,
                     char* const* headings, const char* help_file, int mode) {
    points_grid g;
    g.cells = grid_cells{nullptr, cells, rows, help_file};
    g.rows = rows;
    g.columns = columns;
    g.w = w;
    g.top = top;
    g.left = left;
    g.bottom = bottom;
    g.title = title == nullptr ? "" : title;
    int title_length = static_cast<int>(std::strlen(g.title));
    // A title as wide as the grid would run into the corner: the frame is then one wider.
    g.inner = std::max(12 * columns + 8, title_length + 1);
    g.lines = std::min(bottom - top - 2, rows);
    g.title_col = left + (g.inner - title_length) / 2 + 1;
    if (rows < 1 || columns < 1 || g.lines < 1) return mode == mode_display ? 0 : platform::key_esc;
    draw_points(g, headings, mode != mode_display);
    if (mode == mode_display) return 0;
    return edit_points(g);
}

}  // namespace ui
