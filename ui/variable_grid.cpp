// variable_grid: the frame, the headings and the numbered lines of the table of variables, the
// moves between its cells and the views that follow them down and across.
#include "ui/variable_grid.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "ui/field.h"
#include "ui/frame.h"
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
    int lines = 0;    // data lines in view
    int first_x = 0;  // the screen column of the first column's slot
    int right = 0;    // the frame's right column
    bool all_fit = false;
};

int slot_width(const variable_column& c) { return std::max(c.width, heading_width) + 2; }

// The columns that fit in the frame from column first on.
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
    g.lines = frame.bottom - frame.top - 2;
    g.first_x = frame.left + g.digits + 3;
    int x = g.first_x;
    for (int c = 0; c < table.column_count; ++c) x += slot_width(table.columns[c]);
    g.all_fit = x <= frame.right;
    g.right = g.all_fit ? x : frame.right;
    return g;
}

int cell_x(const grid& g, const variable_cursor& cur, int column) {
    int x = g.first_x;
    for (int c = cur.first_column; c < column; ++c) x += slot_width(g.table->columns[c]);
    const variable_column& col = g.table->columns[column];
    return x + 1 + (std::max(col.width, heading_width) - col.width) / 2;
}

int line_row(const grid& g, int line) { return g.frame.top + 2 + line; }

// The inside of a row of the frame blanked between its sides.
void side_row(const grid& g, int row) { frame_side_row(row + 1, g.frame.left + 1, g.right + 1, glyph::box_vertical); }

void draw_line(const grid& g, const variable_cursor& cur, int line) {
    int row = line_row(g, line), r = cur.first_row + line;
    side_row(g, row);
    if (r >= g.table->rows) return;
    char number[16];
    std::snprintf(number, sizeof number, "%*d", g.digits, r + 1);
    cursor_to(row, g.frame.left + 2);
    put_string(number);
    int shown = shown_from(g, cur.first_column);
    for (int c = cur.first_column; c < cur.first_column + shown; ++c) {
        cursor_to(row, cell_x(g, cur, c));
        put_string(variable_cell_text(g.table->columns[c], r).c_str());
    }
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
        cursor_to(row, x + 1 + (width - static_cast<int>(name.size())) / 2);
        put_string(name.c_str());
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
    frame_border(g.frame.top + 1, g.frame.left + 1, g.right + 1, glyph::box_top_left, glyph::box_top_right,
                 glyph::box_horizontal, g.frame.title, title_col(g) + 1, highlighted);
    frame_border(g.frame.bottom + 1, g.frame.left + 1, g.right + 1, glyph::box_bottom_left, glyph::box_bottom_right,
                 glyph::box_horizontal, "", 0, false);
}

void draw_view(const grid& g, const variable_cursor& cur) {
    draw_headings(g, cur);
    for (int line = 0; line < g.lines; ++line) draw_line(g, cur, line);
}

// The cursor kept inside the table and in view, the view moved by as little as it takes.
void follow(const grid& g, variable_cursor& cur) {
    const variable_table& t = *g.table;
    cur.row = std::clamp(cur.row, 0, t.rows - 1);
    cur.column = std::clamp(cur.column, 0, t.column_count - 1);
    cur.first_row = std::clamp(cur.first_row, 0, std::max(0, t.rows - g.lines));
    if (cur.row < cur.first_row) cur.first_row = cur.row;
    if (cur.row >= cur.first_row + g.lines) cur.first_row = cur.row - g.lines + 1;
    cur.first_column = std::clamp(cur.first_column, 0, t.column_count - 1);
    if (cur.column < cur.first_column) cur.first_column = cur.column;
    while (cur.column >= cur.first_column + shown_from(g, cur.first_column)) ++cur.first_column;
}

// What a move did to the view: other columns in view (all is drawn again), or the rows moved by
// so many lines (one line scrolls the lines in view).
struct view_change {
    bool across = false;
    int down = 0;
};

void show_change(const grid& g, const variable_cursor& cur, const view_change& change) {
    int top = g.frame.top + 2, bottom = g.frame.bottom - 1;
    if (change.across || change.down > 1 || change.down < -1) {
        draw_view(g, cur);
    } else if (change.down == 1) {
        scroll_region_up(top + 1, bottom + 1, g.frame.left + 2, g.right);
        draw_line(g, cur, g.lines - 1);
    } else if (change.down == -1) {
        scroll_region_down(top + 1, bottom + 1, g.frame.left + 2, g.right);
        draw_line(g, cur, 0);
    }
}

int leave(const grid& g, int key) {
    put_highlighted(g.frame.top + 1, title_col(g) + 1, g.frame.title, false);
    return key;
}

// The cell after a key, or the key that ends the edit (0 when the edit goes on).
int move(const grid& g, variable_cursor& cur, int key) {
    const variable_table& t = *g.table;
    bool last_row = cur.row == t.rows - 1, last_column = cur.column == t.column_count - 1;
    switch (key) {
    case platform::key_enter:
        if (!last_column) {
            ++cur.column;
        } else {
            if (last_row) return key;
            cur.column = 0;
            ++cur.row;
        }
        return 0;
    case platform::key_down:
        if (last_row) return key;
        ++cur.row;
        return 0;
    case platform::key_up:
        if (cur.row == 0) return key;
        --cur.row;
        return 0;
    case platform::key_right:
        if (!last_column) ++cur.column;
        return 0;
    case platform::key_left:
        if (cur.column > 0) --cur.column;
        return 0;
    case platform::key_pgdn:
        cur.row += g.lines;
        cur.first_row = std::min(cur.first_row + g.lines, std::max(0, t.rows - g.lines));
        return 0;
    case platform::key_pgup:
        cur.row -= g.lines;
        cur.first_row = std::max(0, cur.first_row - g.lines);
        return 0;
    case platform::key_home: cur.row = 0; return 0;
    case platform::key_end: cur.row = variable_first_free_row(t); return 0;
    default: return key;
    }
}

int edit(const grid& g, variable_cursor& cur) {
    for (;;) {
        const variable_column& column = g.table->columns[cur.column];
        int key = variable_cell_edit(column, cur.row, line_row(g, cur.row - cur.first_row), cell_x(g, cur, cur.column),
                                     g.table->help_file);
        if (key == platform::key_paste_begin) {
            if (variable_paste(*g.table, cur.row, cur.column)) draw_view(g, cur);
            continue;
        }
        variable_cursor before = cur;
        int ends = move(g, cur, key);
        if (ends != 0) return leave(g, ends);
        follow(g, cur);
        show_change(g, cur, {cur.first_column != before.first_column, cur.first_row - before.first_row});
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

int variable_grid(const variable_table& table, const variable_frame& frame, variable_cursor& cursor, int mode) {
    grid g = grid_of(table, frame);
    if (table.rows < 1 || table.column_count < 1 || g.lines < 1) return mode == mode_display ? 0 : platform::key_esc;
    follow(g, cursor);
    draw_border(g, mode != mode_display);
    draw_view(g, cursor);
    if (mode == mode_display) return 0;
    return edit(g, cursor);
}

}  // namespace ui
