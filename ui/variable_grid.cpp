// variable_grid: the frame, the headings and the numbered lines of the table of variables, the
// moves between its cells (the rows a list of the kit in the window inside the frame) and the
// views that follow them down and across.
#include "ui/variable_grid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/glyphs.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid_scroll.h"
#include "ui/list_screen.h"
#include "ui/screen.h"
#include "ui/variable_cells.h"
#include "ui/variable_paste.h"

namespace ui {
namespace {

constexpr int heading_width = 10;

struct grid {
    const variable_table* table = nullptr;
    variable_frame frame;
    int digits = 1;   // of the row numbers
    int first_x = 0;  // the screen column of the first column's slot
    int right = 0;    // the frame's right column
    list_window window;
};

int slot_width(const variable_column& c) { return std::max(c.width, heading_width) + 2; }

// The columns that fit in the frame from column first on (one at least).
int shown_from(const grid& g, int first) {
    int x = g.first_x, n = 0;
    for (int c = first; c < g.table->column_count; ++c) {
        x += slot_width(g.table->columns[c]);
        if (x > g.right) break;
        ++n;
    }
    return std::max(n, 1);
}

grid grid_of(const variable_table& table, const variable_frame& frame) {
    grid g;
    g.table = &table;
    g.frame = frame;
    for (int n = table.rows; n >= 10; n /= 10) ++g.digits;
    g.first_x = frame.left + g.digits + 3;
    int x = g.first_x;
    for (int c = 0; c < table.column_count; ++c) x += slot_width(table.columns[c]);
    g.right = x <= frame.right ? x : frame.right;
    g.window = {frame.top + 2, frame.bottom - frame.top - 2, frame.left + 1, g.right - 1};
    return g;
}

list_place place_of(const grid& g, const variable_cursor& cur) { return {g.table->rows, cur.first_row, cur.row}; }

int cell_x(const grid& g, const variable_cursor& cur, int column) {
    int x = g.first_x;
    for (int c = cur.first_column; c < column; ++c) x += slot_width(g.table->columns[c]);
    const variable_column& col = g.table->columns[column];
    return x + 1 + (std::max(col.width, heading_width) - col.width) / 2;
}

// The inside of a row of the frame blanked between its sides.
void side_row(const grid& g, int row) { frame_side_row({row, g.frame.left}, g.right, glyph::box_vertical); }

void draw_line(const grid& g, const variable_cursor& cur, int line) {
    int row = g.window.top + line, r = cur.first_row + line;
    side_row(g, row);
    if (r >= g.table->rows) return;
    char number[16];
    std::snprintf(number, sizeof number, "%*d", g.digits, r + 1);
    put_at({row, g.frame.left + 2}, number);
    int shown = shown_from(g, cur.first_column);
    for (int c = cur.first_column; c < cur.first_column + shown; ++c)
        put_at({row, cell_x(g, cur, c)}, variable_cell_text(g.table->columns[c], r).c_str());
}

void draw_headings(const grid& g, const variable_cursor& cur) {
    int row = g.frame.top + 1;
    side_row(g, row);
    int x = g.first_x;
    int shown = shown_from(g, cur.first_column);
    for (int c = cur.first_column; c < cur.first_column + shown; ++c) {
        const variable_column& col = g.table->columns[c];
        std::string name = col.name == nullptr ? "" : col.name;
        name = name.substr(0, std::min<std::size_t>(name.find_last_not_of(' ') + 1, heading_width));
        int width = std::max(col.width, heading_width);
        put_at({row, x + 1 + (width - static_cast<int>(name.size())) / 2}, name.c_str());
        x += slot_width(col);
    }
    if (cur.first_column > 0) {
        cursor_to(row, g.frame.left + 1);
        put_char(glyph::triangle_left);
    }
    if (cur.first_column + shown < g.table->column_count) {
        cursor_to(row, g.right - 1);
        put_char(glyph::triangle_right);
    }
}

int title_col(const grid& g) {
    int inner = g.right - g.frame.left - 1;
    return g.frame.left + 1 + std::max(0, (inner - text_length(g.frame.title)) / 2);
}

void draw_border(const grid& g, bool highlighted) {
    frame_border({g.frame.top, g.frame.left}, g.right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal,
                 g.frame.title, title_col(g), highlighted);
    frame_border({g.frame.bottom, g.frame.left}, g.right, glyph::box_bottom_left, glyph::box_bottom_right,
                 glyph::box_horizontal, "", 0, false);
}

void draw_view(const grid& g, const variable_cursor& cur) {
    draw_headings(g, cur);
    for (int line = 0; line < g.window.lines; ++line) draw_line(g, cur, line);
}

// The cursor kept inside the table and in view, the view moved by as little as it takes.
void follow(const grid& g, variable_cursor& cur) {
    const variable_table& t = *g.table;
    int lines = g.window.lines;
    cur.row = std::clamp(cur.row, 0, t.rows - 1);
    cur.column = std::clamp(cur.column, 0, t.column_count - 1);
    cur.first_row = std::clamp(cur.first_row, 0, std::max(0, t.rows - lines));
    if (cur.row < cur.first_row) cur.first_row = cur.row;
    if (cur.row >= cur.first_row + lines) cur.first_row = cur.row - lines + 1;
    cur.first_column = std::clamp(cur.first_column, 0, t.column_count - 1);
    if (cur.column < cur.first_column) cur.first_column = cur.column;
    while (cur.column >= cur.first_column + shown_from(g, cur.first_column)) ++cur.first_column;
}

platform::key leave(const grid& g, platform::key key) {
    put_highlighted({g.frame.top, title_col(g)}, g.frame.title, false);
    return key;
}

// A page down or up: the next page from its first row, or the last (first) row where there is
// no page beyond.
void page(const grid& g, variable_cursor& cur, int step) {
    list_place at = place_of(g, cur);
    if (list_page(g.window, at, step)) {
        cur.first_row = at.first;
        cur.row = at.current;
    } else {
        cur.row = step > 0 ? g.table->rows - 1 : 0;
    }
}

platform::key edit(const grid& g, variable_cursor& cur) {
    for (;;) {
        const variable_column& column = g.table->columns[cur.column];
        cell at{list_row(g.window, place_of(g, cur)), cell_x(g, cur, cur.column)};
        platform::key key = variable_cell_edit(column, cur.row, at, g.table->help_file);
        if (key == platform::key_paste_begin) {
            if (variable_paste(*g.table, cur.row, cur.column)) draw_view(g, cur);
            continue;
        }
        variable_cursor before = cur;
        bool line_drawn = false;
        switch (key) {
        case platform::key_pgdn: page(g, cur, 1); break;
        case platform::key_pgup: page(g, cur, -1); break;
        case platform::key_home: cur.row = 0; break;
        case platform::key_end: cur.row = variable_first_free_row(*g.table); break;
        default: {
            list_place place = place_of(g, cur);
            grid_step step = grid_move(g.window, key, place, g.table->column_count, cur.column);
            if (step == grid_step::ends) return leave(g, key);
            cur.first_row = place.first;
            cur.row = place.current;
            line_drawn = step == grid_step::draw;
        }
        }
        follow(g, cur);
        // A line move scrolls the window itself (the new line drawn here); a column out of view
        // or any other move of the rows draws the view again.
        if (cur.first_column != before.first_column || (!line_drawn && cur.first_row != before.first_row))
            draw_view(g, cur);
        else if (line_drawn) draw_line(g, cur, cur.row - cur.first_row);
    }
}

}  // namespace

int variable_first_free_row(const variable_table& table) {
    for (int r = table.rows - 1; r >= 0; --r) {
        for (int c = 0; c < table.column_count; ++c)
            if (!variable_cell_empty(table.columns[c], r)) return std::min(r + 1, table.rows - 1);
    }
    return 0;
}

platform::key variable_grid(const variable_table& table, const variable_frame& frame, variable_cursor& cursor,
                            int mode) {
    grid g = grid_of(table, frame);
    if (table.rows < 1 || table.column_count < 1 || g.window.lines < 1)
        return mode == mode_display ? platform::key_none : platform::key_esc;
    follow(g, cursor);
    draw_border(g, mode != mode_display);
    draw_view(g, cursor);
    if (mode == mode_display) return platform::key_none;
    return edit(g, cursor);
}

}  // namespace ui
