// The proportion analysis entry screen: title, groups, hypothetical proportion, names, counts.
#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::proportion_data;

// Edits one proportion data set in place through a table of screen elements, each with an edit and
// a show function that call the same drawing routine in a different mode. The untyped pointer each
// function gets is cast back to the data set, so the fields work on its own members. The number of
// groups governs the rest: it sizes the name box and the count table and decides whether a
// hypothetical proportion is asked for. When it changes, the parts that depend on it are drawn
// again.
proportion_data& proportion_of(void* data) { return *static_cast<proportion_data*>(data); }
const proportion_data& proportion_of(const void* data) { return *static_cast<const proportion_data*>(data); }

// One label is used per group, so these five go with the upper limit in groups_valid; raising that
// limit needs more labels here.
const char* const group_labels[] = {"Group 1:", "Group 2:", "Group 3:", "Group 4:", "Group 5:"};
const char* const count_labels[] = {"With event", "Without   "};

bool groups_valid(std::int32_t n) { return n >= 1 && n <= 5; }
// Both ends are allowed, so 0.0 and 1.0 pass; a NaN fails the comparisons and is refused.
bool proportion_valid(double value) { return value >= 0.0 && value <= 1.0; }

platform::key groups_field(proportion_data& proportion, int mode) {
    ui::put_at({7, 2}, "Number of groups: ");
    return ui::field_integer(&proportion.groups, 1, {7, 27}, "int.hlp", mode);
}

platform::key hypothesis_field(proportion_data& proportion, int mode) {
    ui::put_at({8, 2}, "Hypothetical proportion: ");
    return ui::field_real(&proportion.hypothetical_proportion, 5, {8, 27}, "flo.hlp", mode);
}

// The pointers lead into the data set, so the names are edited where they are stored. The arrays
// themselves last only for this call.
platform::key names_box(proportion_data& proportion, int line, int mode) {
    char* values[] = {proportion.event_name, proportion.group_variable};
    const char* labels[] = {"Name of event:", "Name of group:"};
    return ui::field_text("Names", {10, 2}, 2, store::name_width, values, labels, line, 0, mode);
}

// Blanking comes before the test of the number: going from 5 groups to 2 leaves no old lines
// behind, and a number out of range leaves the area empty and returns key_none before any label or
// name is used.
platform::key group_names(proportion_data& proportion, int line, int mode) {
    ui::blank_area({7, 41}, {14, 64});
    if (!groups_valid(proportion.groups)) return platform::key_none;
    name_pointers names = pointers_of(proportion.group_names, proportion.groups);
    return ui::field_text("Group names", {7, 41}, proportion.groups, store::name_width, names.items, group_labels, line,
                          0, mode);
}

platform::key counts_grid(proportion_data& proportion, int mode) {
    ui::blank_area({15, 2}, {20, 78});
    if (!groups_valid(proportion.groups)) return platform::key_none;
    // The table is given copies of the group names as its headings, so what it does to a heading
    // stays out of the data set.
    heading_copies headings;
    headings_of(headings, proportion.group_names, proportion.groups);
    return ui::grid_counts(proportion.counts, proportion.groups, 2, store::count_digits, {15, 2}, "Table",
                           headings.items, count_labels, "int.hlp", mode);
}

platform::key edit_title(void* data, int line) { return title_box(proportion_of(data).title, line, ui::mode_edit); }

platform::key edit_groups(void* data, int) {
    proportion_data& proportion = proportion_of(data);
    std::int32_t before = proportion.groups;
    platform::key key;
    // Esc is tested first, so it leaves the field even with a number out of range, while 7 with
    // another key brings the message and the field again. Since Esc skips the range test, the
    // drawing routines test the number themselves.
    while ((key = groups_field(proportion, ui::mode_edit)) != platform::key_esc && !groups_valid(proportion.groups)) {
        ui::error_box("The number of groups must be", "   between 1 and 5. Retry.");
    }
    // A change from 3 to 2 draws the names and the table again for two groups; the same number, or
    // a start from an invalid one such as 0, draws nothing here. The hypothetical proportion is
    // left to edit_hypothesis.
    if (key != platform::key_esc && groups_valid(before) && before != proportion.groups) {
        group_names(proportion, 0, ui::mode_display);
        counts_grid(proportion, ui::mode_display);
    }
    return key;
}

// Only one group is compared with a hypothetical proportion; with more the line goes.
platform::key edit_hypothesis(void* data, int) {
    proportion_data& proportion = proportion_of(data);
    // The stored proportion is kept, only its line is blanked, so it shows again if the number
    // returns to 1. The blanking ends at column 35, short of the group names at column 41.
    if (proportion.groups != 1) {
        ui::blank_area({8, 1}, {8, 35});
        return platform::key_none;
    }
    platform::key key;
    while ((key = hypothesis_field(proportion, ui::mode_edit)) != platform::key_esc &&
           !proportion_valid(proportion.hypothetical_proportion)) {
        ui::error_box("The hypothetical proportion must be", "   between 0.0 and 1.0. Retry.");
    }
    return key;
}

platform::key edit_names(void* data, int line) { return names_box(proportion_of(data), line, ui::mode_edit); }
platform::key edit_group_names(void* data, int line) { return group_names(proportion_of(data), line, ui::mode_edit); }
platform::key edit_counts(void* data, int) { return counts_grid(proportion_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(proportion_of(data).title, 0, ui::mode_display); }
void show_groups(void* data) { groups_field(proportion_of(data), ui::mode_display); }
void show_hypothesis(void* data) {
    if (proportion_of(data).groups == 1) hypothesis_field(proportion_of(data), ui::mode_display);
}
void show_names(void* data) { names_box(proportion_of(data), 0, ui::mode_display); }
void show_group_names(void* data) { group_names(proportion_of(data), 0, ui::mode_display); }
void show_counts(void* data) { counts_grid(proportion_of(data), ui::mode_display); }

// The last line is counted from 0, so the two lines of names_box give 1.
int last_name(const void*) { return 1; }
int last_group_name(const void* data) { return proportion_of(data).groups - 1; }

// The number of groups stands ahead of the hypothesis, the group names and the counts, which all
// read it.
const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_groups, show_groups, nullptr},
    {edit_hypothesis, show_hypothesis, nullptr},
    {edit_names, show_names, last_name},
    {edit_group_names, show_group_names, last_group_name},
    {edit_counts, show_counts, nullptr},
};

bool proportion_complete(void* data) { return ui::check_passed(store::proportion_check(proportion_of(data))); }

}  // namespace

// The number of elements is taken from the array, so a new row needs no change here.
const ui::entry_screen proportion_entry{"Proportion Analysis",
                                        entry_key_hints,
                                        elements,
                                        sizeof elements / sizeof elements[0],
                                        proportion_complete,
                                        ui::entry_state_of<store::proportion_data>};

}  // namespace biostat
