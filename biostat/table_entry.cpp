// The table analysis entry screen: title, table size, names and counts, with their checks.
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

shell::table_data& t = table_set;

const char* const row_labels[] = {"Row 1:", "Row 2:", "Row 3:", "Row 4:", "Row 5:"};
const char* const column_labels[] = {"Column 1:", "Column 2:", "Column 3:", "Column 4:", "Column 5:"};

bool size_valid(std::int32_t n) { return n >= 2 && n <= 5; }
bool table_sized() { return size_valid(t.rows) && size_valid(t.columns); }

int rows_field(int mode) {
    label_at(7, 2, "Number of rows: ");
    return ui::field_integer(&t.rows, 1, 8, 25, "int.hlp", mode);
}

int columns_field(int mode) {
    label_at(8, 2, "Number of columns: ");
    return ui::field_integer(&t.columns, 1, 9, 25, "int.hlp", mode);
}

int variable_names(int line, int mode) {
    char* values[] = {t.row_variable, t.column_variable};
    const char* labels[] = {"Row variable:", "Column variable:"};
    return ui::field_text("Variable names", 11, 3, 2, 10, values, labels, line, 0, mode);
}

int row_names(int line, int mode) {
    ui::blank_area(8, 35, 15, 55);
    if (!size_valid(t.rows)) return mode == ui::mode_edit ? element_passed : 0;
    name_pointers names = pointers_of(t.row_names, t.rows);
    return ui::field_text("Row names", 8, 35, t.rows, 10, names.items, row_labels, line, 0, mode);
}

int column_names(int line, int mode) {
    ui::blank_area(8, 56, 15, 79);
    if (!size_valid(t.columns)) return mode == ui::mode_edit ? element_passed : 0;
    name_pointers names = pointers_of(t.column_names, t.columns);
    return ui::field_text("Column names", 8, 56, t.columns, 10, names.items, column_labels, line, 0, mode);
}

// The blanked area reaches the bottom of a five-row grid (row 23), so a smaller table leaves
// nothing of a larger one behind.
int counts_grid(int mode) {
    ui::blank_area(16, 3, 23, 79);
    if (!table_sized()) return mode == ui::mode_edit ? element_passed : 0;
    heading_copies headings;
    headings_of(headings, t.column_names, t.columns);
    const char* labels[5];
    for (int r = 0; r < t.rows; ++r) labels[r] = t.row_names[r];
    return ui::grid_counts(t.counts, t.columns, t.rows, 5, 16, 3, "Table", headings.items, labels, "int.hlp",
                           mode);
}

// A size field edited until it holds 2 to 5 (Esc leaves as it is); a new valid size redraws
// the names box and the grid that depend on it.
int size_edit(int (*field)(int), std::int32_t& size, const char* line1, const char* line2,
              int (*names)(int, int)) {
    std::int32_t before = size;
    int key;
    while ((key = field(ui::mode_edit)) != platform::key_esc && !size_valid(size)) shell::error_box(line1, line2);
    if (key != platform::key_esc && size_valid(before) && before != size) {
        names(0, ui::mode_display);
        counts_grid(ui::mode_display);
    }
    return key;
}

int edit_title(int line) { return title_box(t.title, line, ui::mode_edit); }
int edit_rows(int) {
    return size_edit(rows_field, t.rows, "The number of rows must be", "  between 2 and 5. Retry.", row_names);
}
int edit_columns(int) {
    return size_edit(columns_field, t.columns, "The number of columns must be", "   between 2 and 5. Retry.",
                     column_names);
}
int edit_variable_names(int line) { return variable_names(line, ui::mode_edit); }
int edit_row_names(int line) { return row_names(line, ui::mode_edit); }
int edit_column_names(int line) { return column_names(line, ui::mode_edit); }
int edit_counts(int) { return counts_grid(ui::mode_edit); }

int last_variable_name() { return 1; }
int last_row_name() { return t.rows - 1; }
int last_column_name() { return t.columns - 1; }

const entry_element elements[] = {
    {edit_title, nullptr},
    {edit_rows, nullptr},
    {edit_columns, nullptr},
    {edit_variable_names, last_variable_name},
    {edit_row_names, last_row_name},
    {edit_column_names, last_column_name},
    {edit_counts, nullptr},
};

bool table_complete() {
    if (!table_sized()) {
        shell::incomplete_message();
        return false;
    }
    return counts_check(t.counts, t.columns, t.rows) == 0;
}

}  // namespace

int table_entry() { return entry_walk(elements, sizeof elements / sizeof elements[0], table_complete); }

void table_entry_show() {
    ui::key_bar(entry_key_hints, "Table Analysis");
    title_box(t.title, 0, ui::mode_display);
    rows_field(ui::mode_display);
    columns_field(ui::mode_display);
    variable_names(0, ui::mode_display);
    row_names(0, ui::mode_display);
    column_names(0, ui::mode_display);
    counts_grid(ui::mode_display);
}

}  // namespace biostat
