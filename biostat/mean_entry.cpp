// The mean analysis entry screen: title, groups, hypothetical mean, names and the paired
// answer, data points, with their checks.
#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "biostat/entry_parts.h"
#include "biostat/entry_walk.h"
#include "platform/key_codes.h"
#include "shell/entry_messages.h"
#include "ui/field.h"
#include "ui/grid.h"
#include "ui/key_bar.h"
#include "ui/screen.h"

namespace biostat {
namespace {

shell::mean_data& m = mean_set;

constexpr int paired_line = 2;

bool groups_valid(std::int32_t n) { return n == 1 || n == 2; }
int name_lines() { return m.groups == 2 ? 3 : 1; }

int groups_field(int mode) {
    label_at(7, 2, "Number of groups: ");
    return ui::field_integer(&m.groups, 1, 8, 28, "int.hlp", mode);
}

int hypothesis_field(int mode) {
    label_at(8, 2, "Hypothetical mean: ");
    return ui::field_real(&m.hypothetical_mean, 5, 9, 22, "flo.hlp", mode);
}

int group_names(int line, int mode) {
    ui::blank_area(8, 42, 15, 79);
    if (!groups_valid(m.groups)) return mode == ui::mode_edit ? element_passed : 0;
    char* values[] = {m.group_names[0], m.group_names[1], m.paired_answer};
    const char* labels[] = {"Group 1 name:", "Group 2 name:", "Paired data (Y or N)?"};
    return ui::field_text("Group names", 8, 42, name_lines(), 10, values, labels, line, 0, mode);
}

int points_grid(int mode) {
    if (!groups_valid(m.groups)) return mode == ui::mode_edit ? element_passed : 0;
    heading_copies headings;
    headings_of(headings, m.group_names, m.groups);
    return ui::grid_points(m.values, m.groups, 8, 13, 9, 23, "Data points", headings.items, "flo.hlp", mode);
}

int edit_title(int line) { return title_box(m.title, line, ui::mode_edit); }

int edit_groups(int) {
    std::int32_t before = m.groups;
    int key;
    while ((key = groups_field(ui::mode_edit)) != platform::key_esc && !groups_valid(m.groups)) {
        shell::error_box("There must be one or two groups.", "      Retry: enter 1 or 2.");
    }
    if (key != platform::key_esc && groups_valid(before) && before != m.groups) {
        group_names(0, ui::mode_display);
        ui::blank_area(13, 9, 23, 79);
        points_grid(ui::mode_display);
    }
    return key;
}

int edit_hypothesis(int) {
    if (m.groups != 1) {
        ui::blank_area(9, 2, 9, 36);
        return element_passed;
    }
    return hypothesis_field(ui::mode_edit);
}

// The paired answer counts by its first letter; it matters only with two groups.
bool paired_answer_read() {
    switch (m.paired_answer[0]) {
    case 'Y': case 'y': m.paired = 1; return true;
    case 'N': case 'n': m.paired = 0; return true;
    default: return false;
    }
}

int edit_group_names(int line) {
    for (;;) {
        int key = group_names(line, ui::mode_edit);
        if (key == platform::key_esc || m.groups != 2 || paired_answer_read()) return key;
        shell::error_box("Please enter 'Yes' if the data", "are paired, and 'No' otherwise.");
        line = paired_line;
    }
}

int edit_points(int) { return points_grid(ui::mode_edit); }

int last_group_name() { return name_lines() - 1; }

const entry_element elements[] = {
    {edit_title, nullptr},
    {edit_groups, nullptr},
    {edit_hypothesis, nullptr},
    {edit_group_names, last_group_name},
    {edit_points, nullptr},
};

bool present(int group, int row) { return !ui::is_missing(m.values[ui::points_per_column * group + row]); }

bool mean_complete() {
    if (!groups_valid(m.groups)) {
        shell::incomplete_message();
        return false;
    }
    bool two = m.groups == 2;
    // A hypothetical mean left empty would be tested as the missing value itself.
    if (!two && ui::is_missing(m.hypothetical_mean)) {
        shell::incomplete_message();
        return false;
    }
    int count1 = 0, count2 = 0;
    for (int row = 0; row < ui::points_per_column; ++row) {
        bool first = present(0, row), second = two && present(1, row);
        if (two && m.paired == 1 && first != second) {
            shell::error_box("The data entered so far are incomplete:", " some pairs have only one observation.",
                      "  A paired t-test cannot be computed.");
            return false;
        }
        count1 += first;
        count2 += second;
    }
    m.count1 = static_cast<std::int16_t>(count1);
    m.count2 = static_cast<std::int16_t>(count2);
    if (count1 < 1 || (two && count2 < 1)) {
        shell::incomplete_message();
        return false;
    }
    return true;
}

}  // namespace

int mean_entry() { return entry_walk(elements, sizeof elements / sizeof elements[0], mean_complete); }

void mean_entry_show() {
    ui::key_bar(entry_key_hints, "Mean Analysis");
    title_box(m.title, 0, ui::mode_display);
    groups_field(ui::mode_display);
    if (m.groups == 1) hypothesis_field(ui::mode_display);
    group_names(0, ui::mode_display);
    points_grid(ui::mode_display);
}

}  // namespace biostat
