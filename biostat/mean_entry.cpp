// The mean analysis entry screen: title, groups, hypothetical mean, names and the paired
// answer, data points, with their checks.
#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/frame.h"
#include "ui/grid.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::mean_data;

// The number of groups decides what this screen asks: with one group a hypothetical mean and one
// name, with two groups two names and whether the data are paired. Edit and show wrappers call the
// same box functions in different modes, and the elements table sets their order. Changing the
// number redraws the names and the grid, while the hypothetical mean is dealt with when its own
// turn comes. The paired answer is kept as text and, once accepted, also as the flag mean.paired.
// At the end mean_complete checks the data and then has them counted.
mean_data& mean_of(void* data) { return *static_cast<mean_data*>(data); }
const mean_data& mean_of(const void* data) { return *static_cast<const mean_data*>(data); }

// The place of the paired answer in the names box, counted from 0; it must match the order of
// values and labels in group_names.
constexpr int paired_line = 2;

bool groups_valid(std::int32_t n) { return n == 1 || n == 2; }
// Two groups take two name lines and the paired answer; any other number, even one out of range,
// gives one line.
int name_lines(const mean_data& mean) { return mean.groups == 2 ? 3 : 1; }

platform::key groups_field(mean_data& mean, int mode) {
    ui::put_at({7, 2}, "Number of groups: ");
    return ui::field_integer(&mean.groups, 1, {7, 27}, "int.hlp", mode);
}

platform::key hypothesis_field(mean_data& mean, int mode) {
    ui::put_at({8, 2}, "Hypothetical mean: ");
    return ui::field_real(&mean.hypothetical_mean, 5, {8, 21}, "flo.hlp", mode);
}

platform::key group_names(mean_data& mean, int line, int mode) {
    // Cleared before the range test, so lines of a former second group disappear. The area reaches
    // down to row 14 and so shares rows 12 to 14 with the grid from column 41 on.
    ui::blank_area({7, 41}, {14, 78});
    if (!groups_valid(mean.groups)) return platform::key_none;
    // All three places are filled whatever the number of groups; name_lines decides how many are
    // used, so with one group the last two are neither shown nor edited.
    char* values[] = {mean.group_names[0], mean.group_names[1], mean.paired_answer};
    const char* labels[] = {"Group 1 name:", "Group 2 name:", "Paired data (Y or N)?"};
    return ui::field_text("Group names", {7, 41}, name_lines(mean), store::name_width, values, labels, line, 0, mode);
}

platform::key points_grid(mean_data& mean, int mode) {
    if (!groups_valid(mean.groups)) return platform::key_none;
    heading_copies headings;
    headings_of(headings, mean.group_names, mean.groups);
    return ui::grid_points(mean.values, mean.groups, 8, {12, 8}, 22, "Data points", headings.items, "flo.hlp", mode);
}

platform::key edit_title(void* data, int line) { return title_box(mean_of(data).title, line, ui::mode_edit); }

platform::key edit_groups(void* data, int) {
    mean_data& mean = mean_of(data);
    std::int32_t before = mean.groups;
    platform::key key;
    // Esc leaves the field even with a number out of range, so the functions that depend on the
    // number check it for themselves.
    while ((key = groups_field(mean, ui::mode_edit)) != platform::key_esc && !groups_valid(mean.groups)) {
        ui::error_box("There must be one or two groups.", "      Retry: enter 1 or 2.");
    }
    // Nothing is redrawn unless a valid number was replaced by another: 1 to 2 redraws, while 0 to
    // 2 leaves the names and the grid to be drawn when their own turn comes.
    if (key != platform::key_esc && groups_valid(before) && before != mean.groups) {
        // The names must come before the grid, because their blanking overlaps the grid's top rows
        // and would wipe anything drawn there.
        group_names(mean, 0, ui::mode_display);
        ui::blank_area({12, 8}, {22, 78});
        points_grid(mean, ui::mode_display);
    }
    return key;
}

platform::key edit_hypothesis(void* data, int) {
    mean_data& mean = mean_of(data);
    // With two groups the question is skipped and its line erased, since it may still be on the
    // screen from when there was one group. The stored mean is kept, and column 35 stops short of
    // the names box.
    if (mean.groups != 1) {
        ui::blank_area({8, 1}, {8, 35});
        return platform::key_none;
    }
    return hypothesis_field(mean, ui::mode_edit);
}

// The paired answer counts by its first letter; it matters only with two groups.
bool paired_answer_read(mean_data& mean) {
    // Only the first character is looked at, so "Yes" sets 1 and "no" sets 0. An empty answer or
    // one with a leading blank is refused, and the flag keeps its former value.
    switch (mean.paired_answer[0]) {
    case 'Y':
    case 'y': mean.paired = 1; return true;
    case 'N':
    case 'n': mean.paired = 0; return true;
    default: return false;
    }
}

platform::key edit_group_names(void* data, int line) {
    mean_data& mean = mean_of(data);
    for (;;) {
        platform::key key = group_names(mean, line, ui::mode_edit);
        // Esc comes first, so leaving this way does not update the flag even if the text was
        // changed. With one group the answer is not read at all.
        if (key == platform::key_esc || mean.groups != 2 || paired_answer_read(mean)) return key;
        ui::error_box("Please enter 'Yes' if the data", "are paired, and 'No' otherwise.");
        // The retry starts on the refused answer instead of the first name.
        line = paired_line;
    }
}

platform::key edit_points(void* data, int) { return points_grid(mean_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(mean_of(data).title, 0, ui::mode_display); }
void show_groups(void* data) { groups_field(mean_of(data), ui::mode_display); }
void show_hypothesis(void* data) {
    if (mean_of(data).groups == 1) hypothesis_field(mean_of(data), ui::mode_display);
}
void show_group_names(void* data) { group_names(mean_of(data), 0, ui::mode_display); }
void show_points(void* data) { points_grid(mean_of(data), ui::mode_display); }

// Counted from 0: with two groups this is 2, the paired answer; with one group it is 0.
int last_group_name(const void* data) { return name_lines(mean_of(data)) - 1; }

const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},           {edit_groups, show_groups, nullptr},
    {edit_hypothesis, show_hypothesis, nullptr}, {edit_group_names, show_group_names, last_group_name},
    {edit_points, show_points, nullptr},
};

bool mean_complete(void* data) {
    mean_data& mean = mean_of(data);
    if (!ui::check_passed(store::mean_check(mean))) return false;
    // The count is made only for data that passed the check, and it must precede the return, as
    // the analysis follows a true result.
    store::mean_count(mean);
    return true;
}

}  // namespace

const ui::entry_screen mean_entry{"Mean Analysis", entry_key_hints,
                                  elements,        sizeof elements / sizeof elements[0],
                                  mean_complete,   ui::entry_state_of<store::mean_data>};

}  // namespace biostat
