// grid_counts and grid_reals: a small table of numbers with row labels and column headings.
#include <algorithm>

#include "platform/key_codes.h"
#include "store/widths.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/grid_cells.h"

namespace ui {
namespace {

// The geometry of one table, worked out once by layout and then only read, so that drawing and
// editing put a cell in the same place. Data row m is on screen row top + 2 + m, below the top
// border and the headings.
struct table_grid {
    grid_cells cells;
    int columns = 0, rows = 0, w = 0, top = 0, left = 0;  // top and left: the frame's top left corner
    const char* title = "";
    int label_width = 0;  // M
    int inner = 0;        // I
    int right = 0;        // the right border column
    int title_col = 0;
};

// Columns stand 12 apart, the cell centred in the first 11 characters. With left 0, label_width 8
// and w 7, column 0 starts at 0 + 8 + 2 + 0 + 1 = 11 and column 1 at 23.
int cell_col(const table_grid& g, int c) { return g.left + g.label_width + (11 - g.w) / 2 + 12 * c + 1; }

// extra: how far the right border stands beyond left + I (3 for the real grid).
table_grid layout(const grid_cells& cells, int columns, int rows, int w, cell top_left, const char* title,
                  const char* const* row_labels, int extra) {
    table_grid g;
    g.cells = cells;
    g.columns = columns;
    g.rows = rows;
    g.w = w;
    g.top = top_left.row;
    g.left = top_left.col;
    g.title = title == nullptr ? "" : title;
    int longest = 0;
    for (int m = 0; row_labels != nullptr && m < rows; ++m) longest = std::max(longest, text_length(row_labels[m]));
    // Labels are drawn from left + 2, so a longest label of 6 ends at left + 7 and leaves one
    // blank before the headings at left + 9.
    g.label_width = longest + 2;
    int title_length = text_length(g.title);
    // A title as wide as the table would run into the corner: the frame is then one wider.
    g.inner = std::max(12 * columns + g.label_width, title_length + (extra == 0 ? 1 : 0));
    g.right = g.left + g.inner + extra;
    // Centred on inner alone, so extra does not shift the title. With inner 44 and a title of 10
    // it starts at left + 18.
    g.title_col = g.left + (g.inner - title_length) / 2 + 1;
    return g;
}

void draw_cells(const table_grid& g) {
    for (int m = 0; m < g.rows; ++m)
        for (int k = 0; k < g.columns; ++k) grid_cell_show(g.cells, m, k, g.w, {g.top + 2 + m, cell_col(g, k)});
}

void draw_table(const table_grid& g, char* const* headings, const char* const* row_labels, bool highlighted) {
    frame_border({g.top, g.left}, g.right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal, g.title,
                 g.title_col, highlighted);
    frame_side_row({g.top + 1, g.left}, g.right, glyph::box_vertical);
    grid_headings(headings, g.columns, {g.top + 1, g.left + g.label_width + 1});
    for (int m = 0; m < g.rows; ++m) {
        frame_side_row({g.top + 2 + m, g.left}, g.right, glyph::box_vertical);
        if (row_labels != nullptr && row_labels[m] != nullptr) put_at({g.top + 2 + m, g.left + 2}, row_labels[m]);
    }
    draw_cells(g);
    frame_border({g.top + g.rows + 2, g.left}, g.right, glyph::box_bottom_left, glyph::box_bottom_right,
                 glyph::box_horizontal, "", 0, false);
}

// Moves r and c for the key; false when the key ends the edit.
bool table_move(const table_grid& g, platform::key key, int& r, int& c) {
    bool last_row = r == g.rows - 1, last_col = c == g.columns - 1;
    switch (key) {
    case platform::key_down:
        if (last_row) return false;
        ++r;
        return true;
    case platform::key_up:
        if (r == 0) return false;
        --r;
        return true;
    case platform::key_enter:
        // Tested before the wrap below, which would otherwise carry r past the last row. In 2 rows
        // of 3 columns, Enter goes from (0, 2) to (1, 0) and ends the edit at (1, 2).
        if (last_col && last_row) return false;
        if (last_col) {
            c = 0;
            ++r;
        } else {
            ++c;
        }
        return true;
    case platform::key_right:
        if (!last_col) ++c;
        return true;
    case platform::key_left:
        if (c > 0) --c;
        return true;
    default: return false;
    }
}

// Starts at cell (0, 0), which exists because run_table turns away a table without rows or
// columns. The key that ends a cell's edit picks the next cell or goes back to the caller.
platform::key edit_table(const table_grid& g) {
    int r = 0, c = 0;
    for (;;) {
        platform::key key = grid_cell_edit(g.cells, r, c, g.w, {g.top + 2 + r, cell_col(g, c)});
        if (key == platform::key_paste_begin) {
            grid_paste(g.cells, g.rows, g.columns, g.w, r, c);
            // The paste is given the whole table's size, not just one cell, so all cells are drawn
            // again; r and c stay, and the edit goes on where the paste began.
            draw_cells(g);
            continue;
        }
        if (!table_move(g, key, r, c)) {
            // draw_table highlighted the title for the edit; it is drawn plain again before the
            // key is given back.
            put_highlighted({g.top, g.title_col}, g.title, false);
            return key;
        }
    }
}

platform::key run_table(const grid_cells& cells, int columns, int rows, int w, cell top_left, const char* title,
                        char* const* headings, const char* const* row_labels, int mode, int extra) {
    // Nothing is drawn for an empty table, not even its frame.
    if (columns < 1 || rows < 1) return platform::key_none;
    table_grid g = layout(cells, columns, rows, w, top_left, title, row_labels, extra);
    draw_table(g, headings, row_labels, mode != mode_display);
    if (mode == mode_display) return platform::key_none;
    return edit_table(g);
}

}  // namespace

platform::key grid_counts(std::int32_t* cells, int columns, int rows, int w, cell top_left, const char* title,
                          char* const* headings, const char* const* row_labels, const char* help_file, int mode) {
    // Only the pointer for counts is set. Rows beyond counts_per_column are neither shown nor
    // edited.
    grid_cells table{cells, nullptr, store::counts_per_column, help_file};
    return run_table(table, columns, std::min(rows, store::counts_per_column), w, top_left, title, headings, row_labels,
                     mode, 0);
}

platform::key grid_reals(double* cells, int columns, int rows, int w, cell top_left, const char* title,
                         char* const* headings, const char* const* row_labels, const char* help_file, int mode) {
    grid_cells table{nullptr, cells, reals_per_column, help_file};
    return run_table(table, columns, std::min(rows, reals_per_column), w, top_left, title, headings, row_labels, mode,
                     3);
}

}  // namespace ui
