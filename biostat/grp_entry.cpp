// The entry screen of several groups: title, number of groups, the variable's name, the group
// names and the grid of up to 1,000 values a group, with their checks.
#include <cstdio>
#include <cstring>

#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "store/grp_data.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::grp_data;

// The parts of the screen are edited and shown by pairs of small wrappers that turn the untyped
// pointer back into the data set and call one box function in edit or display mode, so both modes
// share one layout. The number of groups governs what follows it: the group names and the grid
// draw nothing while it is out of range, and edit_groups redraws both when it changes. The
// elements table puts the wrappers in order; groups_complete checks the finished data and
// groups_state records them for comparison.
grp_data& groups_of(void* data) { return *static_cast<grp_data*>(data); }
const grp_data& groups_of(const void* data) { return *static_cast<const grp_data*>(data); }

// The places of the elements (0-based): the label and field of the number of groups, the frames'
// top left corners, the grid's bottom row.
constexpr ui::cell groups_label{7, 2}, groups_at{7, 29};
constexpr ui::cell variable_at{9, 1}, names_at{7, 41}, grid_at{14, 8};
constexpr int grid_bottom = 22;

// This test also guards the arrays: group_names has five labels, so a higher upper limit needs
// more labels there.
bool groups_valid(std::int32_t n) { return n >= store::grp_groups_least && n <= store::grp_groups_most; }

// The number goes straight into the data set, before its range is checked. Leaving with Esc can
// therefore keep a number out of range, which is why the boxes that depend on it test it again.
platform::key groups_field(grp_data& set, int mode) {
    ui::put_at(groups_label, "Number of groups (3 to 5): ");
    return ui::field_integer(&set.groups, 1, groups_at, "int.hlp", mode);
}

platform::key variable_box(grp_data& set, int line, int mode) {
    char* values[] = {set.variable};
    const char* labels[] = {"Name of variable:"};
    return ui::field_text("Variable", variable_at, 1, store::name_width, values, labels, line, 0, mode);
}

platform::key group_names(grp_data& set, int line, int mode) {
    // Blanked before the range test, so that a number out of range leaves the area empty and a
    // drop from 5 groups to 3 leaves no old lines behind. The area ends at row 13, just above the
    // grid.
    ui::blank_area(names_at, {grid_at.row - 1, 78});
    if (!groups_valid(set.groups)) return platform::key_none;
    name_pointers names = pointers_of(set.group_names, set.groups);
    const char* labels[] = {"Group 1 name:", "Group 2 name:", "Group 3 name:", "Group 4 name:", "Group 5 name:"};
    return ui::field_text("Group names", names_at, set.groups, store::name_width, names.items, labels, line, 0, mode);
}

platform::key values_grid(grp_data& set, int mode) {
    if (!groups_valid(set.groups)) return platform::key_none;
    // The headings are made from the names at each call, so a changed name appears the next time
    // the grid is drawn.
    heading_copies headings;
    headings_of(headings, set.group_names, set.groups);
    return ui::grid_points(set.values, set.groups, store::grp_value_width, grid_at, grid_bottom, "Data points",
                           headings.items, "flo.hlp", mode, store::grp_values_most);
}

platform::key edit_title(void* data, int line) { return title_box(groups_of(data).title, line, ui::mode_edit); }

platform::key edit_groups(void* data, int) {
    grp_data& set = groups_of(data);
    std::int32_t before = set.groups;
    platform::key key;
    // Esc is tested first, so the field can be left without a valid number. Any other key with,
    // say, 7 entered brings the message and the field again; with 4 the loop ends.
    while ((key = groups_field(set, ui::mode_edit)) != platform::key_esc && !groups_valid(set.groups)) {
        ui::error_box("There must be 3 to 5 groups.", "    Retry: enter 3, 4 or 5.");
    }
    // Past the loop a key other than Esc means a valid number. The old one may have been out of
    // range, as when 0 becomes 3, and the names and grid are then drawn too.
    if (key != platform::key_esc && before != set.groups) {
        group_names(set, 0, ui::mode_display);
        // The full width is cleared because a grid of fewer groups would not cover the columns of
        // a wider one.
        ui::blank_area({grid_at.row, 0}, {grid_bottom, 79});
        values_grid(set, ui::mode_display);
    }
    return key;
}

platform::key edit_variable(void* data, int line) { return variable_box(groups_of(data), line, ui::mode_edit); }
platform::key edit_group_names(void* data, int line) { return group_names(groups_of(data), line, ui::mode_edit); }
platform::key edit_values(void* data, int) { return values_grid(groups_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(groups_of(data).title, 0, ui::mode_display); }
void show_groups(void* data) { groups_field(groups_of(data), ui::mode_display); }
void show_variable(void* data) { variable_box(groups_of(data), 0, ui::mode_display); }
void show_group_names(void* data) { group_names(groups_of(data), 0, ui::mode_display); }
void show_values(void* data) { values_grid(groups_of(data), ui::mode_display); }

int last_group_name(const void* data) {
    std::int32_t n = groups_of(data).groups;
    // The last line counted from 0: 4 groups give 3. Out of range it is 0, and group_names then
    // returns without opening a field.
    return groups_valid(n) ? n - 1 : 0;
}

// The third member gives an element's last line; only the group names need it here, as their
// number of lines follows the number of groups.
const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},       {edit_groups, show_groups, nullptr},
    {edit_variable, show_variable, nullptr}, {edit_group_names, show_group_names, last_group_name},
    {edit_values, show_values, nullptr},
};

bool groups_complete(void* data) {
    store::data_check check = store::grp_check(groups_of(data));
    // Only too few values gets its own message, because it has to name the group; other outcomes,
    // success among them, are left to check_passed.
    if (check.outcome != store::check_outcome::too_few_values) return ui::check_passed(check);
    char line[48];
    // The group is counted from 0 in the check, so study 2 reads "group 3". With one digit the
    // text takes 34 characters and its end mark, within the 48.
    std::snprintf(line, sizeof line, "  group %d has fewer than 2 values.", check.study + 1);
    ui::error_box("The data entered so far are incomplete:", line, "   The analysis cannot be performed.");
    return false;
}

// The state the walk compares to see whether the data were changed: every field but the values
// as they stand, then the digest of the values' 40,000 bytes, which do not fit the kit's state.
int groups_state(const void* data, unsigned char* out) {
    const grp_data& set = groups_of(data);
    ui::entry_state_writer state(out);
    // A field added to the data set must be put here as well, or a change to it alone goes
    // unnoticed.
    state.put(set.title, sizeof set.title);
    state.put(&set.groups, sizeof set.groups);
    state.put(set.variable, sizeof set.variable);
    state.put(set.group_names, sizeof set.group_names);
    state.put_digest(set.values, sizeof set.values);
    return state.size();
}

}  // namespace

const ui::entry_screen grp_entry{"Groups: ANOVA", entry_key_hints, elements, sizeof elements / sizeof elements[0],
                                 groups_complete, groups_state};

}  // namespace biostat
