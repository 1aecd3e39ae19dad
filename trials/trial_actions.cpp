// Randomize, list, create and delete: the module's actions and the definition-identification
// round trip they share.
#include "trials/trial_actions.h"

#include <unistd.h>

#include <cstring>

#include "store/data_file_io.h"
#include "store/trial_file.h"
#include "store/trial_save.h"
#include "store/widths.h"
#include "trials/definition_fields.h"
#include "trials/patient_identification.h"
#include "trials/patient_list.h"
#include "trials/trial_definition.h"
#include "trials/trial_state.h"
#include "ui/box.h"
#include "ui/catalogue_select.h"
#include "ui/entry_messages.h"
#include "ui/key_bar.h"

namespace trials {
namespace {

constexpr const char* definition_keys = "<Esc>=Previous menu  <F1>=Help";
constexpr const char* identification_keys = "<Esc>=Back to menu  <F1>=Help  <F5>=List patients";

void treatments_lost_box() {
    ui::error_box("The treatments of this trial are", "no longer on disk: enter them again.");
}

void fixed_meanwhile_box() {
    ui::error_box("Patients were randomized into this trial", "meanwhile: its definition is fixed now.");
}

// The trial's file, then its entry in the catalogue (a new trial gets its number there): 0, or
// negative when the module must go back to the menu with nothing randomized.
int trial_saved(trial_in_hand& in_hand) {
    std::memcpy(in_hand.record.title, in_hand.trial.title, store::title_width);
    in_hand.record.title[store::title_width] = '\0';
    if (in_hand.new_trial) {
        in_hand.record.number = store::number_new;
        in_hand.record.listed_title[0] = '\0';
    }
    bool fixed = false;
    if (store::trial_save(in_hand.trial, in_hand.record, &fixed) < 0) {
        if (fixed) fixed_meanwhile_box();
        return -1;
    }
    in_hand.new_trial = false;
    return 0;
}

void trial_file_delete(const store::catalogue_record& record, const void*) {
    char name[16];
    store::trial_file_name(record.number, name);
    ::unlink(name);
}

// Up from the patient's fields of a trial with patients: its definition can no longer change.
// Yes makes a new trial of the same definition and title, to be edited and saved as new.
bool new_trial_instead(trial_in_hand& in_hand) {
    const char* lines[3] = {"Patients have been randomized into this trial: its",
                            "definition is fixed. Create a new trial with the",
                            "same definition, to be changed and saved as new?"};
    if (ui::confirm_box("DEFINITION FIXED", 3, lines, ui::choice_no) != ui::choice_yes) return false;
    in_hand.new_trial = true;
    in_hand.trial.allocations.clear();
    in_hand.trial.layout = store::trial_layout::chained;
    in_hand.method_letter = method_letter_of(in_hand.trial.definition.method);
    patient_clear(in_hand);
    return true;
}

void identification_screen(trial_in_hand& in_hand) {
    ui::key_bar(identification_keys, "Clinical Trials");
    definition_head_show(in_hand);
    patient_identification_show(in_hand);
}

// Definition and identification in turn, until the menu is due.
void trial_steps(trial_in_hand& in_hand, bool start_with_identification) {
    bool identify = start_with_identification;
    for (;;) {
        if (identify) {
            identification_screen(in_hand);
            identification_result next = patient_identification(in_hand);
            if (next == identification_result::list) patient_list(in_hand);
            if (next != identification_result::definition) return;
            if (!in_hand.trial.allocations.empty() && !new_trial_instead(in_hand)) continue;
            in_hand.from_identification = !in_hand.new_trial;
            ui::key_bar(in_hand.new_trial ? definition_keys : identification_keys, "Clinical Trials");
        }
        identify = true;
        definition_outcome outcome = trial_definition_edit(in_hand);
        if (outcome == definition_outcome::abandoned) return;
        if (outcome == definition_outcome::list_patients && !definition_passed(in_hand)) {
            identify = false;
            continue;
        }
        if (trial_saved(in_hand) != 0) return;
        if (outcome == definition_outcome::list_patients) {
            patient_list(in_hand);
            return;
        }
        patient_clear(in_hand);
    }
}

bool trial_chosen(trial_in_hand& in_hand) {
    if (ui::catalogue_select(store::trial_catalogue, &in_hand.record) < 0) return false;
    title_from_record(in_hand);
    return true;
}

}  // namespace

void trial_randomize_patient(trial_in_hand& in_hand) {
    if (!trial_chosen(in_hand)) return;
    patient_clear(in_hand);
    in_hand.new_trial = false;
    in_hand.from_identification = false;
    char title[store::title_width + 1];
    std::memcpy(title, in_hand.trial.title, sizeof title);
    int read = store::trial_file_read(in_hand.record.number, in_hand.trial);
    std::memcpy(in_hand.trial.title, title, sizeof title);
    if (read != 0) {
        // Never randomize under the treatments of the trial handled before: ask for them again.
        treatments_lost_box();
        store::trial_data_clear(in_hand.trial);
        std::memcpy(in_hand.trial.title, title, sizeof title);
        in_hand.method_letter = method_letter_of(in_hand.trial.definition.method);
        ui::key_bar(definition_keys, "Clinical Trials");
        trial_definition_show(in_hand);
        trial_steps(in_hand, false);
        return;
    }
    in_hand.method_letter = method_letter_of(in_hand.trial.definition.method);
    trial_steps(in_hand, true);
}

void trial_list_patients(trial_in_hand& in_hand) {
    if (!trial_chosen(in_hand)) return;
    char title[store::title_width + 1];
    std::memcpy(title, in_hand.trial.title, sizeof title);
    if (store::trial_file_read(in_hand.record.number, in_hand.trial) != 0) store::trial_data_clear(in_hand.trial);
    std::memcpy(in_hand.trial.title, title, sizeof title);
    patient_list(in_hand);
}

void trial_create(trial_in_hand& in_hand) {
    // Said before anything is typed; adding checks again when the trial is saved.
    if (store::catalogue_full(store::trial_catalogue)) return;
    trial_clear(in_hand);
    in_hand.new_trial = true;
    in_hand.from_identification = false;
    ui::key_bar(definition_keys, "Clinical Trials");
    trial_definition_show(in_hand);
    trial_steps(in_hand, false);
}

void trial_delete(trial_in_hand& in_hand) {
    if (ui::catalogue_select(store::trial_catalogue, &in_hand.record) < 0) return;
    const char* lines[3] = {"Are you sure you want to delete this clinical trial?",
                            "If you answer YES, all information about this trial", "will be permanently erased..."};
    if (ui::confirm_box("CONFIRM", 3, lines, ui::choice_no) != ui::choice_yes) return;
    // The file goes only with its entry: an entry left without its file would lose its treatments.
    store::catalogue_remove(store::trial_catalogue, &in_hand.record, trial_file_delete);
}

}  // namespace trials
