// The Cochran-Mantel-Haenszel entry screen: title, number of strata, the design, the names of the
// exposure and the outcome, and the strata (a name and four counts each) in the kit's grid of rows.
#include <algorithm>
#include <cstdio>

#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "platform/key_codes.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/field_cell.h"
#include "ui/field_letter.h"
#include "ui/field_name.h"
#include "ui/frame.h"
#include "ui/grid_cells.h"
#include "ui/grid_rows.h"
#include "ui/screen.h"

namespace biostat {
namespace {

using store::str_data;

str_data& str_of(void* data) { return *static_cast<str_data*>(data); }

bool strata_valid(std::int32_t n) { return n >= store::str_strata_least && n <= store::str_strata_most; }

platform::key strata_field(str_data& data, int mode) {
    ui::put_at({7, 2}, "Number of strata: ");
    return ui::field_integer(&data.strata, 2, {7, 25}, "int.hlp", mode);
}

// The design as the letter of its field: Y a cohort, N a case-control study.
platform::key design_field(str_data& data, char& letter, int mode) {
    ui::put_at({8, 2}, "Cohort study (Y or N)? ");
    letter = data.design == store::str_case_control ? 'N' : 'Y';
    return ui::field_letter(&letter, {8, 25}, "cmh.hlp", mode);
}

platform::key names_box(str_data& data, int line, int mode) {
    char* values[] = {data.exposure_name, data.outcome_name};
    const char* labels[] = {"Exposure:", "Outcome:"};
    return ui::field_text("Names", {7, 41}, 2, store::name_width, values, labels, line, 0, mode);
}

// The grid's cells: the stratum's name, then its four counts (the kit's cells, which hand a paste
// to the grid).
platform::key name_cell(void* data, int R, int, int width, ui::cell at, const char*, int mode) {
    return ui::field_name(str_of(data).stratum_names[R], width, at, mode);
}

platform::key count_cell(void* data, int R, int c, int width, ui::cell at, const char* help_file, int mode) {
    std::int32_t* count = &store::str_count(str_of(data), R, c - 1);
    if (mode == ui::mode_display) return ui::field_integer(count, width, at, help_file, mode);
    return ui::cell_integer(count, width, at, help_file);
}

// A paste begun in a count: rows of values across the counts from there, as in every grid.
void counts_paste(void* data, int R, int c) {
    str_data& d = str_of(data);
    ui::grid_cells cells{d.counts, nullptr, store::counts_per_column, "int.hlp"};
    ui::grid_paste(cells, d.strata, 4, store::count_digits, R, c - 1, 2);  // the name is column 1
}

// Slots of 11 characters every 12 columns, as the studies of a meta-analysis.
const ui::row_column strata_columns[] = {
    {"Stratum", 7, 11, 10, name_cell},     {"Exp. with", 19, 11, 5, count_cell}, {"Exp. w/o", 31, 11, 5, count_cell},
    {"Unexp with", 43, 11, 5, count_cell}, {"Unexp w/o", 55, 11, 5, count_cell},
};

platform::key strata_grid(str_data& data, int mode) {
    ui::blank_area({12, 2}, {22, 78});
    if (!strata_valid(data.strata)) return platform::key_none;
    int rows = std::clamp(static_cast<int>(data.strata), 0, store::str_strata_most);
    ui::row_table table{&data, rows, strata_columns, 5, 68, counts_paste};
    return ui::grid_row_table(table, {12, 2}, 22, "Strata: counts with and without the outcome", "int.hlp", mode);
}

platform::key edit_title(void* data, int line) { return title_box(str_of(data).title, line, ui::mode_edit); }

// The number of strata edited until it holds 2 to 10 (Esc leaves as it is); a new valid number
// redraws the grid.
platform::key edit_strata(void* data, int) {
    str_data& d = str_of(data);
    std::int32_t before = d.strata;
    platform::key key;
    while ((key = strata_field(d, ui::mode_edit)) != platform::key_esc && !strata_valid(d.strata)) {
        ui::error_box("The number of strata must be", "     between 2 and 10. Retry.");
    }
    if (key != platform::key_esc && before != d.strata) strata_grid(d, ui::mode_display);
    return key;
}

// The design edited until it is Y or N (Esc leaves it as it was).
platform::key edit_design(void* data, int) {
    str_data& d = str_of(data);
    for (;;) {
        char letter = ' ';
        platform::key key = design_field(d, letter, ui::mode_edit);
        if (key == platform::key_esc) return key;
        if (letter == 'Y' || letter == 'y' || letter == 'N' || letter == 'n') {
            d.design = letter == 'N' || letter == 'n' ? store::str_case_control : store::str_cohort;
            design_field(d, letter, ui::mode_display);
            return key;
        }
        ui::error_box("Please enter 'Y' for a cohort study", "   and 'N' for a case-control study.");
    }
}

platform::key edit_names(void* data, int line) { return names_box(str_of(data), line, ui::mode_edit); }
platform::key edit_grid(void* data, int) { return strata_grid(str_of(data), ui::mode_edit); }

void show_title(void* data) { title_box(str_of(data).title, 0, ui::mode_display); }
void show_strata(void* data) { strata_field(str_of(data), ui::mode_display); }
void show_design(void* data) {
    char letter = ' ';
    design_field(str_of(data), letter, ui::mode_display);
}
void show_names(void* data) { names_box(str_of(data), 0, ui::mode_display); }
void show_grid(void* data) { strata_grid(str_of(data), ui::mode_display); }

int last_name(const void*) { return 1; }

const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},   {edit_strata, show_strata, nullptr}, {edit_design, show_design, nullptr},
    {edit_names, show_names, last_name}, {edit_grid, show_grid, nullptr},
};

bool str_complete(void* data) {
    store::data_check check = store::str_check(str_of(data));
    if (check.outcome != store::check_outcome::empty_stratum) return ui::check_passed(check);
    char line[48];
    std::snprintf(line, sizeof line, "Stratum %d: its four counts are all 0.", check.study + 1);
    ui::error_box(line, "   The analysis cannot be performed.");
    return false;
}

}  // namespace

const ui::entry_screen str_entry{
    "Cochran-Mantel-Haenszel",          entry_key_hints, elements, sizeof elements / sizeof elements[0], str_complete,
    ui::entry_state_of<store::str_data>};

}  // namespace biostat
