// Randomize, list, create and delete: the module's actions and the definition-identification
// round trip they share.
#include "trials/trial_actions.h"

#include <unistd.h>
#include <cstring>

#include "platform/key_codes.h"
#include "store/data_file_io.h"
#include "store/widths.h"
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

void incomplete_box() {
    const char* lines[3] = {"The information supplied so far is incomplete.",
                            "Please complete it now, or cancel the partial", "      information by pressing <Esc>..."};
    ui::message_box("INCOMPLETE INFORMATION", 3, lines);
}

void treatments_lost_box() {
    ui::error_box("The treatments of this trial are", "no longer on disk: enter them again.");
}

// The trial file of a trial being saved (context: its trial_header): a new one (or one saved as
// new because another program changed or deleted its entry) gets a file of its own, an existing
// one its header rewritten in front of its patients.
int trial_file_put(int number, bool fresh, const void* context) {
    const trial_header& header = *static_cast<const trial_header*>(context);
    return fresh ? trial_file_create(number, header) : trial_header_write(number, header);
}

// The trial file, then its entry in the catalogue (a new trial gets its number there): 0, or
// negative when the module must go back to the menu with nothing randomized.
int trial_save(trial_data& trial) {
    std::memcpy(trial.record.title, trial.title, store::title_width);
    trial.record.title[store::title_width] = '\0';
    if (trial.new_trial) {
        trial.record.number = store::number_new;
        trial.record.listed_title[0] = '\0';
    }
    if (store::catalogue_save(trial_catalogue, &trial.record, store::data_writer{trial_file_put, &trial.header}) < 0)
        return -1;
    trial.new_trial = false;
    return 0;
}

void trial_file_delete(const store::catalogue_record& record, const void*) {
    char name[16];
    trial_file_name(record.number, name);
    ::unlink(name);
}

// Definition and identification in turn, until the menu is due.
void trial_steps(trial_data& trial, bool start_with_identification) {
    bool identify = start_with_identification;
    for (;;) {
        if (identify) {
            identification_result next = patient_identification(trial);
            if (next == identification_list) patient_list(trial);
            if (next != identification_definition) return;
            trial.from_identification = true;
        }
        identify = true;
        definition_outcome outcome = trial_definition_edit(trial);
        if (outcome == definition_outcome::abandoned) return;
        if (!treatment_count_valid(trial.header)) {
            incomplete_box();
            identify = false;
            continue;
        }
        if (trial_save(trial) != 0) return;
        if (outcome == definition_outcome::list_patients) {
            patient_list(trial);
            return;
        }
    }
}

bool trial_chosen(trial_data& trial) {
    if (ui::catalogue_select(trial_catalogue, &trial.record) < 0) return false;
    title_from_record(trial);
    return true;
}

}  // namespace

void trial_randomize_patient(trial_data& trial) {
    if (!trial_chosen(trial)) return;
    patient_clear(trial);
    trial.new_trial = false;
    trial.from_identification = false;
    if (trial_header_read(trial.record.number, trial.header) != 0 || !treatment_count_valid(trial.header)) {
        // Never randomize under the treatments of the trial handled before: ask for them again.
        treatments_lost_box();
        treatments_clear(trial);
        ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Clinical Trials");
        trial_steps(trial, false);
        return;
    }
    ui::key_bar("<Esc>=Back to menu  <F1>=Help  <F5>=List patients", "Clinical Trials");
    trial_definition_show(trial);
    trial_steps(trial, true);
}

void trial_list_patients(trial_data& trial) {
    if (!trial_chosen(trial)) return;
    patient_list(trial);
}

void trial_create(trial_data& trial) {
    // Said before anything is typed; adding checks again when the trial is saved.
    if (store::catalogue_full(trial_catalogue)) return;
    trial_clear(trial);
    trial.new_trial = true;
    trial.from_identification = false;
    ui::key_bar("<Esc>=Previous menu  <F1>=Help", "Clinical Trials");
    trial_steps(trial, false);
}

void trial_delete(trial_data& trial) {
    if (ui::catalogue_select(trial_catalogue, &trial.record) < 0) return;
    const char* lines[3] = {"Are you sure you want to delete this clinical trial?",
                            "If you answer YES, all information about this trial", "will be permanently erased..."};
    if (ui::confirm_box("CONFIRM", 3, lines, ui::choice_no) != ui::choice_yes) return;
    // The file goes only with its entry: an entry left without its file would lose its treatments.
    store::catalogue_remove(trial_catalogue, &trial.record, trial_file_delete);
}

}  // namespace trials
