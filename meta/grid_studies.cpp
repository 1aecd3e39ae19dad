// grid_studies: the frame, headings and rows of a studies table, moving through its cells and
// handing a paste begun in one to study_paste; the two-by-two table's columns, the last of them
// the study's subgroup.
#include "meta/grid_studies.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "meta/study_paste.h"
#include "platform/key_codes.h"
#include "store/data_field.h"
#include "ui/field.h"
#include "ui/field_cell.h"
#include "ui/field_name.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/grid_scroll.h"

namespace meta {
namespace {

struct grid_place {
    const study_table* table = nullptr;
    int top = 0, left = 0, bottom = 0, lines = 0, title_col = 0;  // the frame's corner and bottom row
    const char* title = "";
    const char* help_file = "";
};

int cell_col(const study_column& column, int left) { return left + column.offset + (column.slot - column.width) / 2; }

// Draws (mode_display) or edits the cell of study R in column c on the screen row; an edit ends
// with key_paste_begin when a paste begins in the cell.
platform::key cell(const grid_place& g, int R, int c, int row, int mode) {
    const study_column& column = g.table->columns[c];
    study_value v = column.value(g.table->data, R, c);
    ui::cell at{row, cell_col(column, g.left)};
    bool edit = mode != ui::mode_display;
    if (v.name != nullptr)
        return edit ? ui::cell_name(v.name, column.width, at) : ui::field_name(v.name, column.width, at, mode);
    if (v.count != nullptr)
        return edit ? ui::cell_integer(v.count, column.width, at, g.help_file)
                    : ui::field_integer(v.count, column.width, at, g.help_file, mode);
    return edit ? ui::cell_real(v.real, column.width, at, g.help_file)
                : ui::field_real(v.real, column.width, at, g.help_file, mode);
}

void draw_line(const grid_place& g, int s, int R) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", R + 1);
    ui::put_at({g.top + 1 + s, g.left + 2}, number);
    for (int c = 0; c < g.table->column_count; ++c) cell(g, R, c, g.top + 1 + s, ui::mode_display);
}

void draw_grid(const grid_place& g, bool highlighted) {
    int right = g.left + g.table->inner;
    ui::frame_border({g.top, g.left}, right, glyph::box_top_left, glyph::box_top_right, glyph::box_horizontal, g.title,
                     g.title_col, highlighted);
    ui::frame_side_row({g.top + 1, g.left}, right, glyph::box_vertical);
    for (int k = 0; k < g.table->column_count; ++k) {
        const study_column& column = g.table->columns[k];
        char heading[32];
        std::snprintf(heading, sizeof heading, "%s", column.heading);
        ui::centre_text(heading, column.slot - 1);
        ui::put_at({g.top + 1, g.left + column.offset}, heading);
    }
    for (int s = 1; s <= g.lines; ++s) {
        ui::frame_side_row({g.top + 1 + s, g.left}, right, glyph::box_vertical);
        if (s <= g.table->studies) draw_line(g, s, s - 1);
    }
    ui::frame_border({g.bottom, g.left}, right, glyph::box_bottom_left, glyph::box_bottom_right, glyph::box_horizontal,
                     "", 0, false);
}

// The data lines inside the frame.
ui::list_window window_of(const grid_place& g) { return {g.top + 2, g.lines, g.left + 1, g.left + g.table->inner - 1}; }

// The data line (1 to the lines in view) the current study is on.
int line_of(const ui::list_place& at) { return at.current - at.first + 1; }

// The studies in view drawn again.
void draw_lines(const grid_place& g, const ui::list_place& at) {
    for (int s = 1; s <= g.lines && at.first + s - 1 < g.table->studies; ++s) draw_line(g, s, at.first + s - 1);
}

// The two-by-two table: slots of 11 characters every 12 columns.
study_value name_of_2x2(void* data, int R, int) {
    return {.name = static_cast<store::meta_data*>(data)->study_names[R]};
}

study_value subgroup_of_2x2(void* data, int R, int) {
    return {.name = static_cast<store::meta_data*>(data)->subgroup_names[R]};
}

study_value count_of_2x2(void* data, int R, int c) {
    return {.count = &static_cast<store::meta_data*>(data)->counts[R][c - 1]};
}

const study_column columns_2x2[] = {
    {"Study", 7, 11, 10, name_of_2x2},      {"Trt events", 19, 11, 5, count_of_2x2},
    {"Trt total", 31, 11, 5, count_of_2x2}, {"Ctl events", 43, 11, 5, count_of_2x2},
    {"Ctl total", 55, 11, 5, count_of_2x2}, {"Subgroup", 67, 11, 10, subgroup_of_2x2},
};

constexpr int inner_2x2 = 78;

}  // namespace

platform::key grid_study_table(const study_table& table, ui::cell top_left, int bottom, const char* title,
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
    draw_grid(g, mode != ui::mode_display);
    if (mode == ui::mode_display) return platform::key_none;
    if (table.studies == 0) return platform::key_none;  // nothing to edit: the walk passes over it
    ui::list_place at{table.studies, 0, 0};
    int c = 0;
    for (;;) {
        platform::key key = cell(g, at.current, c, g.top + 1 + line_of(at), ui::mode_edit);
        if (key == platform::key_paste_begin) {
            study_paste(table, at.current, c);
            draw_lines(g, at);
            continue;
        }
        ui::grid_step step = ui::grid_move(window_of(g), key, at, table.column_count, c);
        if (step == ui::grid_step::ends) {
            ui::put_highlighted({g.top, g.title_col}, g.title, false);
            return key;
        }
        if (step == ui::grid_step::draw) draw_line(g, line_of(at), at.current);
    }
}

int study_cell_col(int left, int c) { return cell_col(columns_2x2[c], left); }

platform::key grid_studies(store::meta_data& data, ui::cell top_left, int bottom, const char* title,
                           const char* help_file, int mode) {
    study_table table{&data, std::clamp(static_cast<int>(data.studies), 0, store::meta_studies), columns_2x2, 6,
                      inner_2x2};
    return grid_study_table(table, top_left, bottom, title, help_file, mode);
}

}  // namespace meta
