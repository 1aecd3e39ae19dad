// The table analysis entry screen: title, table size, names and counts, with their checks.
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

using store::table_data;

// The entry screen passes its data as a bare void pointer and the cast is unchecked, so data must
// point to a store::table_data.
table_data& table_of(void* data) { return *static_cast<table_data*>(data); }
const table_data& table_of(const void* data) { return *static_cast<const table_data*>(data); }

// One label for each line of the largest table: size_valid stops at 5, so a names box needs no
// label past the fifth.
const char* const row_labels[] = {"Row 1:", "Row 2:", "Row 3:", "Row 4:", "Row 5:"};
const char* const column_labels[] = {"Column 1:", "Column 2:", "Column 3:", "Column 4:", "Column 5:"};

// The guard in front of all drawing that depends on a size: labels and headings are held in arrays
// of five, so 6 would run past them, while 0 or 1 gives no table to analyse.
bool size_valid(std::int32_t n) { return n >= 2 && n <= 5; }
bool table_sized(const table_data& table) { return size_valid(table.rows) && size_valid(table.columns); }

// Serves display and editing alike, by mode. The field works directly on table.rows, so while it
// is edited the table can hold a size out of range; size_edit does that check.
platform::key rows_field(table_data& table, int mode) {
    ui::put_at({7, 2}, "Number of rows: ");
    return ui::field_integer(&table.rows, 1, {7, 24}, "int.hlp", mode);
}

platform::key columns_field(table_data& table, int mode) {
    ui::put_at({8, 2}, "Number of columns: ");
    return ui::field_integer(&table.columns, 1, {8, 24}, "int.hlp", mode);
}

// The values are pointers into the table itself, so what is typed needs no copying back.
platform::key variable_names(table_data& table, int line, int mode) {
    char* values[] = {table.row_variable, table.column_variable};
    const char* labels[] = {"Row variable:", "Column variable:"};
    return ui::field_text("Variable names", {10, 2}, 2, store::name_width, values, labels, line, 0, mode);
}

platform::key row_names(table_data& table, int line, int mode) {
    // Blanked before the size is looked at: going from 5 rows to 3 removes the two extra lines,
    // and an invalid size leaves the box empty.
    ui::blank_area({7, 34}, {14, 54});
    if (!size_valid(table.rows)) return platform::key_none;
    name_pointers names = pointers_of(table.row_names, table.rows);
    return ui::field_text("Row names", {7, 34}, table.rows, store::name_width, names.items, row_labels, line, 0, mode);
}

platform::key column_names(table_data& table, int line, int mode) {
    // The same order as in row_names, for the box to its right; only the number of columns matters
    // here.
    ui::blank_area({7, 55}, {14, 78});
    if (!size_valid(table.columns)) return platform::key_none;
    name_pointers names = pointers_of(table.column_names, table.columns);
    return ui::field_text("Column names", {7, 55}, table.columns, store::name_width, names.items, column_labels, line,
                          0, mode);
}

// The blanked area reaches the bottom of a five-row grid (row 23), so a smaller table leaves
// nothing of a larger one behind.
platform::key counts_grid(table_data& table, int mode) {
    ui::blank_area({15, 2}, {22, 78});
    // The grid needs both sizes, whereas each names box needs just its own.
    if (!table_sized(table)) return platform::key_none;
    heading_copies headings;
    headings_of(headings, table.column_names, table.columns);
    const char* labels[5];
    // The labels point at the names in the table and just the first table.rows of them are set;
    // the grid call is given that same number of rows.
    for (int r = 0; r < table.rows; ++r) labels[r] = table.row_names[r];
    // Columns come before rows in this call. Both are plain integers, so swapping them would
    // compile and misshape every table that is not square.
    return ui::grid_counts(table.counts, table.columns, table.rows, store::count_digits, {15, 2}, "Table",
                           headings.items, labels, "int.hlp", mode);
}

// A size field edited until it holds 2 to 5 (Esc leaves as it is); a new valid size redraws
// the names box and the grid that depend on it.
platform::key size_edit(table_data& table, platform::key (*field)(table_data&, int), std::int32_t& size,
                        const char* line1, const char* line2, platform::key (*names)(table_data&, int, int)) {
    // Kept from before the first edit, so that 3, then a refused 7, then 4 still counts as a
    // change from 3 to 4.
    std::int32_t before = size;
    platform::key key;
    // Esc is tested first and leaves the loop whatever the size holds. An invalid size can
    // therefore remain in the table, which is why the names boxes and the grid check it again
    // themselves.
    while ((key = field(table, ui::mode_edit)) != platform::key_esc && !size_valid(size)) {
        ui::error_box(line1, line2);
    }
    // Without Esc the loop ends just on a valid size. Going from 3 to 4 redraws; 3 confirmed as 3
    // does not, nor does a first entry over an invalid size such as 0.
    if (key != platform::key_esc && size_valid(before) && before != size) {
        names(table, 0, ui::mode_display);
        // Drawn after the names, and for either size, as the grid spans both; the names box of the
        // other size is unaffected.
        counts_grid(table, ui::mode_display);
    }
    return key;
}

platform::key edit_title(void* data, int line) { return title_box(table_of(data).title, line, ui::mode_edit); }
platform::key edit_rows(void* data, int) {
    table_data& table = table_of(data);
    // The field function, the size and the names function must belong to the same dimension:
    // size_edit tests the size passed here, not the one the field edits.
    return size_edit(table, rows_field, table.rows, "The number of rows must be", "  between 2 and 5. Retry.",
                     row_names);
}
platform::key edit_columns(void* data, int) {
    table_data& table = table_of(data);
    return size_edit(table, columns_field, table.columns, "The number of columns must be", "   between 2 and 5. Retry.",
                     column_names);
}
platform::key edit_variable_names(void* data, int line) { return variable_names(table_of(data), line, ui::mode_edit); }
platform::key edit_row_names(void* data, int line) { return row_names(table_of(data), line, ui::mode_edit); }
platform::key edit_column_names(void* data, int line) { return column_names(table_of(data), line, ui::mode_edit); }
platform::key edit_counts(void* data, int) { return counts_grid(table_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(table_of(data).title, 0, ui::mode_display); }
void show_rows(void* data) { rows_field(table_of(data), ui::mode_display); }
void show_columns(void* data) { columns_field(table_of(data), ui::mode_display); }
void show_variable_names(void* data) { variable_names(table_of(data), 0, ui::mode_display); }
void show_row_names(void* data) { row_names(table_of(data), 0, ui::mode_display); }
void show_column_names(void* data) { column_names(table_of(data), 0, ui::mode_display); }
void show_counts(void* data) { counts_grid(table_of(data), ui::mode_display); }

int last_variable_name(const void*) { return 1; }
// Lines count from 0, so a table of 4 rows has 3 as its last line; it is worked out at each call
// because the size can change during entry.
int last_row_name(const void* data) { return table_of(data).rows - 1; }
int last_column_name(const void* data) { return table_of(data).columns - 1; }

// The sizes stand before the names and counts, which have nothing to show until those are valid.
// Each edit function is paired with the show function that draws the same part in display mode.
const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_rows, show_rows, nullptr},
    {edit_columns, show_columns, nullptr},
    {edit_variable_names, show_variable_names, last_variable_name},
    {edit_row_names, show_row_names, last_row_name},
    {edit_column_names, show_column_names, last_column_name},
    {edit_counts, show_counts, nullptr},
};

// The store's own check of the whole table decides here; the loop in size_edit covers just the two
// sizes.
bool table_complete(void* data) { return ui::check_passed(store::table_check(table_of(data))); }

}  // namespace

const ui::entry_screen table_entry{"Table Analysis", entry_key_hints,
                                   elements,         sizeof elements / sizeof elements[0],
                                   table_complete,   ui::entry_state_of<store::table_data>};

}  // namespace biostat
