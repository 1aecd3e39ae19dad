// The module on the memory console: its menu, creating and editing a trial, randomizing from an
// existing one, the definition fixed once a patient is in, the trial whose file is gone, a header
// that cannot be written, and deleting.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/key_codes.h"
#include "platform/random_source.h"
#include "store/file_fault.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "store/trial_randomize.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/support/trial_files.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_fields.h"
#include "tests/trials/trial_screen.h"
#include "trials/trial_state.h"
#include "trials/trials_module.h"

namespace {

using namespace platform;
using file_test::file_bytes;
using file_test::file_put;
using screen_test::shot_bytes;
using screen_test::shots;
using trials_test::box_shot;
using trials_test::field;
using trials_test::shot_dump;

// Drives the trials menu from a script of keys and checks what it showed and what it left on disk.
// Each test enters a scratch directory, resets console and clock, writes the catalogue CLI.DAT and
// the trial files (CLI0.DAT, CLI1.DAT) it needs, queues its keys and calls trials_module(), which
// returns once the keys have led out of the menu. A screen is kept in shots at each key read, and
// the checks search those by position or box text. Zero keys left afterwards shows that script and
// screens stayed in step.
std::string catalogue_entry(const std::string& title, int number) {
    // The number follows the title field as two bytes, low byte first. The high byte is fixed at
    // zero, so this holds for numbers up to 255.
    return field(title, 60, 61) + std::string(1, static_cast<char>(number)) + std::string(1, '\0');
}

// Holds the random source fixed for the length of a test. The destructor puts the system source
// back even when an ASSERT leaves the test early, so later tests are not left with the fixed one.
struct fixed_source {
    fixed_source() { platform::random_fixed(31); }
    ~fixed_source() { platform::random_system(); }
};

// Starts with no kept screens and a set clock; the time "Thu Jan  1 10:00:00 2026" expected
// further down depends on clock_at(0, 0).
void module_start() {
    screen_test::start();
    trials_test::clock_at(0, 0);
}

// Gives -1 when no screen was kept. It serves mostly to choose the screen dumped with a failed
// check.
int last_shot() { return static_cast<int>(shots.size()) - 1; }

// Reads a trial back through the store rather than from the screen. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value, so after a failed read the caller goes
// on with whatever the trial then holds.
store::trial_data trial_read(int number) {
    store::trial_data trial;
    EXPECT_EQ(store::trial_file_read(number, trial), 0) << number;
    return trial;
}

// Through a definition of two treatments already named, from the title: the number, the two
// names, the two weights, the method and the number of strata factors.
void keys_through_definition() {
    // One Enter for each field: 1 title + 1 number + 2 names + 2 weights + 1 method + 1 factors =
    // 8. The count holds for two treatments only, since each treatment has a name and a weight of
    // its own.
    for (int k = 0; k < 8; ++k) memory_keys({key_enter});
}

TEST(TrialsModule, MenuHelpAndQuit) {
    file_test::scratch_dir dir;
    module_start();
    // A screen is kept just before each key is taken, so shots[k] shows the effect of the keys
    // before key k: shots[2] is the help page, shots[3] the menu after the space, shots[4] the
    // menu after 'q'. The letter only moves the highlight; Enter then chooses.
    memory_keys({key_down, key_f1, key_space, 'q', key_enter});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0);
    ASSERT_GE(shots.size(), 4u);
    const std::string& menu = shots[0];
    EXPECT_EQ(shot_bytes(menu, 0, 0, 30), "<Esc>=Previous menu  <F1>=Help");
    EXPECT_EQ(shot_bytes(menu, 1, 32, 15), "Clinical Trials");
    const char* items[] = {"Randomize a patient", "List all patients of a trial", "Create a new trial",
                           "Delete a trial", "Quit"};
    // The items stand on every second row from row 8, so "Create a new trial" (k = 2) is on row 12
    // and "Quit" on row 16.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(shot_bytes(menu, 8 + 2 * k, 25, static_cast<int>(std::strlen(items[k]))), items[k]);
    EXPECT_EQ(screen_test::shot_attr(menu, 8, 25), 0x70);
    EXPECT_EQ(shot_bytes(menu, 24, 0, 53), "Randomize a new patient in an existing clinical trial");
    // After the help page the first item is highlighted again.
    EXPECT_EQ(screen_test::shot_attr(shots[3], 8, 25), 0x70) << shot_dump(3);
    // Row 10 is the item that Down had highlighted before the help page was opened.
    EXPECT_EQ(screen_test::shot_attr(shots[3], 10, 25), 0x07);
    // Compared over all 80 columns, so that the tail of a longer hint shown earlier would be
    // noticed.
    EXPECT_EQ(shot_bytes(shots[4], 24, 0, 80), field("Go back to previous menu", 80, 80));
}

TEST(TrialsModule, TrialCreatedThenEditedFromIdentificationKeepsOneEntry) {
    file_test::scratch_dir dir;
    fixed_source source;
    module_start();
    memory_keys({'c', key_enter});
    memory_type("Aspirin");
    memory_keys({key_enter, '2', key_enter});
    memory_type("Placebo");
    memory_keys({key_enter});
    memory_type("ASA");
    // The first Enter ends the name "ASA"; the other four pass the two weights, the method and the
    // number of factors. The definition is then saved for the first time.
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter});
    // In the identification fields: back up through the weights and names to the title, change it.
    memory_keys({key_up, key_up, key_up, key_up, key_up, key_up, 'X'});
    keys_through_definition();
    // The first Esc leaves the identification, the second the menu.
    memory_keys({key_esc, key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    // The whole catalogue is compared: the second save must rename entry 0 in place, not add an
    // entry 1 beside it.
    EXPECT_EQ(file_bytes("CLI.DAT"), catalogue_entry("Xspirin", 0));
    store::trial_data trial = trial_read(0);
    EXPECT_EQ(trial.layout, store::trial_layout::chained);
    EXPECT_EQ(trial.definition.treatment_count, 2);
    // Names are kept padded with blanks to ten characters.
    EXPECT_STREQ(trial.definition.treatment_names[1], "ASA       ");
    EXPECT_TRUE(trial.allocations.empty());
}

TEST(TrialsModule, CreateWithFortyTrialsSaysSoBeforeTheDefinitionAndGoesBackToTheMenu) {
    file_test::scratch_dir dir;
    module_start();
    std::string catalogue;
    // Takes the numbers 0 to 39, which fills the catalogue.
    for (int n = 0; n < 40; ++n) catalogue += catalogue_entry("Trial " + std::to_string(n), n);
    file_put("CLI.DAT", catalogue);
    memory_keys({'c', key_enter, key_space, key_esc});  // Create; a key closes the message; Esc
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    int message = box_shot(
        "", {"There are too many data sets for", " this option. Please delete one", "   before creating a new one."});
    ASSERT_GE(message, 0) << shot_dump(last_shot());
    // Screens 0 and 1 are the menu before and after 'c', so a message at index 2 proves that no
    // definition field asked for a key first.
    EXPECT_EQ(message, 2) << shot_dump(message);
    EXPECT_EQ(shot_bytes(shots[3], 12, 25, 18), "Create a new trial") << shot_dump(3);
    EXPECT_EQ(file_bytes("CLI.DAT"), catalogue);
}

TEST(TrialsModule, RandomizingInAnExistingTrialAppendsThePatientAndNamesTheTreatment) {
    file_test::scratch_dir dir;
    fixed_source source;
    module_start();
    file_put("CLI.DAT", catalogue_entry("Other", 0) + catalogue_entry("Aspirin", 1));
    std::vector<std::pair<std::string, int>> nine;
    // Nine treatments fill the list down to its last checked row: treatment 1 is on row 9, so
    // treatment 9 is on row 9 + 8 = 17.
    for (const char* arm : {"A", "B", "C", "D", "E", "F", "G", "H", "I"}) nine.push_back({arm, 1});
    trial_test::trial_made(1, trial_test::definition(nine));
    // Kept before the run, to be compared with the start of the file once a patient has been
    // added.
    std::string header = file_bytes("CLI1.DAT");
    memory_keys({key_enter, key_down, key_enter});  // Randomize, the second trial
    memory_type("Doe Jane");
    // The Enters end the name and leave the next field empty, 'y' confirms, the space closes the
    // PLEASE NOTE box and Esc leaves the menu.
    memory_keys({key_enter, key_enter, 'y', key_space, key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0);
    int identification = trials_test::shot_with("New patient identification", 9, 43);
    // An index of -1 means that no screen matched; the test has to stop here, because the cast
    // below would turn it into a huge index.
    ASSERT_GE(identification, 0) << shot_dump(last_shot());
    const std::string& s = shots[static_cast<std::size_t>(identification)];
    EXPECT_EQ(shot_bytes(s, 0, 0, 49), "<Esc>=Back to menu  <F1>=Help  <F5>=List patients");
    EXPECT_EQ(shot_bytes(s, 3, 8, 7), "Aspirin");
    EXPECT_EQ(shot_bytes(s, 17, 3, 23), "Treatment 9: I         ");
    store::trial_data trial = trial_read(1);
    ASSERT_EQ(trial.allocations.size(), 1u);
    const store::trial_allocation& a = trial.allocations[0];
    EXPECT_EQ(trial_test::trimmed(a.patient_name), "Doe Jane");
    EXPECT_EQ(std::string(a.time), "Thu Jan  1 10:00:00 2026");
    // Treatments are numbered from 1 in an allocation but from 0 in the array of names.
    std::string name = trial_test::trimmed(trial.definition.treatment_names[a.treatment - 1]);
    // The expected text is built from the allocation read back from disk, not from a treatment
    // written into the test. Screen and file must therefore agree on the treatment, the time and
    // the hash behind the receipt.
    EXPECT_GE(box_shot("PLEASE NOTE", {"Patient Doe Jane is allocated to " + name + ".",
                                       "Sequence number 1, randomized on Thu Jan  1 10:00:00 2026",
                                       "Receipt: " + store::trial_hash_hex(a.hash, 8)}),
              0)
        << shot_dump(last_shot());
    // Just the leading 395 bytes are compared, as the file now holds a patient too. Adding one
    // must leave the definition at the front as it was.
    EXPECT_EQ(file_bytes("CLI1.DAT").substr(0, 395), header.substr(0, 395));
}

TEST(TrialsModule, TheDefinitionIsFixedOnceAPatientIsInAndANewTrialIsOffered) {
    file_test::scratch_dir dir;
    fixed_source source;
    module_start();
    file_put("CLI.DAT", catalogue_entry("Aspirin", 0));
    trial_test::trial_made(0, trial_test::definition({{"Placebo", 1}, {"ASA", 1}}));
    // The definition becomes fixed only with a patient in the trial, so without this allocation no
    // box would appear and the keys below would edit the trial itself.
    ASSERT_EQ(store::trial_randomize(0, trial_test::patient("1")).outcome, store::randomize_outcome::allocated);
    // Taken after the allocation, so the later comparison covers the patient as well as the
    // definition.
    std::string before = file_bytes("CLI0.DAT");
    const std::vector<std::string> fixed = {"Patients have been randomized into this trial: its",
                                            "definition is fixed. Create a new trial with the",
                                            "same definition, to be changed and saved as new?"};
    memory_keys({key_enter, key_enter, key_up, key_enter});  // Up: the box; No (preselected) stays
    memory_keys({key_up, 'y'});                              // Yes: a new trial of the same definition
    memory_keys({'2', key_enter});                           // its title "2spirin", then on
    // Seven Enters, one fewer than in keys_through_definition(), because the title has already had
    // its own.
    for (int k = 0; k < 7; ++k) memory_keys({key_enter});
    memory_keys({key_esc, key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    int first = box_shot("DEFINITION FIXED", fixed);
    ASSERT_GE(first, 0) << shot_dump(last_shot());
    // Searching from first + 1 finds the box of the second Up. If there is none the result is -1,
    // which is below first + 1 and fails the check.
    EXPECT_GE(box_shot("DEFINITION FIXED", fixed, first + 1), first + 1);
    EXPECT_EQ(file_bytes("CLI0.DAT"), before);
    // The copy takes the next number, 1, and the original entry keeps its title and place.
    EXPECT_EQ(file_bytes("CLI.DAT"), catalogue_entry("Aspirin", 0) + catalogue_entry("2spirin", 1));
    store::trial_data copy = trial_read(1);
    EXPECT_STREQ(copy.definition.treatment_names[1], "ASA       ");
    // The definition is copied without the patient.
    EXPECT_TRUE(copy.allocations.empty());
}

TEST(TrialsModule, InvalidNumberLeftWithF5IsIncomplete) {
    file_test::scratch_dir dir;
    fixed_source source;
    module_start();
    file_put("CLI.DAT", catalogue_entry("Aspirin", 0));
    trial_test::trial_made(0, trial_test::definition({{"Placebo", 1}, {"ASA", 1}}));
    std::string before = file_bytes("CLI0.DAT");
    memory_keys({key_enter, key_enter});                                 // Randomize, the only trial
    // Five Ups stop at the number, one field short of the title. The 0 typed there is not a valid
    // number of treatments, and F5 tries to leave with it.
    memory_keys({key_up, key_up, key_up, key_up, key_up, '0', key_f5});  // to the definition, up to the number
    memory_keys({key_space});                                            // closes the box
    // After the 2, seven Enters pass the number, two names, two weights, the method and the
    // factors, and so reach the identification again.
    memory_keys({'2', key_enter, key_enter, key_enter, key_enter, key_enter, key_enter, key_enter});
    memory_keys({key_esc, key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    int box = box_shot("ERROR", {"The information supplied so far", "       is incomplete."});
    ASSERT_GE(box, 0) << shot_dump(last_shot());
    // The definition starts again on the number, not on a weight that no longer exists.
    EXPECT_EQ(screen_test::shot_attr(shots[static_cast<std::size_t>(box + 1)], 6, 23), 0x70) << shot_dump(box + 1);
    EXPECT_EQ(file_bytes("CLI.DAT"), catalogue_entry("Aspirin", 0));
    EXPECT_EQ(trial_read(0).definition.treatment_count, 2);
    // Nobody may be allocated on the way, neither by F5 nor by passing through the definition
    // again.
    EXPECT_EQ(screen_test::shots_showing("PLEASE NOTE"), 0);
}

TEST(TrialsModule, TrialFileGoneAsksForTheTreatmentsAgain) {
    // "none" is a marker for no file at all, not the contents of one; the other round puts a file
    // there that cannot be read as a trial. Both must lead to the same box.
    for (std::string short_file : {std::string("none"), std::string(430, 'x')}) {
        file_test::scratch_dir dir;
        fixed_source source;
        module_start();
        file_put("CLI.DAT", catalogue_entry("Aspirin", 0) + catalogue_entry("Other", 1));
        if (short_file != "none") file_put("CLI0.DAT", short_file);
        // The trial handled before had seven treatments; none of them must carry over.
        std::vector<std::pair<std::string, int>> seven;
        for (const char* arm : {"Old drug", "B", "C", "D", "E", "F", "G"}) seven.push_back({arm, 1});
        // Trial 1 has a proper file, so it can be opened first and leave its seven treatments in
        // memory.
        trial_test::trial_made(1, trial_test::definition(seven));
        memory_keys({key_enter, key_down, key_enter, key_esc});  // Randomize in it, then back to the menu
        memory_keys({key_enter, key_enter, key_space});          // Randomize, the trial, the box
        memory_keys({key_enter, key_enter});                     // title kept, two treatments
        memory_type("Only");
        memory_keys({key_enter});
        memory_type("Other");
        // Five Enters: the first ends the name "Other", then two weights, the method and the
        // factors.
        for (int k = 0; k < 5; ++k) memory_keys({key_enter});  // the weights, method and factors
        memory_type("Doe");
        memory_keys({key_enter, key_enter, key_enter, key_space, key_esc});
        trials::trials_module();
        EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
        EXPECT_GT(screen_test::shots_showing("Old drug  "), 0);  // the other trial was in hand
        int box = box_shot("ERROR", {"The treatments of this trial are", "no longer on disk: enter them again."});
        ASSERT_GE(box, 0) << shot_dump(last_shot());
        // The screen after the box is the definition as it opens, before any key has changed it.
        const std::string& definition = shots[static_cast<std::size_t>(box + 1)];
        EXPECT_EQ(shot_bytes(definition, 3, 8, 8), "Aspirin ") << shot_dump(box + 1);
        // This is the place of the first treatment's name, where "Old drug  " would stand if the
        // trial opened before had carried over. The title above it still comes from the catalogue.
        EXPECT_EQ(shot_bytes(definition, 9, 16, 10), "          ") << shot_dump(box + 1);
        store::trial_data trial = trial_read(0);
        EXPECT_STREQ(trial.definition.treatment_names[0], "Only      ");
        ASSERT_EQ(trial.allocations.size(), 1u);
        EXPECT_EQ(screen_test::shots_showing("PLEASE NOTE"), 1);
    }
}

TEST(TrialsModule, HeaderThatCannotBeWrittenRandomizesNobody) {
    file_test::scratch_dir dir;
    module_start();
    // The first trial of an empty catalogue gets number 0, so its file is opened through this
    // link. If the link could not be made the save would succeed and the keys would no longer fit,
    // hence the ASSERT.
    ASSERT_EQ(::symlink("/dev/full", "CLI0.DAT"), 0);  // every write: no space left on the device
    memory_keys({'c', key_enter});
    memory_type("Aspirin");
    // The second Enter accepts the two treatments already offered.
    memory_keys({key_enter, key_enter});
    memory_type("A");
    memory_keys({key_enter});
    memory_type("B");
    // After the failed save the space closes the box and Esc leaves the menu, as the module goes
    // back there and not to the definition.
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_space, key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    EXPECT_GE(box_shot("", {"Unable to write on the disk"}), 0) << shot_dump(last_shot());
    EXPECT_EQ(screen_test::shots_showing("New patient identification"), 0);
    EXPECT_EQ(shot_bytes(shots.back(), 8, 25, 19), "Randomize a patient");  // back on the menu
    // The catalogue must not list a trial whose file was not written.
    EXPECT_EQ(file_bytes("CLI.DAT"), "");
    // is_symlink looks at the link itself, so this shows that the failed save neither removed nor
    // replaced it.
    EXPECT_TRUE(std::filesystem::is_symlink("CLI0.DAT"));
}

TEST(TrialsModule, NewTrialIsInTheCatalogueOnlyWithItsFile) {
    // Each step of saving a new trial failing in turn: the trial file is written before the
    // entry, so an entry never stands without its treatments, and one box tells the user.
    for (int step = 1;; ++step) {
        ASSERT_LT(step, 50) << "the save never got through";
        file_test::scratch_dir dir;
        module_start();
        store::file_fault_at(step);
        memory_keys({'c', key_enter});
        memory_type("Aspirin");
        memory_keys({key_enter, key_enter});
        memory_type("A");
        memory_keys({key_enter});
        memory_type("B");
        // The two Escs fit both outcomes. After a failed save they close the box and leave the
        // menu; after a good one they leave the identification and then the menu.
        memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_esc, key_esc});
        trials::trials_module();
        // With, say, 4 steps in a save, rounds 1 to 4 are hits, while round 5 runs through
        // untouched and is checked as the successful save.
        bool hit = store::file_fault_steps() >= step;
        store::file_fault_at(0);
        EXPECT_EQ(memory_keys_left(), 0) << step << shot_dump(last_shot());
        if (!hit) {
            EXPECT_EQ(file_bytes("CLI.DAT"), catalogue_entry("Aspirin", 0));
            EXPECT_STREQ(trial_read(0).definition.treatment_names[1], "B         ");
            break;
        }
        int box = box_shot("", {"Unable to write on the disk"});
        ASSERT_GE(box, 0) << step << shot_dump(last_shot());
        // Searching on from the box just found must give -1: a second message for the same failure
        // would appear here.
        EXPECT_EQ(box_shot("", {"Unable to write on the disk"}, box + 1), -1) << step;
        EXPECT_EQ(file_bytes("CLI.DAT"), "") << step;
        EXPECT_EQ(screen_test::shots_showing("New patient identification"), 0) << step;
    }
}

TEST(TrialsModule, EditedHeaderThatCannotBeWrittenKeepsTheTrial) {
    file_test::scratch_dir dir;
    module_start();
    file_put("CLI.DAT", catalogue_entry("Aspirin", 0));
    ASSERT_EQ(::symlink("/dev/full", "CLI0.DAT"), 0);
    // The file reads from /dev/full as zeros: the treatments are asked for again, then the header
    // cannot be written.
    memory_keys({key_enter, key_enter, key_space, key_enter, key_enter});
    memory_type("A");
    memory_keys({key_enter});
    memory_type("B");
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_space, key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    EXPECT_GE(box_shot("", {"Unable to write on the disk"}), 0) << shot_dump(last_shot());
    EXPECT_EQ(screen_test::shots_showing("New patient identification"), 0);
    // Unlike a new trial, this one was listed beforehand, and a failed save must not take its
    // entry away.
    EXPECT_EQ(file_bytes("CLI.DAT"), catalogue_entry("Aspirin", 0));
}

TEST(TrialsModule, DeletingRemovesTheEntryAndTheFile) {
    file_test::scratch_dir dir;
    module_start();
    file_put("CLI.DAT", catalogue_entry("First", 0) + catalogue_entry("Second", 1));
    trial_test::trial_made(0, trial_test::definition({{"A", 1}, {"B", 1}}));
    trial_test::trial_made(1, trial_test::definition({{"A", 1}, {"B", 1}}));
    // The last Enter answers the question with No, so the same trial is still listed for the next
    // line to choose.
    memory_keys({'d', key_enter, key_down, key_enter, key_enter});  // No is preselected
    memory_keys({'d', key_enter, key_down, key_enter, 'y', key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0);
    int question =
        box_shot("CONFIRM", {"Are you sure you want to delete this clinical trial?",
                             "If you answer YES, all information about this trial", "will be permanently erased..."});
    EXPECT_GE(question, 0);
    EXPECT_EQ(file_bytes("CLI.DAT"), catalogue_entry("First", 0));
    // The other trial's file must survive the deletion.
    EXPECT_TRUE(std::filesystem::exists("CLI0.DAT"));
    EXPECT_FALSE(std::filesystem::exists("CLI1.DAT"));

    // A catalogue that cannot be rewritten keeps the entry, and the entry keeps its file.
    module_start();
    // The first file step of a deletion is the rewriting of the catalogue. When that fails the
    // trial file must not be touched, or the entry would be left without its treatments.
    store::file_fault_at(1);
    // One trial is left, so no Down is needed; the space closes the error box.
    memory_keys({'d', key_enter, key_enter, 'y', key_space, key_esc});
    trials::trials_module();
    store::file_fault_at(0);
    EXPECT_EQ(memory_keys_left(), 0);
    EXPECT_GE(box_shot("", {"Unable to write on the disk"}), 0) << shot_dump(last_shot());
    EXPECT_EQ(file_bytes("CLI.DAT"), catalogue_entry("First", 0));
    EXPECT_TRUE(std::filesystem::exists("CLI0.DAT"));
}

TEST(TrialsModule, PatientsListedFromTheMenuAndFromIdentification) {
    file_test::scratch_dir dir;
    module_start();
    file_put("CLI.DAT", catalogue_entry("Aspirin", 0));
    trial_test::trial_made(0, trial_test::definition({{"A", 1}, {"B", 1}}));
    memory_keys({'l', key_enter, key_enter, key_esc});     // List, the trial, back
    memory_keys({key_enter, key_enter, key_f5, key_esc});  // Randomize, the trial, F5, back
    memory_keys({key_esc});
    trials::trials_module();
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    const std::string heading = "  Seq Randomization time       Trt Patient name         Chart number";
    int first = trials_test::shot_with(heading, 6, 0);
    ASSERT_GE(first, 0) << shot_dump(last_shot());
    // The search goes on behind the first list, so the list opened from the menu cannot pass for
    // the one opened with F5.
    EXPECT_GE(trials_test::shot_with(heading, 6, 0, first + 1), first + 1);
    EXPECT_EQ(shot_bytes(shots.back(), 8, 25, 19), "Randomize a patient");
}

}  // namespace
