// grid_row_table: the frame, headings and numbered rows of a table of items, and moving through
// its cells.
#include "ui/grid_rows.h"

#include <cstdio>
#include <cstring>

#include "ui/field.h"
#include "ui/field_cell.h"
#include "ui/field_name.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/grid_scroll.h"

namespace ui {
namespace {

struct grid_place {
    const row_table* table = nullptr;
    int top = 0, left = 0, bottom = 0, lines = 0, title_col = 0;  // the frame's corner and bottom row
    const char* title = "";
    const char* help_file = "";
};

// Draws (mode_display) or edits the cell of row R in column c on the screen row.
platform::key cell_at(const grid_place& g, int R, int c, int row, int mode) {
    const row_column& column = g.table->columns[c];
    cell at{row, row_cell_col(column, g.left)};
    if (column.cell != nullptr) return column.cell(g.table->data, R, c, column.width, at, g.help_file, mode);
    row_value v = column.value(g.table->data, R, c);
    // The cells hand a paste to the table that takes it.
    bool out = mode != mode_display && g.table->paste != nullptr;
    if (v.name != nullptr)
        return out ? cell_name(v.name, column.width, at) : field_name(v.name, column.width, at, mode);
    if (v.count != nullptr)
        return out ? cell_integer(v.count, column.width, at, g.help_file)
                   : field_integer(v.count, column.width, at, g.help_file, mode);
    return out ? cell_real(v.real, column.width, at, g.help_file)
               : field_real(v.real, column.width, at, g.help_file, mode);
}

void draw_line(const grid_place& g, int s, int R) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", R + 1);
    put_at({g.top + 1 + s, g.left + 2}, number);
    for (int c = 0; c < g.table->column_count; ++c) cell_at(g, R, c, g.top + 1 + s, mode_display);
}

void draw_grid(const grid_place& g, bool highlighted) {
    int right = g.left + g.table->inner;
    frame_border({g.top, g.left}, right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal, g.title,
                 g.title_col, highlighted);
    frame_side_row({g.top + 1, g.left}, right, glyph::box_vertical);
    for (int k = 0; k < g.table->column_count; ++k) {
        const row_column& column = g.table->columns[k];
        char heading[32];
        std::snprintf(heading, sizeof heading, "%s", column.heading);
        centre_text(heading, column.slot - 1);
        put_at({g.top + 1, g.left + column.offset}, heading);
    }
    for (int s = 1; s <= g.lines; ++s) {
        frame_side_row({g.top + 1 + s, g.left}, right, glyph::box_vertical);
        if (s <= g.table->rows) draw_line(g, s, s - 1);
    }
    frame_border({g.bottom, g.left}, right, glyph::box_bottom_left, glyph::box_bottom_right, glyph::box_horizontal, "",
                 0, false);
}

// The data lines inside the frame.
list_window window_of(const grid_place& g) { return {g.top + 2, g.lines, g.left + 1, g.left + g.table->inner - 1}; }

// The data line (1 to the lines in view) the current row is on.
int line_of(const list_place& at) { return at.current - at.first + 1; }

// The rows in view again, after a paste.
void draw_lines(const grid_place& g, const list_place& at) {
    for (int s = 1; s <= g.lines && at.first + s - 1 < g.table->rows; ++s) draw_line(g, s, at.first + s - 1);
}

}  // namespace

int row_cell_col(const row_column& column, int left) { return left + column.offset + (column.slot - column.width) / 2; }

platform::key grid_row_table(const row_table& table, cell top_left, int bottom, const char* title,
                             const char* help_file, int mode) {
    grid_place g;
    g.table = &table;
    g.top = top_left.row;
    g.left = top_left.col;
    g.bottom = bottom;
    g.lines = bottom - g.top - 2;
    g.title = title;
    g.help_file = help_file;
    g.title_col = g.left + (table.inner - static_cast<int>(std::strlen(title))) / 2 + 1;
    draw_grid(g, mode != mode_display);
    if (mode == mode_display) return platform::key_none;
    if (table.rows == 0) return platform::key_none;  // nothing to edit: the walk passes over it
    list_place at{table.rows, 0, 0};
    int c = 0;
    for (;;) {
        platform::key key = cell_at(g, at.current, c, g.top + 1 + line_of(at), mode_edit);
        if (key == platform::key_paste_begin && table.paste != nullptr) {
            table.paste(table.data, at.current, c);
            draw_lines(g, at);
            continue;
        }
        grid_step step = grid_move(window_of(g), key, at, table.column_count, c);
        if (step == grid_step::ends) {
            put_highlighted({g.top, g.title_col}, g.title, false);
            return key;
        }
        if (step == grid_step::draw) draw_line(g, line_of(at), at.current);
    }
}

}  // namespace ui
