// The identification fields, their checks, and randomizing: draw, record, then announce.
#include "trials/patient_identification.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "report/trial_report.h"
#include "store/data_file_io.h"
#include "store/trial_randomize.h"
#include "trials/definition_fields.h"
#include "trials/level_choice.h"
#include "ui/box.h"
#include "ui/entry_messages.h"
#include "ui/entry_screen.h"
#include "ui/field.h"

namespace trials {
namespace {

// Same column as the patient's fields and four rows below their top, so both forms can stand on
// the screen together.
constexpr ui::cell strata_at{13, 37};

// The entry screen carries its state as an untyped pointer; whatever is passed to these functions
// as data must therefore point to a trial_in_hand.
trial_in_hand& in_hand_of(void* data) { return *static_cast<trial_in_hand*>(data); }

platform::key identification_form(trial_in_hand& in_hand, int mode) {
    // The form gets pointers into the patient in hand, so there is no copy here to be stored back
    // after the edit.
    char* values[2] = {in_hand.patient.patient_name, in_hand.patient.chart_number};
    const char* labels[2] = {"Patient name: ", "Chart number: "};
    return ui::field_text("New patient identification", patient_form_at, 2, store::trial_patient_width, values, labels,
                          0, 0, mode);
}

// Blanks and zero bytes both count as empty, and the scan goes over the whole width rather than
// stopping at the first zero byte.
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

// The lines of a box that tells an allocation, each at most 70 characters.
std::vector<std::string> allocation_lines(const store::trial_data& trial, const store::trial_allocation& a) {
    std::vector<std::string> lines = {report::trial_allocated_text(trial.definition, a) + ".",
                                      "Sequence number " + std::to_string(a.sequence) + ", randomized on " + a.time};
    // A trial whose stratum text is empty gets no stratum line; the receipt below is treated the
    // same way.
    std::string stratum = report::trial_stratum_text(trial.definition, a.levels);
    if (!stratum.empty()) lines.push_back("Stratum: " + stratum);
    std::string receipt = report::trial_receipt(trial, a);
    if (!receipt.empty()) lines.push_back("Receipt: " + receipt);
    for (std::string& line : lines)
        if (line.size() > 70) line.resize(70);
    return lines;
}

// Takes at most 8 lines, the size of texts. The callers stay below that: an allocation gives two
// to four lines, and the box for a known chart number adds one. The pointers refer to the strings
// in lines, which outlive the call of the box.
void lines_box(const char* title, const std::vector<std::string>& lines) {
    const char* texts[8];
    int n = 0;
    for (const std::string& line : lines) texts[n++] = line.c_str();
    ui::message_box(title, n, texts);
}

void announcement_box(const store::trial_data& trial, const store::trial_allocation& a) {
    lines_box("PLEASE NOTE", allocation_lines(trial, a));
}

void already_randomized_box(const store::trial_data& trial, const store::trial_allocation& a) {
    std::vector<std::string> lines = allocation_lines(trial, a);
    // Put in after the lines were cut to 70 characters, so this heading has to keep within that
    // width by itself.
    lines.insert(lines.begin(), "This chart number is already in the trial:");
    lines_box("PLEASE NOTE", lines);
}

// The keys that may end the editing of a form here. Others that a form gives back, such as F3 from
// the levels, make identification_edit open the same form again.
bool walk_key(platform::key key) {
    switch (key) {
    case platform::key_esc:
    case platform::key_f2:
    case platform::key_f5:
    case platform::key_up:
    case platform::key_enter:
    case platform::key_down: return true;
    default: return false;
    }
}

// The name and chart number, then the patient's level of each factor: a key the walk acts on
// leaves (Esc, F2, F5, Up on the first line, Enter or Down after the last); Up from the levels
// goes back to the chart number.
platform::key identification_edit(void* data, int) {
    trial_in_hand& in_hand = in_hand_of(data);
    bool on_levels = false;
    for (;;) {
        // The two forms take turns inside this one element, and on_levels tells which has the
        // keys. The levels are entered at their first factor each time.
        platform::key key =
            on_levels ? levels_choice(in_hand.trial.definition, in_hand.patient.levels, strata_at, 0, ui::mode_edit)
                      : identification_form(in_hand, ui::mode_edit);
        if (!walk_key(key)) continue;
        bool forward = key == platform::key_enter || key == platform::key_down;
        // Enter or Down from the fields goes on to the levels only when the trial has factors;
        // without them the key is given back at once. From the levels these keys arrive only after
        // the last factor, so they leave too, while Up returns to the fields. Esc, F2 and F5 leave
        // from either form.
        if (!on_levels && forward && in_hand.trial.definition.factor_count > 0) on_levels = true;
        else if (on_levels && key == platform::key_up) on_levels = false;
        else return key;
    }
}

void identification_show(void* data) { identification_form(in_hand_of(data), ui::mode_display); }
void strata_show(void* data) {
    trial_in_hand& in_hand = in_hand_of(data);
    levels_choice(in_hand.trial.definition, in_hand.patient.levels, strata_at, 0, ui::mode_display);
}

// Runs as the screen's complete check and tells the user what is lacking before it gives false.
// Identity is tested first, so a patient lacking both a name or number and a level sees only the
// first box.
bool identified_or_said(void* data) {
    trial_in_hand& in_hand = in_hand_of(data);
    if (!patient_identified(in_hand)) {
        unidentified_box();
        return false;
    }
    // A negative stratum stands for levels that do not place the patient in one, for instance a
    // factor still at 0.
    if (store::trial_stratum_of(in_hand.trial.definition, in_hand.patient.levels) >= 0) return true;
    ui::error_box("Choose the patient's level of each", "  strata factor (the space bar", "    shows the next level).");
    return false;
}

void patient_show(void* data) {
    identification_show(data);
    strata_show(data);
}

// One element covers both forms, so moving between them is the work of identification_edit and not
// of the walk; patient_show draws the two together.
const ui::entry_element elements[] = {{identification_edit, patient_show, nullptr}};

// Walked under the key bar of the trial: Esc for the menu, F5 for the patient list, Up back to the
// definition, Enter on an identified patient (with a level of each factor) to randomize.
const ui::entry_screen identification{.title = "Clinical Trials",
                                      .key_hints = "<Esc>=Back to menu  <F1>=Help  <F5>=List patients",
                                      .elements = elements,
                                      .element_count = 1,
                                      .complete = identified_or_said,
                                      .state = nullptr,
                                      .aside_key = platform::key_f5,
                                      .up_leaves = true};

}  // namespace

bool patient_identified(const trial_in_hand& in_hand) {
    return !blank(in_hand.patient.patient_name, store::trial_patient_width) ||
           !blank(in_hand.patient.chart_number, store::trial_patient_width);
}

void patient_identification_show(trial_in_hand& in_hand) {
    // The strata form draws nothing for a trial without factors, so what stood in this area before
    // has to be blanked first.
    right_area_clear();
    identification_show(&in_hand);
    strata_show(&in_hand);
}

identification_result patient_identification(trial_in_hand& in_hand) {
    switch (ui::entry_walk(identification, &in_hand)) {
    case ui::entry_outcome::aside: return identification_result::list;
    case ui::entry_outcome::back: return identification_result::definition;
    case ui::entry_outcome::analyse:
        // Answering no also ends at the menu. The returned code is not needed here because
        // patient_randomize shows a box for each outcome itself.
        if (randomizing_confirmed()) patient_randomize(in_hand);
        return identification_result::menu;
    case ui::entry_outcome::left: break;
    }
    return identification_result::menu;
}

int patient_randomize(trial_in_hand& in_hand) {
    // Drawn and recorded under the trial file's lock, then announced: a patient told a treatment
    // that was never recorded would be lost, and one recorded already is not drawn again.
    store::randomize_result result = store::trial_randomize(in_hand.record.number, in_hand.patient);
    // In both cases the result brings the trial that replaces the one in hand; after the other
    // outcomes the trial in hand stays as it was.
    if (result.outcome == store::randomize_outcome::allocated ||
        result.outcome == store::randomize_outcome::already_in_trial) {
        // The title in hand is kept across the replacement. It must be copied out before the
        // assignment, which overwrites it, and put back afterwards.
        char title[store::title_width + 1];
        std::memcpy(title, in_hand.trial.title, sizeof title);
        in_hand.trial = result.trial;
        std::memcpy(in_hand.trial.title, title, sizeof title);
    }
    switch (result.outcome) {
    case store::randomize_outcome::allocated: announcement_box(result.trial, result.allocation); return 0;
    // The allocation shown is the earlier one of this chart number, and the 1 lets a caller tell
    // this from a new allocation.
    case store::randomize_outcome::already_in_trial: already_randomized_box(result.trial, result.allocation); return 1;
    case store::randomize_outcome::not_written: store::unable_to_write(); return -2;
    case store::randomize_outcome::missing:
        ui::error_box("The file of this trial is no longer", "  on disk: nobody was randomized.");
        return -1;
    case store::randomize_outcome::no_random:
        ui::error_box("The system's random generator cannot", "  be read: nobody was randomized.");
        return -3;
    case store::randomize_outcome::unidentified: unidentified_box(); return -4;
    // Every outcome not named above ends here and shares -4 with the unidentified patient, so the
    // code alone does not tell the two apart; the boxes do.
    default:
        ui::error_box("The file of this trial does not pass its", "check: nobody was randomized. The command",
                      "corvale verify CLI says why.");
        return -4;
    }
}

}  // namespace trials
