// The linear regression entry screen: title, the names of X and Y, the data points.
#include <cstring>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/entry_parts.h"
#include "biostat/entry_walk.h"
#include "shell/entry_messages.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace biostat {
namespace {

shell::regression_data& g = regression_set;

int names_box(int line, int mode) {
    char* values[] = {g.x_name, g.y_name};
    const char* labels[] = {"Independent variable (X):", "Dependent   variable (Y):"};
    return ui::field_text("Variable names", 8, 9, 2, 10, values, labels, line, 0, mode);
}

int points_grid(int mode) {
    char names[2][11];
    std::memcpy(names[0], g.x_name, 11);
    std::memcpy(names[1], g.y_name, 11);
    heading_copies headings;
    headings_of(headings, names, 2);
    return ui::grid_points(g.points, 2, 8, 12, 9, 23, "Data points", headings.items, "flo.hlp", mode);
}

int edit_title(int line) { return title_box(g.title, line, ui::mode_edit); }
int edit_names(int line) { return names_box(line, ui::mode_edit); }
int edit_points(int) { return points_grid(ui::mode_edit); }
int last_name() { return 1; }

const entry_element elements[] = {
    {edit_title, nullptr},
    {edit_names, last_name},
    {edit_points, nullptr},
};

bool regression_complete() {
    int count = 0;
    for (int row = 0; row < ui::points_per_column; ++row) {
        bool x = !ui::is_missing(g.points[row]);
        bool y = !ui::is_missing(g.points[ui::points_per_column + row]);
        if (x != y) {
            shell::error_box("The data entered so far are incomplete:", "At least one X has no Y, or vice-versa.",
                      "Linear regression cannot be performed.");
            return false;
        }
        count += x;
    }
    if (count == 0) {
        shell::incomplete_message();
        return false;
    }
    g.count = static_cast<std::int16_t>(count);
    return true;
}

}  // namespace

int regression_entry() {
    return entry_walk(elements, sizeof elements / sizeof elements[0], regression_complete);
}

void regression_entry_show() {
    ui::key_bar(entry_key_hints, "Linear Regression Analysis");
    title_box(g.title, 0, ui::mode_display);
    names_box(0, ui::mode_display);
    ui::blank_area(12, 9, 21, 79);
    points_grid(ui::mode_display);
}

}  // namespace biostat
