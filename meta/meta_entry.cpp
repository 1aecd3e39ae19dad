// meta_entry: the four elements of the entry screen and their checks.
#include "meta/meta_entry.h"

#include <cstdio>

#include "meta/entry_fields.h"
#include "meta/grid_studies.h"
#include "platform/key_codes.h"
#include "store/data_field.h"
#include "store/missing_values.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/screen.h"

namespace meta {
namespace {

// Ties the fields of the meta-analysis to the kit's entry screen. The kit knows the data set only
// as a void pointer, so each element has small edit and show functions that turn it back into a
// meta_data and call the shared field in the right mode. The number of studies and the table are
// linked: a change of the number redraws the table. Before an analysis, meta_data_complete turns
// the outcome of the store's check into a message and a yes or no.
const char* const entry_keys = "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data";
// In the same order as the values in names_of, which are paired with these by index.
const char* const name_labels[3] = {"Outcome:", "Treatment group:", "Control group:"};

// The area is blanked first, so that after a drop from 9 studies to 3 no rows of the longer table
// stay behind.
platform::key studies_table(store::meta_data& d, int mode) {
    ui::blank_area({12, 0}, {22, 78});
    return grid_studies(d, {12, 0}, 22, "Studies", "int.hlp", mode);
}

// Has the signature that edit_studies wants for its redraw, and receives the same data pointer
// that was passed beside it.
void redraw_table(void* data) { studies_table(*static_cast<store::meta_data*>(data), ui::mode_display); }

platform::key names_of(store::meta_data& d, int start_line, int mode) {
    char* values[3] = {d.outcome_name, d.treatment_name, d.control_name};
    return names_field(values, name_labels, start_line, mode);
}

// The cast is unchecked: the pointer must be that of a meta_data.
store::meta_data& data_of(void* data) { return *static_cast<store::meta_data*>(data); }

platform::key edit_title(void* data, int) { return title_field(data_of(data).title, ui::mode_edit); }
platform::key edit_studies_count(void* data, int) {
    return edit_studies(&data_of(data).studies, store::meta_studies, redraw_table, data);
}
platform::key edit_names(void* data, int line) { return names_of(data_of(data), line, ui::mode_edit); }
platform::key edit_table(void* data, int) { return studies_table(data_of(data), ui::mode_edit); }

void show_title(void* data) { title_field(data_of(data).title, ui::mode_display); }
void show_studies(void* data) { studies_field(&data_of(data).studies, ui::mode_display); }
void show_names(void* data) { names_of(data_of(data), 0, ui::mode_display); }
void show_table(void* data) { studies_table(data_of(data), ui::mode_display); }

// The index of the last of the three name lines, counted from 0.
int last_name(const void*) { return 2; }

// Only the names element has several lines, so it alone gives a last-line function.
const ui::entry_element elements[] = {
    {edit_title, show_title, nullptr},
    {edit_studies_count, show_studies, nullptr},
    {edit_names, show_names, last_name},
    {edit_table, show_table, nullptr},
};

bool complete(void* data) { return meta_data_complete(data_of(data)); }

}  // namespace

bool meta_data_complete(const store::meta_data& d) {
    store::data_check check = store::meta_check(d);
    char line[64];
    switch (check.outcome) {
    case store::check_outcome::group_without_patients:
        // check.study counts from 0 and the user's studies from 1, so index 4 is reported as study
        // 5.
        std::snprintf(line, sizeof line, "Study %d: a group has no patients.", check.study + 1);
        ui::error_box(line, "   The analysis cannot be performed.");
        return false;
    case store::check_outcome::events_out_of_range:
        std::snprintf(line, sizeof line, "Study %d: the number of events must lie", check.study + 1);
        ui::error_box(line, "between 0 and the number of patients.");
        return false;
    // Outcomes without a message of their own, a passed check among them, are left to the kit,
    // whose answer is returned.
    default: return ui::check_passed(check);
    }
}

const ui::entry_screen meta_entry{"Meta-analysis", entry_keys,
                                  elements,        sizeof elements / sizeof elements[0],
                                  complete,        ui::entry_state_of<store::meta_data>};

}  // namespace meta
