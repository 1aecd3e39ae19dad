// The Kaplan-Meier survival entry screen: the title, the names of the three variables, the times
// at which the survival is reported and the table of patients (time, event, group), both tables
// of variables on the data set's own arrays.
#include <cstring>

#include "biostat/biostat_screens.h"
#include "biostat/entry_parts.h"
#include "store/sur_data.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/screen.h"
#include "ui/variable_grid.h"

namespace biostat {
namespace {

using store::sur_data;

sur_data& sur_of(void* data) { return *static_cast<sur_data*>(data); }

// Where each table's cursor stands, kept between its edits while the screen is in use.
ui::variable_cursor patients_cursor, times_cursor;

constexpr ui::variable_frame patients_frame{12, 8, 22, 54, "Patients"};
constexpr ui::variable_frame times_frame{12, 56, 19, 79, "Survival at"};

platform::key names_box(sur_data& s, int line, int mode) {
    char* values[] = {s.time_name, s.event_name, s.group_name};
    const char* labels[] = {"Time:", "Event (1 = event, 0 = censored):", "Group:"};
    return ui::field_text("Variable names", {7, 8}, 3, store::name_width, values, labels, line, 0, mode);
}

ui::variable_column time_column(const char* name, double* cells) {
    return {
        name,   ui::variable_type::number, store::sur_time_width, store::sur_time_decimals, false, 0, cells, nullptr,
        nullptr};
}

platform::key patients_grid(sur_data& s, int mode) {
    const ui::variable_column columns[] = {
        time_column(s.time_name, s.time),
        {s.event_name, ui::variable_type::code, 1, 0, false, 2, nullptr, s.event, nullptr},
        {s.group_name, ui::variable_type::text, store::name_width, 0, false, 0, nullptr, nullptr, &s.group[0][0]},
    };
    const ui::variable_table table{columns, 3, store::sur_row_limit, "sur.hlp"};
    return ui::variable_grid(table, patients_frame, patients_cursor, mode);
}

platform::key times_grid(sur_data& s, int mode) {
    const ui::variable_column columns[] = {time_column(s.time_name, s.times)};
    const ui::variable_table table{columns, 1, store::sur_time_limit, "sur.hlp"};
    return ui::variable_grid(table, times_frame, times_cursor, mode);
}

platform::key edit_title(void* data, int line) { return title_box(sur_of(data).title, line, ui::mode_edit); }
platform::key edit_names(void* data, int line) {
    platform::key key = names_box(sur_of(data), line, ui::mode_edit);
    // The tables' headings are the names.
    patients_grid(sur_of(data), ui::mode_display);
    times_grid(sur_of(data), ui::mode_display);
    return key;
}
platform::key edit_times(void* data, int line) {
    times_cursor.row = line;
    return times_grid(sur_of(data), ui::mode_edit);
}
platform::key edit_patients(void* data, int) {
    // A new data set is not shown before it is walked: its empty table starts at the first cell.
    sur_data& s = sur_of(data);
    bool empty = true;
    for (int r = 0; r < store::sur_row_limit && empty; ++r) empty = store::sur_row_empty(s, r);
    if (empty) patients_cursor = {};
    return patients_grid(s, ui::mode_edit);
}
int last_name(const void*) { return 2; }
int last_time(const void*) { return store::sur_time_limit - 1; }

void show_title(void* data) { title_box(sur_of(data).title, 0, ui::mode_display); }
void show_names(void* data) { names_box(sur_of(data), 0, ui::mode_display); }
void show_times(void* data) {
    times_cursor = {};
    times_grid(sur_of(data), ui::mode_display);
}
void show_patients(void* data) {
    patients_cursor = {};
    patients_grid(sur_of(data), ui::mode_display);
}

const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_names, show_names, last_name},
    {edit_times, show_times, last_time},
    {edit_patients, show_patients, nullptr},
};

// The check's message; a fault of one row puts the table's cursor on that row.
bool sur_complete(void* data) {
    store::data_check check = store::sur_check(sur_of(data));
    if (check.outcome == store::check_outcome::row_incomplete ||
        check.outcome == store::check_outcome::too_many_groups ||
        (check.outcome == store::check_outcome::negative_time && check.study >= 0)) {
        patients_cursor.row = check.study;
        patients_cursor.column = 0;
    }
    std::string row = "Row " + std::to_string(check.study + 1);
    switch (check.outcome) {
    case store::check_outcome::row_incomplete:
        ui::error_box("The data entered so far are incomplete:",
                      (row + " needs its time, its event (1 or 0) and its group.").c_str(),
                      "   The analysis cannot be performed.");
        return false;
    case store::check_outcome::too_many_groups:
        ui::error_box((row + " begins a sixth group: at most 5 groups").c_str(), "can be compared.",
                      "   The analysis cannot be performed.");
        return false;
    case store::check_outcome::negative_time:
        ui::error_box("A time is below 0.", "   The analysis cannot be performed.");
        return false;
    default: return ui::check_passed(check);
    }
}

}  // namespace

const ui::entry_screen sur_entry{
    "Kaplan-Meier Survival",      entry_key_hints, elements, sizeof elements / sizeof elements[0], sur_complete,
    ui::entry_digest_of<sur_data>};

}  // namespace biostat
