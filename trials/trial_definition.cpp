// The definition as an entry screen of the kit: the title form, the number of treatments with its
// checks, the names form.
#include "trials/trial_definition.h"

#include "platform/key_codes.h"
#include "store/widths.h"
#include "trials/patient_identification.h"
#include "trials/trial_state.h"
#include "ui/box.h"
#include "ui/entry_messages.h"
#include "ui/entry_screen.h"
#include "ui/field.h"
#include "ui/screen.h"

namespace trials {
namespace {

const char* const treatment_labels[treatment_limit] = {
    "Treatment 1:", "Treatment 2:", "Treatment 3:", "Treatment 4:", "Treatment 5:",
    "Treatment 6:", "Treatment 7:", "Treatment 8:", "Treatment 9:"};

platform::key title_form(trial_data& trial, int mode) {
    char* values[1] = {trial.title};
    const char* labels[1] = {""};
    return ui::field_text("Trial title", {3, 5}, 1, store::title_width, values, labels, 0, 0, mode);
}

platform::key count_field(trial_data& trial, int mode) {
    ui::cursor_to(7, 5);
    ui::put_string("Number of treatments: ");
    return ui::field_integer(&trial.header.treatment_count, 1, {7, 27}, "int.hlp", mode);
}

platform::key names_form(trial_data& trial, int start_line, int mode) {
    ui::blank_area({9, 5}, {20, 31});
    if (!treatment_count_valid(trial.header)) return platform::key_none;
    char* values[treatment_limit];
    for (int t = 0; t < treatment_limit; ++t) values[t] = trial.header.treatment_names[t];
    return ui::field_text("Trial treatments", {9, 5}, trial.header.treatment_count, treatment_name_width, values,
                          treatment_labels, start_line, 0, mode);
}

void count_error() { ui::error_box("The number of treatments must", "  be between 1 and 9. Retry."); }

// Fewer treatments than before only when the user says so; No puts the old number back.
bool reduction_refused(trial_data& trial, int old_count) {
    if (trial.header.treatment_count >= old_count) return false;
    const char* lines[1] = {"Are you sure you want to reduce the number of treatments?"};
    if (ui::confirm_box("CONFIRM", 1, lines, ui::choice_yes) == ui::choice_yes) return false;
    trial.header.treatment_count = old_count;
    return true;
}

trial_data& trial_of(void* data) { return *static_cast<trial_data*>(data); }

// The keys of the definition's fields that move the walk or end it: Esc, Enter, Down, Up (where
// with_up) and F5 when the trial came from the identification fields. Any other key edits the
// same field again as it stood.
bool walk_key(const trial_data& trial, platform::key key, bool with_up) {
    switch (key) {
    case platform::key_esc:
    case platform::key_enter:
    case platform::key_down: return true;
    case platform::key_up: return with_up;
    case platform::key_f5: return trial.from_identification;
    default: return false;
    }
}

platform::key title_edit(void* data, int) {
    trial_data& trial = trial_of(data);
    for (;;) {
        platform::key key = title_form(trial, ui::mode_edit);
        if (walk_key(trial, key, false)) return key;
    }
}

// Each visit of the number starts from the number then held (old_count); an invalid number typed
// meanwhile does not replace it, so the question about fewer treatments is still asked after the
// error box. F5 leaves with any number, but not with fewer treatments refused.
platform::key count_edit(void* data, int) {
    trial_data& trial = trial_of(data);
    std::int32_t old_count = trial.header.treatment_count;
    for (;;) {
        platform::key key = count_field(trial, ui::mode_edit);
        if (key == platform::key_esc) return key;
        if (key == platform::key_f5 && trial.from_identification) {
            if (treatment_count_valid(trial.header) && reduction_refused(trial, old_count)) continue;
            return key;
        }
        if (!treatment_count_valid(trial.header)) {
            count_error();
            continue;
        }
        if (reduction_refused(trial, old_count)) continue;
        if (walk_key(trial, key, true)) return key;
        old_count = trial.header.treatment_count;  // the number again, from the one now held
    }
}

// The names from start_line, which any key that does nothing here comes back to.
platform::key names_edit(void* data, int start_line) {
    trial_data& trial = trial_of(data);
    for (;;) {
        platform::key key = names_form(trial, start_line, ui::mode_edit);
        if (key == platform::key_none || walk_key(trial, key, true)) return key;
    }
}

void title_show(void* data) { title_form(trial_of(data), ui::mode_display); }
void count_show(void* data) { count_field(trial_of(data), ui::mode_display); }
void names_show(void* data) { names_form(trial_of(data), 0, ui::mode_display); }

enum definition_element { title_element, count_element, names_element, element_count };

const ui::entry_element elements[element_count] = {
    {title_edit, title_show, nullptr},
    {count_edit, count_show, nullptr},
    {names_edit, names_show, nullptr},
};

// Walked with the key bar the trial's actions draw; Esc abandons at once, F5 lists the patients
// and the end of the names finishes the definition.
const ui::entry_screen definition{.title = "Clinical Trials",
                                  .key_hints = "<Esc>=Previous menu  <F1>=Help",
                                  .elements = elements,
                                  .element_count = element_count,
                                  .complete = nullptr,
                                  .state = nullptr,
                                  .aside_key = platform::key_f5};

}  // namespace

bool treatment_count_valid(const trial_header& header) {
    std::int32_t count = header.treatment_count;
    return count >= 1 && count <= treatment_limit;
}

definition_outcome trial_definition_edit(trial_data& trial) {
    int element = title_element;
    int line = 0;
    if (trial.from_identification) {
        // Straight to the last name; with no valid number there are no names, so the number first.
        element = treatment_count_valid(trial.header) ? names_element : count_element;
        line = treatment_count_valid(trial.header) ? trial.header.treatment_count - 1 : 0;
    }
    switch (ui::entry_walk_from(definition, &trial, element, line)) {
    case ui::entry_outcome::left: return definition_outcome::abandoned;
    case ui::entry_outcome::aside: return definition_outcome::list_patients;
    default: return definition_outcome::done;
    }
}

void trial_definition_show(trial_data& trial) {
    for (const ui::entry_element& element : elements) element.show(&trial);
    patient_identification_show(trial);
}

}  // namespace trials
