// The identification fields, their checks, and randomizing: draw, record, then announce.
#include "trials/patient_identification.h"

#include <cstdio>
#include <cstring>

#include "platform/key_codes.h"
#include "store/data_file_io.h"
#include "store/date_time_text.h"
#include "trials/generator.h"
#include "trials/trial_state.h"
#include "ui/box.h"
#include "ui/entry_screen.h"
#include "ui/field.h"

namespace trials {
namespace {

platform::key identification_form(trial_data& trial, int mode) {
    char* values[2] = {trial.patient_name, trial.chart_number};
    const char* labels[2] = {"Patient name: ", "Chart number: "};
    return ui::field_text("New patient identification", {7, 39}, 2, patient_field_width, values, labels, 0, 0, mode);
}

bool blank(const char* field, int width) {
    for (int k = 0; k < width; ++k) {
        if (field[k] != ' ' && field[k] != '\0') return false;
    }
    return true;
}

void unidentified_box() {
    const char* lines[3] = {"The information supplied so far is insufficient",
                            "to identify the patient. You must supply either",
                            "a name or a chart number to randomize a patient."};
    ui::message_box("UNIDENTIFIED PATIENT", 3, lines);
}

bool randomizing_confirmed() {
    const char* lines[1] = {"Are you sure you want to randomize this patient?"};
    return ui::confirm_box("CONFIRM", 1, lines, ui::choice_yes) == ui::choice_yes;
}

void treatment_box(int treatment) {
    char announcement[48];
    std::snprintf(announcement, sizeof announcement, "This patient will receive treatment %d.", treatment);
    const char* lines[3] = {"                                      ", announcement, " "};
    ui::message_box("PLEASE NOTE", 3, lines);
}

void already_randomized_box(const patient_record& earlier) {
    char when[64];
    char treatment[48];
    std::snprintf(when, sizeof when, "This patient was randomized on %s", earlier.randomization_time);
    std::snprintf(treatment, sizeof treatment, "and receives treatment %d.", earlier.treatment);
    const char* lines[3] = {"This chart number is already in the trial.", when, treatment};
    ui::message_box("PLEASE NOTE", 3, lines);
}

// context: the trial_header the treatment is drawn from.
void treatment_draw(patient_record& patient, const void* context) {
    const trial_header& header = *static_cast<const trial_header*>(context);
    patient.treatment = static_cast<std::int16_t>(randomize_treatment(header.treatment_count));
    store::date_time_now(patient.randomization_time);
}

trial_data& trial_of(void* data) { return *static_cast<trial_data*>(data); }

// The form until a key the walk acts on: Esc, F5, Up on the first line, Enter or Down on the last.
platform::key identification_edit(void* data, int) {
    for (;;) {
        platform::key key = identification_form(trial_of(data), ui::mode_edit);
        switch (key) {
        case platform::key_esc:
        case platform::key_f5:
        case platform::key_up:
        case platform::key_enter:
        case platform::key_down: return key;
        default: break;
        }
    }
}

void identification_show(void* data) { identification_form(trial_of(data), ui::mode_display); }

bool identified_or_said(void* data) {
    if (patient_identified(trial_of(data))) return true;
    unidentified_box();
    return false;
}

const ui::entry_element elements[] = {{identification_edit, identification_show, nullptr}};

// Walked under the key bar of the definition: Esc for the menu, F5 for the patient list, Up back
// to the definition, Enter on an identified patient to randomize.
const ui::entry_screen identification{.title = "Clinical Trials",
                                      .key_hints = "<Esc>=Back to menu  <F1>=Help  <F5>=List patients",
                                      .elements = elements,
                                      .element_count = 1,
                                      .complete = identified_or_said,
                                      .state = nullptr,
                                      .aside_key = platform::key_f5,
                                      .up_leaves = true};

}  // namespace

bool patient_identified(const trial_data& trial) {
    return !blank(trial.patient_name, patient_field_width) || !blank(trial.chart_number, patient_field_width);
}

void patient_identification_show(trial_data& trial) { identification_show(&trial); }

identification_result patient_identification(trial_data& trial) {
    switch (ui::entry_walk(identification, &trial)) {
    case ui::entry_outcome::aside: return identification_list;
    case ui::entry_outcome::back: return identification_definition;
    case ui::entry_outcome::analyse:
        if (randomizing_confirmed()) patient_randomize(trial);
        return identification_menu;
    case ui::entry_outcome::left: break;
    }
    return identification_menu;
}

int patient_randomize(trial_data& trial) {
    patient_record& patient = trial.patient;
    std::memcpy(patient.patient_name, trial.patient_name, sizeof patient.patient_name);
    std::memcpy(patient.chart_number, trial.chart_number, sizeof patient.chart_number);
    // Drawn and recorded under the trial file's lock, then announced: a patient told a treatment
    // that was never recorded would be lost, and one recorded already is not drawn again.
    patient_record earlier;
    int entered = patient_record_enter(trial.record.number, patient, treatment_draw, &trial.header, earlier);
    if (entered == 1) {
        already_randomized_box(earlier);
        return 1;
    }
    if (entered != 0) {
        store::unable_to_write();
        return -2;
    }
    treatment_box(patient.treatment);
    return 0;
}

}  // namespace trials
