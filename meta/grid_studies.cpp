// grid_studies: the grid of points laid out for study names and counts, with exactly as many
// rows as there are studies.
#include "meta/grid_studies.h"

#include <algorithm>

#include "shell/data_field.h"
#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "ui/field.h"
#include "ui/field_name.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/grid_scroll.h"

namespace meta {
namespace {

constexpr int columns = 5;
constexpr int inner = 12 * columns + 8;
constexpr int name_width = 10;
constexpr int count_width = shell::count_digits;

struct studies_grid {
    meta_data* data = nullptr;
    int rows = 0, top = 0, left = 0, bottom = 0, lines = 0, title_col = 0;
    const char* title = "";
    const char* help_file = "";
};

int cell(const studies_grid& g, int R, int c, int row, int mode) {
    int col = study_cell_col(g.left, c);
    if (c == 0) return ui::field_name(g.data->study_names[R], name_width, row, col, mode);
    return ui::field_integer(&g.data->counts[R][c - 1], count_width, row, col, g.help_file, mode);
}

void draw_line(const studies_grid& g, int s, int R) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d", R + 1);
    ui::put_at(g.top + 1 + s, g.left + 2, number);
    for (int c = 0; c < columns; ++c) cell(g, R, c, g.top + 1 + s, ui::mode_display);
}

void draw_grid(const studies_grid& g, bool highlighted) {
    static const char* const texts[columns] = {"Study", "Trt events", "Trt total", "Ctl events", "Ctl total"};
    int right = g.left + inner;
    ui::frame_border(g.top, g.left, right, cp437::line_tl, cp437::line_tr, cp437::line_h, g.title, g.title_col, highlighted);
    ui::frame_side_row(g.top + 1, g.left, right, cp437::line_v);
    for (int k = 0; k < columns; ++k) {
        char heading[16];
        std::snprintf(heading, sizeof heading, "%s", texts[k]);
        ui::centre_text(heading, 10);
        ui::put_at(g.top + 1, g.left + 12 * k + 7, heading);
    }
    for (int s = 1; s <= g.lines; ++s) {
        ui::frame_side_row(g.top + 1 + s, g.left, right, cp437::line_v);
        if (s <= g.rows) draw_line(g, s, s - 1);
    }
    ui::frame_border(g.bottom, g.left, right, cp437::line_bl, cp437::line_br, cp437::line_h, "", 0, false);
}

ui::grid_view view_of(const studies_grid& g) { return ui::grid_view{g.top, g.bottom, g.left, g.left + inner, g.lines}; }

}  // namespace

int study_cell_col(int left, int c) {
    int w = c == 0 ? name_width : count_width;
    return left + 12 * c + (11 - w) / 2 + 7;
}

int grid_studies(meta_data& data, int top, int left, int bottom, const char* title, const char* help_file, int mode) {
    studies_grid g;
    g.data = &data;
    g.rows = std::clamp(static_cast<int>(data.studies), 0, study_limit);
    g.top = top;
    g.left = left;
    g.bottom = bottom;
    g.lines = bottom - top - 2;
    g.title = title;
    g.help_file = help_file;
    g.title_col = left + (inner - static_cast<int>(std::strlen(title))) / 2 + 1;
    draw_grid(g, mode != ui::mode_display);
    if (mode == ui::mode_display) return 0;
    if (g.rows == 0) return platform::key_up;
    int R = 0, s = 1, c = 0;
    for (;;) {
        int key = cell(g, R, c, g.top + 1 + s, ui::mode_edit);
        int step = ui::grid_view_key(view_of(g), key, g.rows, columns, R, s, c);
        if (step == ui::grid_key_ends) {
            ui::put_highlighted(g.top, g.title_col, g.title, false);
            return key;
        }
        if (step == ui::grid_key_draw) draw_line(g, s, R);
    }
}

}  // namespace meta
