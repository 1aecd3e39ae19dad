// review_entry: the five elements of the mean-difference and published-estimate entry screens,
// the columns of their studies tables and their checks.
#include "meta/review_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "meta/entry_fields.h"
#include "meta/grid_studies.h"
#include "meta/study_paste.h"
#include "store/widths.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/screen.h"

namespace meta {
namespace {

const char* const entry_keys = "<Esc>=Previous menu  <F1>=Help  <F2>=Analyze data";

// What the two screens differ in; the data pointer is an mec_data or a meg_data.
struct review_form {
    const char* kind_label;
    const char* const* name_labels;
    // Gives a reference into the data set, so that the fields built on it edit the stored values
    // themselves.
    store::review_head& (*head)(void* data);
    char* (*title)(void* data);
    const study_column* columns;
    int column_count;
    int inner;
    int left;  // the frame's column (0-based)
};

int table_rows(const store::review_head& head) {
    // The count is read from the data as it stands, and the rows index arrays of fixed size, so it
    // is held to 0 to meta_studies before any cell is reached.
    return std::clamp(static_cast<int>(head.studies), 0, store::meta_studies);
}

// Declared ahead because table_of stores its address while its body calls table_of in turn.
template <const review_form& F>
void paste_into(void* data, int R, int c);

template <const review_form& F>
study_table table_of(void* data) {
    // Built afresh on each call, so the number of rows follows the count of studies as last
    // edited; a kept copy would go on with the old one.
    return {data, table_rows(F.head(data)), F.columns, F.column_count, F.inner, paste_into<F>};
}

template <const review_form& F>
void paste_into(void* data, int R, int c) {
    // The table is made again from data here, since the callback is given only the data pointer
    // and the cell where the paste began.
    study_paste(table_of<F>(data), R, c);
}

template <const review_form& F>
platform::key studies_table(void* data, int mode) {
    // Blanked first so that rows of a longer table drawn earlier do not stay on the screen under a
    // shorter one.
    ui::blank_area({12, 0}, {22, 78});
    return grid_study_table(table_of<F>(data), {12, F.left}, 22, "Studies", "int.hlp", mode);
}

// Handed to edit_studies as a callback, so the table can be drawn again with the new count while
// the count field is still in hand.
template <const review_form& F>
void redraw_table(void* data) {
    studies_table<F>(data, ui::mode_display);
}

template <const review_form& F>
platform::key names_of(void* data, int start_line, int mode) {
    store::review_head& h = F.head(data);
    // These point into the head, so names_field works on the stored names; their order must match
    // that of name_labels.
    char* values[3] = {h.outcome_name, h.treatment_name, h.control_name};
    return names_field(values, F.name_labels, start_line, mode);
}

template <const review_form& F>
platform::key kind_of(void* data, int mode) {
    // One stored field serves both screens: it holds the answer to "Standardized" for the mean
    // differences and to "Ratios" for the published estimates.
    return yes_no_field(F.kind_label, {9, 2}, &F.head(data).kind, mode);
}

// The edit functions share one signature so that they fit the elements table; the second argument
// is the line to start on, which edit_names alone uses.
template <const review_form& F>
platform::key edit_title(void* data, int) {
    return title_field(F.title(data), ui::mode_edit);
}
template <const review_form& F>
platform::key edit_count(void* data, int) {
    // The upper limit is the same meta_studies that table_rows clamps to, so a count taken here is
    // shown in full.
    return edit_studies(&F.head(data).studies, store::meta_studies, redraw_table<F>, data);
}
template <const review_form& F>
platform::key edit_kind(void* data, int) {
    return kind_of<F>(data, ui::mode_edit);
}
template <const review_form& F>
platform::key edit_names(void* data, int line) {
    return names_of<F>(data, line, ui::mode_edit);
}
template <const review_form& F>
platform::key edit_table(void* data, int) {
    return studies_table<F>(data, ui::mode_edit);
}

template <const review_form& F>
void show_title(void* data) {
    title_field(F.title(data), ui::mode_display);
}
template <const review_form& F>
void show_count(void* data) {
    studies_field(&F.head(data).studies, ui::mode_display);
}
template <const review_form& F>
void show_kind(void* data) {
    kind_of<F>(data, ui::mode_display);
}
template <const review_form& F>
void show_names(void* data) {
    names_of<F>(data, 0, ui::mode_display);
}
template <const review_form& F>
void show_table(void* data) {
    studies_table<F>(data, ui::mode_display);
}

// The index of the last of the three names, counted from 0; the other elements have nullptr in
// this place.
int last_name(const void*) { return 2; }

// One table is made for each form at compile time, so the functions in it need no form pointer at
// run time. The entry screens below give its length as a plain 5, which must change with the
// number of elements here.
template <const review_form& F>
constexpr ui::entry_element elements[] = {
    {edit_title<F>, show_title<F>, nullptr}, {edit_count<F>, show_count<F>, nullptr},
    {edit_kind<F>, show_kind<F>, nullptr},   {edit_names<F>, show_names<F>, last_name},
    {edit_table<F>, show_table<F>, nullptr},
};

// The mean-difference screen.
store::mec_data& mec_of(void* data) { return *static_cast<store::mec_data*>(data); }

// A study_value has one of its pointers set: name, count or real. Which one it is tells the paste
// code how to check and store the cell, and the pointer leads straight into the data set.
study_value mec_name(void* data, int R, int) { return {.name = mec_of(data).head.study_names[R]}; }

study_value mec_subgroup(void* data, int R, int) { return {.name = mec_of(data).head.subgroup_names[R]}; }

study_value mec_patients(void* data, int R, int c) {
    store::mean_sd_record& s = mec_of(data).study[R];
    // Used for columns 1 and 4 of mec_columns; any column but 1 gives the control group.
    return {.count = c == 1 ? &s.patients_treated : &s.patients_control};
}

study_value mec_number(void* data, int R, int c) {
    store::mean_sd_record& s = mec_of(data).study[R];
    // Indexed by the column's place in mec_columns: 2 and 3 are the treated mean and SD, 5 and 6
    // the control ones. The nulls at 0, 1 and 4 are columns served by other functions. Moving a
    // column there means moving its entry here, or a number would go into the wrong field.
    double* cells[7] = {nullptr, nullptr, &s.mean_treated, &s.sd_treated, nullptr, &s.mean_control, &s.sd_control};
    return {.real = cells[c]};
}

// From column 0, the numbers in slots of 6 and 9 so that the subgroup fits.
const study_column mec_columns[] = {
    {"Study", 7, 11, 10, nullptr, mec_name},     {"Trt n", 19, 6, 5, nullptr, mec_patients},
    {"Trt mean", 25, 9, 8, nullptr, mec_number}, {"Trt SD", 34, 9, 8, nullptr, mec_number},
    {"Ctl n", 43, 6, 5, nullptr, mec_patients},  {"Ctl mean", 49, 9, 8, nullptr, mec_number},
    {"Ctl SD", 58, 9, 8, nullptr, mec_number},   {"Subgroup", 67, 11, 10, nullptr, mec_subgroup},
};

const char* const mec_names[3] = {"Outcome:", "Treatment group:", "Control group:"};

// The form is a template argument by reference, so it needs static storage. Its column count of 8
// is written by hand and must equal the number of entries in mec_columns, as the drawing and the
// paste index the columns by it.
const review_form mec_form{"Standardized (Y/N): ",
                           mec_names,
                           [](void* d) -> store::review_head& { return mec_of(d).head; },
                           [](void* d) -> char* { return mec_of(d).title; },
                           mec_columns,
                           8,
                           78,
                           0};

// The published-estimate screen.
store::meg_data& meg_of(void* data) { return *static_cast<store::meg_data*>(data); }

study_value meg_name(void* data, int R, int) { return {.name = meg_of(data).head.study_names[R]}; }

study_value meg_subgroup(void* data, int R, int) { return {.name = meg_of(data).head.subgroup_names[R]}; }

study_value meg_number(void* data, int R, int c) {
    store::published_record& s = meg_of(data).study[R];
    // Also indexed by column: 1 to 3 are the estimate and its limits, while 0 and 4 are names and
    // never come here.
    double* cells[4] = {nullptr, &s.estimate, &s.lower, &s.upper};
    return {.real = cells[c]};
}

// Each column starts 12 after the one before (7, 19, 31, 43, 55) while its slot is 11, which
// leaves a blank between neighbours.
const study_column meg_columns[] = {
    {"Study", 7, 11, 10, nullptr, meg_name},         {"Estimate", 19, 11, 9, nullptr, meg_number},
    {"Lower 95%", 31, 11, 9, nullptr, meg_number},   {"Upper 95%", 43, 11, 9, nullptr, meg_number},
    {"Subgroup", 55, 11, 10, nullptr, meg_subgroup},
};

const char* const meg_names[3] = {"Measure:", "Treatment group:", "Control group:"};

// The 5 must equal the number of entries in meg_columns.
const review_form meg_form{"Ratios (Y/N): ",
                           meg_names,
                           [](void* d) -> store::review_head& { return meg_of(d).head; },
                           [](void* d) -> char* { return meg_of(d).title; },
                           meg_columns,
                           5,
                           68,
                           2};

// "Study 3 (Alpha):" or "Study 3:" when it has no name.
void study_words(char* out, std::size_t size, const store::review_head& head, int i) {
    char name[store::name_width + 1];
    std::snprintf(name, sizeof name, "%s", head.study_names[i]);
    // Names are stored padded with blanks, so they are trimmed in this copy and the data stay as
    // they are: "Alpha     " becomes "Alpha", and a name of blanks alone becomes empty and takes
    // the form without a name.
    for (int k = static_cast<int>(std::strlen(name)) - 1; k >= 0 && name[k] == ' '; --k) name[k] = '\0';
    if (name[0] == '\0') std::snprintf(out, size, "Study %d:", i + 1);
    else std::snprintf(out, size, "Study %d (%s):", i + 1, name);
}

// Gives false every time, so that checked can show the box and return its answer in one statement.
bool refused(const store::review_head& head, int i, const char* why) {
    char line[40];
    study_words(line, sizeof line, head, i);
    ui::error_box(line, why, "   The analysis cannot be performed.");
    return false;
}

// The check's box: the general ones as every entry screen shows them, a study's with its words.
bool checked(const store::review_head& head, const store::data_check& check) {
    switch (check.outcome) {
    case store::check_outcome::too_few_patients:
        return refused(head, check.study, "Each group needs at least 2 patients.");
    case store::check_outcome::sd_not_positive: return refused(head, check.study, "Each SD must be above 0.");
    case store::check_outcome::ratio_not_positive:
        return refused(head, check.study, "A ratio and its limits must be above 0.");
    case store::check_outcome::limits_out_of_order:
        return refused(head, check.study, "Lower <= estimate <= upper is needed.");
    case store::check_outcome::limits_equal: return refused(head, check.study, "The two limits must differ.");
    // A passed check comes here too, so check_passed decides the result for every outcome not tied
    // to a study above.
    default: return ui::check_passed(check);
    }
}

// These two adapt the typed checks to the untyped data pointer of entry_screen; each must stay
// with the screen that is opened on its own data type.
bool mec_complete(void* data) { return mec_data_complete(mec_of(data)); }
bool meg_complete(void* data) { return meg_data_complete(meg_of(data)); }

}  // namespace

bool mec_data_complete(const store::mec_data& d) { return checked(d.head, store::mec_check(d)); }

bool meg_data_complete(const store::meg_data& d) { return checked(d.head, store::meg_check(d)); }

// The form in elements, the check and the type in entry_state_of must all belong to the same data
// set, because the void pointer between them is cast without a check.
const ui::entry_screen mec_entry{"Means and standard deviations",    entry_keys, elements<mec_form>, 5, mec_complete,
                                 ui::entry_state_of<store::mec_data>};
const ui::entry_screen meg_entry{"Estimates with confidence limits", entry_keys, elements<meg_form>, 5, meg_complete,
                                 ui::entry_state_of<store::meg_data>};

}  // namespace meta
