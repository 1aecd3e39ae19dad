// The linear regression entry screen: title, the names of X and Y, the data points.
#include <cstring>

#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::regression_data;

// Edits one linear regression data set in place: its title, the names of the two variables and the
// grid of points. The names serve twice, as fields of their own box and, copied afresh at each
// drawing, as the headings of the grid. On completion the data set is checked first and its points
// are counted only if the check passes.
regression_data& regression_of(void* data) { return *static_cast<regression_data*>(data); }

platform::key names_box(regression_data& regression, int line, int mode) {
    char* values[] = {regression.x_name, regression.y_name};
    const char* labels[] = {"Independent variable (X):", "Dependent   variable (Y):"};
    return ui::field_text("Variable names", {7, 8}, 2, store::name_width, values, labels, line, 0, mode);
}

platform::key points_grid(regression_data& regression, int mode) {
    // X and Y have their names in separate members, while headings_of takes one array of names, so
    // they are gathered here. The extra byte is for the terminator, and each copy takes the full
    // name_width + 1 bytes whatever the length of the name.
    char names[2][store::name_width + 1];
    std::memcpy(names[0], regression.x_name, store::name_width + 1);
    std::memcpy(names[1], regression.y_name, store::name_width + 1);
    heading_copies headings;
    headings_of(headings, names, 2);
    // Two columns of width 8 start at row 11; the 22 is the bottom row of the grid, not a number
    // of rows.
    return ui::grid_points(regression.points, 2, 8, {11, 8}, 22, "Data points", headings.items, "flo.hlp", mode);
}

platform::key edit_title(void* data, int line) { return title_box(regression_of(data).title, line, ui::mode_edit); }
platform::key edit_names(void* data, int line) { return names_box(regression_of(data), line, ui::mode_edit); }
platform::key edit_points(void* data, int) { return points_grid(regression_of(data), ui::mode_edit); }
int last_name(const void*) { return 1; }

void show_title(void* data) { title_box(regression_of(data).title, 0, ui::mode_display); }
void show_names(void* data) { names_box(regression_of(data), 0, ui::mode_display); }
void show_points(void* data) {
    ui::blank_area({11, 8}, {20, 78});
    points_grid(regression_of(data), ui::mode_display);
}

const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_names, show_names, last_name},
    {edit_points, show_points, nullptr},
};

bool regression_complete(void* data) {
    regression_data& regression = regression_of(data);
    // The order matters: a failed check returns before regression_count is reached, so the count
    // is taken only from points that have passed.
    if (!ui::check_passed(store::regression_check(regression))) return false;
    store::regression_count(regression);
    return true;
}

}  // namespace

// ui::entry_state_of supplies the state of the data set used for the question on Esc.
const ui::entry_screen regression_entry{
    "Linear Regression Analysis",         entry_key_hints,     elements,
    sizeof elements / sizeof elements[0], regression_complete, ui::entry_state_of<store::regression_data>};

}  // namespace biostat
