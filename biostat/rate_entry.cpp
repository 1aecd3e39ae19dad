// The incidence-rate entry screen: title, groups, the multiplier of the rates, the unit of time,
// the group names, and each group's events and person-time in a table, with their checks.
#include <cstdint>
#include <cstdio>

#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "stats/rates.h"
#include "store/rate_data.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::rate_data;

// Edits one incidence-rate data set in place, with one drawing routine per part of the screen
// serving both editing and display. The number of groups sizes the name box and the value table,
// and the group names head that table, so a change in either draws the table again. The number of
// groups and the multiplier are tested as they are entered, and rate_complete checks the data set
// as a whole. The assertion keeps the layout that lets the cells go to the grid without
// conversion.
static_assert(store::rate_cells_per_group == ui::reals_per_column, "a group is a column of grid_reals");

rate_data& rate_of(void* data) { return *static_cast<rate_data*>(data); }
const rate_data& rate_of(const void* data) { return *static_cast<const rate_data*>(data); }

// These five labels and the limit named in the message of edit_groups go with
// store::rate_groups_most; a higher limit needs both extended.
const char* const group_labels[] = {"Group 1:", "Group 2:", "Group 3:", "Group 4:", "Group 5:"};
const char* const value_labels[] = {"Events", "Person-time"};

bool groups_valid(std::int32_t n) { return n >= 1 && n <= store::rate_groups_most; }

platform::key groups_field(rate_data& rate, int mode) {
    ui::put_at({7, 2}, "Number of groups: ");
    return ui::field_integer(&rate.groups, 1, {7, 27}, "int.hlp", mode);
}

// Six digits are enough for 100000, the largest multiplier the messages name.
platform::key multiplier_field(rate_data& rate, int mode) {
    ui::put_at({8, 2}, "Rates per: ");
    return ui::field_integer(&rate.multiplier, 6, {8, 27}, "int.hlp", mode);
}

// The text box takes arrays of values and labels, so the single unit is passed as arrays of one.
platform::key unit_box(rate_data& rate, int line, int mode) {
    char* values[] = {rate.time_unit};
    const char* labels[] = {"Unit of time:"};
    return ui::field_text("Time", {10, 2}, 1, store::name_width, values, labels, line, 0, mode);
}

// The area is cleared even when the number of groups is invalid, so names of groups that no longer
// count do not stay on the screen.
platform::key group_names(rate_data& rate, int line, int mode) {
    ui::blank_area({7, 41}, {14, 64});
    if (!groups_valid(rate.groups)) return platform::key_none;
    name_pointers names = pointers_of(rate.group_names, rate.groups);
    return ui::field_text("Group names", {7, 41}, rate.groups, store::name_width, names.items, group_labels, line, 0,
                          mode);
}

// Each group is a column of two values: 3 groups make a table of three columns and two rows, six
// cells in all. An invalid number of groups leaves the area blank and returns key_none.
platform::key values_grid(rate_data& rate, int mode) {
    ui::blank_area({15, 2}, {20, 78});
    if (!groups_valid(rate.groups)) return platform::key_none;
    heading_copies headings;
    headings_of(headings, rate.group_names, rate.groups);
    return ui::grid_reals(rate.cells, rate.groups, 2, store::rate_value_width, {15, 2}, "Events and person-time",
                          headings.items, value_labels, "flo.hlp", mode);
}

platform::key edit_title(void* data, int line) { return title_box(rate_of(data).title, line, ui::mode_edit); }

platform::key edit_groups(void* data, int) {
    rate_data& rate = rate_of(data);
    std::int32_t before = rate.groups;
    platform::key key;
    // The field is offered again until the number is in range or Esc is pressed; Esc ends the loop
    // whatever the number is.
    while ((key = groups_field(rate, ui::mode_edit)) != platform::key_esc && !groups_valid(rate.groups)) {
        ui::error_box("The number of groups must be", "   between 1 and 5. Retry.");
    }
    // The old number must have been valid and different: 2 to 4 draws both parts again with four
    // groups, 4 to 4 draws nothing.
    if (key != platform::key_esc && groups_valid(before) && before != rate.groups) {
        group_names(rate, 0, ui::mode_display);
        values_grid(rate, ui::mode_display);
    }
    return key;
}

platform::key edit_multiplier(void* data, int) {
    rate_data& rate = rate_of(data);
    platform::key key;
    // The test is for listed values, not a range: going by the message, 1000 is accepted, while 10
    // and 500 are asked for again.
    while ((key = multiplier_field(rate, ui::mode_edit)) != platform::key_esc &&
           !stats::allowed_rate_multiplier(rate.multiplier)) {
        ui::error_box("The rates must be per 1, 100, 1000,", "    10000 or 100000. Retry.");
    }
    return key;
}

platform::key edit_unit(void* data, int line) { return unit_box(rate_of(data), line, ui::mode_edit); }

// The names head the table's columns: the table is drawn again with them.
platform::key edit_group_names(void* data, int line) {
    platform::key key = group_names(rate_of(data), line, ui::mode_edit);
    // key_none means that no box was edited because the number of groups is invalid, and Esc
    // leaves the table as drawn; any other key brings the new names into the headings.
    if (key != platform::key_esc && key != platform::key_none) values_grid(rate_of(data), ui::mode_display);
    return key;
}

platform::key edit_values(void* data, int) { return values_grid(rate_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(rate_of(data).title, 0, ui::mode_display); }
void show_groups(void* data) { groups_field(rate_of(data), ui::mode_display); }
void show_multiplier(void* data) { multiplier_field(rate_of(data), ui::mode_display); }
void show_unit(void* data) { unit_box(rate_of(data), 0, ui::mode_display); }
void show_group_names(void* data) { group_names(rate_of(data), 0, ui::mode_display); }
void show_values(void* data) { values_grid(rate_of(data), ui::mode_display); }

int last_group_name(const void* data) { return rate_of(data).groups - 1; }

const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_groups, show_groups, nullptr},
    {edit_multiplier, show_multiplier, nullptr},
    {edit_unit, show_unit, nullptr},
    {edit_group_names, show_group_names, last_group_name},
    {edit_values, show_values, nullptr},
};

bool rate_complete(void* data) {
    store::data_check check = store::rate_check(rate_of(data));
    // The longest text here, with a group number of one digit, takes 37 characters and the
    // terminator; snprintf would cut a longer one short rather than write past the end.
    char line[48];
    switch (check.outcome) {
    case store::check_outcome::events_not_whole:
        // The check reports the group counted from 0 in study, so 0 is shown as group 1.
        std::snprintf(line, sizeof line, "The events of group %d must be a whole", check.study + 1);
        ui::error_box(line, "    number from 0 to 9999999.");
        return false;
    // Person-time is the divisor of a rate, so zero cannot be let through.
    case store::check_outcome::person_time_not_positive:
        std::snprintf(line, sizeof line, "The person-time of group %d", check.study + 1);
        ui::error_box(line, "    must be above 0.");
        return false;
    // edit_multiplier refuses such a value too, but not when it is left with Esc, so the
    // multiplier is tested again here.
    case store::check_outcome::multiplier_not_allowed:
        ui::error_box("The rates must be per 1, 100, 1000,", "    10000 or 100000.");
        return false;
    // Every other outcome, a passed check included, is left to ui::check_passed, whose answer is
    // returned.
    default: return ui::check_passed(check);
    }
}

}  // namespace

const ui::entry_screen rate_entry{"Incidence rates", entry_key_hints,
                                  elements,          sizeof elements / sizeof elements[0],
                                  rate_complete,     ui::entry_state_of<store::rate_data>};

}  // namespace biostat
