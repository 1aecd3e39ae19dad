// The definition steps: the title form, the number of treatments with its checks, the names form.
#include "trials/trial_definition.h"

#include "platform/key_codes.h"
#include "store/widths.h"
#include "trials/patient_identification.h"
#include "trials/trial_state.h"
#include "ui/box.h"
#include "ui/entry_messages.h"
#include "ui/field.h"
#include "ui/screen.h"

namespace trials {
namespace {

enum definition_step { step_title, step_count, step_names, step_done };

const char* const treatment_labels[treatment_limit] = {
    "Treatment 1:", "Treatment 2:", "Treatment 3:", "Treatment 4:", "Treatment 5:",
    "Treatment 6:", "Treatment 7:", "Treatment 8:", "Treatment 9:"};

platform::key title_form(trial_data& trial, int mode) {
    char* values[1] = {trial.title};
    const char* labels[1] = {""};
    return ui::field_text("Trial title", 4, 6, 1, store::title_width, values, labels, 0, 0, mode);
}

platform::key count_field(trial_data& trial, int mode) {
    ui::cursor_to(7, 5);
    ui::put_string("Number of treatments: ");
    return ui::field_integer(&trial.header.treatment_count, 1, 8, 28, "int.hlp", mode);
}

platform::key names_form(trial_data& trial, int start_line, int mode) {
    ui::blank_area(10, 6, 21, 32);
    if (!treatment_count_valid(trial.header)) return platform::key_none;
    char* values[treatment_limit];
    for (int t = 0; t < treatment_limit; ++t) values[t] = trial.header.treatment_names[t];
    return ui::field_text("Trial treatments", 10, 6, trial.header.treatment_count, treatment_name_width, values,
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

struct step_result {
    definition_step next;
    definition_outcome outcome = definition_outcome::done;  // how the definition ends when next is step_done
};

// What the key that ended a step's field makes of the definition when it ends it there.
step_result left_with(platform::key key) {
    return {step_done, key == platform::key_esc ? definition_outcome::abandoned : definition_outcome::list_patients};
}

step_result title_step(trial_data& trial) {
    bool from_identification = trial.from_identification;
    platform::key key = title_form(trial, ui::mode_edit);
    if (key == platform::key_esc || (key == platform::key_f5 && from_identification)) return left_with(key);
    if (key == platform::key_enter || key == platform::key_down) return {step_count};
    return {step_title};
}

// old_count is the number this visit started from; an invalid number typed meanwhile does not
// replace it, so the question about fewer treatments is still asked after the error box.
step_result count_step(trial_data& trial, int old_count) {
    bool from_identification = trial.from_identification;
    platform::key key = count_field(trial, ui::mode_edit);
    if (key == platform::key_esc) return left_with(key);
    if (key == platform::key_f5 && from_identification) {
        if (treatment_count_valid(trial.header) && reduction_refused(trial, old_count)) return {step_count};
        return left_with(key);
    }
    if (!treatment_count_valid(trial.header)) {
        count_error();
        return {step_count};
    }
    if (reduction_refused(trial, old_count)) return {step_count};
    if (key == platform::key_up) return {step_title};
    if (key == platform::key_enter || key == platform::key_down) return {step_names};
    return {step_count};
}

step_result names_step(trial_data& trial, int start_line) {
    bool from_identification = trial.from_identification;
    platform::key key = names_form(trial, start_line, ui::mode_edit);
    if (key == platform::key_up) return {step_count};
    if (key == platform::key_esc || (key == platform::key_f5 && from_identification)) return left_with(key);
    if (key == platform::key_enter || key == platform::key_down) return {step_done, definition_outcome::done};
    return {step_names};
}

}  // namespace

bool treatment_count_valid(const trial_header& header) {
    std::int32_t count = header.treatment_count;
    return count >= 1 && count <= treatment_limit;
}

definition_outcome trial_definition_edit(trial_data& trial) {
    definition_step step = step_title;
    int start_line = 0;
    if (trial.from_identification) {
        // Straight to the last name; with no valid number there are no names, so the number first.
        step = treatment_count_valid(trial.header) ? step_names : step_count;
        start_line = treatment_count_valid(trial.header) ? trial.header.treatment_count - 1 : 0;
    }
    std::int32_t old_count = trial.header.treatment_count;
    for (;;) {
        step_result result{step_done};
        if (step == step_title) result = title_step(trial);
        if (step == step_count) result = count_step(trial, old_count);
        if (step == step_names) result = names_step(trial, start_line);
        if (result.next == step_done) return result.outcome;
        // Each visit of the number starts from the number then held, save after an invalid one.
        if (result.next == step_count && (step != step_count || treatment_count_valid(trial.header))) {
            old_count = trial.header.treatment_count;
        }
        if (result.next == step_names && step != step_names) start_line = 0;
        step = result.next;
    }
}

void trial_definition_show(trial_data& trial) {
    title_form(trial, ui::mode_display);
    count_field(trial, ui::mode_display);
    names_form(trial, 0, ui::mode_display);
    patient_identification_show(trial);
}

}  // namespace trials
