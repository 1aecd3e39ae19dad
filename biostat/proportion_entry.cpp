// The proportion analysis entry screen: title, groups, hypothetical proportion, names, counts.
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

shell::proportion_data& p = proportion_set;

const char* const group_labels[] = {"Group 1:", "Group 2:", "Group 3:", "Group 4:", "Group 5:"};
const char* const count_labels[] = {"With event", "Without   "};

bool groups_valid(std::int32_t n) { return n >= 1 && n <= 5; }
bool proportion_valid(double value) { return value >= 0.0 && value <= 1.0; }

int groups_field(int mode) {
    label_at(7, 2, "Number of groups: ");
    return ui::field_integer(&p.groups, 1, 8, 28, "int.hlp", mode);
}

int hypothesis_field(int mode) {
    label_at(8, 2, "Hypothetical proportion: ");
    return ui::field_real(&p.hypothetical_proportion, 5, 9, 28, "flo.hlp", mode);
}

int names_box(int line, int mode) {
    char* values[] = {p.event_name, p.group_variable};
    const char* labels[] = {"Name of event:", "Name of group:"};
    return ui::field_text("Names", 11, 3, 2, 10, values, labels, line, 0, mode);
}

int group_names(int line, int mode) {
    ui::blank_area(8, 42, 15, 65);
    if (!groups_valid(p.groups)) return mode == ui::mode_edit ? element_passed : 0;
    name_pointers names = pointers_of(p.group_names, p.groups);
    return ui::field_text("Group names", 8, 42, p.groups, 10, names.items, group_labels, line, 0, mode);
}

int counts_grid(int mode) {
    ui::blank_area(16, 3, 21, 79);
    if (!groups_valid(p.groups)) return mode == ui::mode_edit ? element_passed : 0;
    heading_copies headings;
    headings_of(headings, p.group_names, p.groups);
    return ui::grid_counts(p.counts, p.groups, 2, 5, 16, 3, "Table", headings.items, count_labels, "int.hlp",
                           mode);
}

int edit_title(int line) { return title_box(p.title, line, ui::mode_edit); }

int edit_groups(int) {
    std::int32_t before = p.groups;
    int key;
    while ((key = groups_field(ui::mode_edit)) != platform::key_esc && !groups_valid(p.groups)) {
        shell::error_box("The number of groups must be", "   between 1 and 5. Retry.");
    }
    if (key != platform::key_esc && groups_valid(before) && before != p.groups) {
        group_names(0, ui::mode_display);
        counts_grid(ui::mode_display);
    }
    return key;
}

// Only one group is compared with a hypothetical proportion; with more the line goes.
int edit_hypothesis(int) {
    if (p.groups != 1) {
        ui::blank_area(9, 2, 9, 36);
        return element_passed;
    }
    int key;
    while ((key = hypothesis_field(ui::mode_edit)) != platform::key_esc &&
           !proportion_valid(p.hypothetical_proportion)) {
        shell::error_box("The hypothetical proportion must be", "   between 0.0 and 1.0. Retry.");
    }
    return key;
}

int edit_names(int line) { return names_box(line, ui::mode_edit); }
int edit_group_names(int line) { return group_names(line, ui::mode_edit); }
int edit_counts(int) { return counts_grid(ui::mode_edit); }

int last_name() { return 1; }
int last_group_name() { return p.groups - 1; }

const entry_element elements[] = {
    {edit_title, nullptr},
    {edit_groups, nullptr},
    {edit_hypothesis, nullptr},
    {edit_names, last_name},
    {edit_group_names, last_group_name},
    {edit_counts, nullptr},
};

bool proportion_complete() {
    if (!groups_valid(p.groups)) {
        shell::incomplete_message();
        return false;
    }
    return counts_check(p.counts, p.groups, 2) == 0;
}

}  // namespace

int proportion_entry() {
    return entry_walk(elements, sizeof elements / sizeof elements[0], proportion_complete);
}

void proportion_entry_show() {
    ui::key_bar(entry_key_hints, "Proportion Analysis");
    title_box(p.title, 0, ui::mode_display);
    groups_field(ui::mode_display);
    if (p.groups == 1) hypothesis_field(ui::mode_display);
    names_box(0, ui::mode_display);
    group_names(0, ui::mode_display);
    counts_grid(ui::mode_display);
}

}  // namespace biostat
