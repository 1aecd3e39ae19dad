// The identification step: who counts as identified, the level of each factor chosen from its
// levels, the confirmation, and randomizing, which announces the treatment by name (with the
// sequence number, stratum, time and receipt) only once the patient is in the trial's file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "platform/key_codes.h"
#include "platform/random_source.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/support/trial_files.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_screen.h"
#include "trials/patient_identification.h"
#include "trials/trial_state.h"

namespace {

using namespace platform;
using file_test::file_bytes;
using screen_test::shots;
using trials_test::box_shot;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_in_hand in_hand;

const std::vector<std::string> unidentified = {"The information supplied so far is insufficient",
                                               "to identify the patient. You must supply either",
                                               "a name or a chart number to randomize a patient."};
const std::vector<std::string> randomize_question = {"Are you sure you want to randomize this patient?"};

const char* const arms[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta", "Iota"};

struct fixed_source {
    fixed_source() { platform::random_fixed(17); }
    ~fixed_source() { platform::random_system(); }
};

// Trial 3 on disk, nine treatments or the definition given, in hand as the module reads it; the
// clock at 10:00:00.
void trial_on_disk(const store::trial_definition* d = nullptr) {
    screen_test::start();
    trials_test::clock_at(0, 0);
    std::vector<std::pair<std::string, int>> nine;
    for (const char* arm : arms) nine.push_back({arm, 1});
    trials::trial_clear(in_hand);
    in_hand.record.number = 3;
    trial_test::trial_made(3, d != nullptr ? *d : trial_test::definition(nine));
    ASSERT_EQ(store::trial_file_read(3, in_hand.trial), 0);
}

// The allocations the file holds now.
std::vector<store::trial_allocation> recorded() {
    store::trial_data trial;
    EXPECT_EQ(store::trial_file_read(3, trial), 0);
    return trial.allocations;
}

// The box that announces the allocation as the file holds it.
std::vector<std::string> announcement(const store::trial_allocation& a, const std::string& id,
                                      const std::string& stratum = "") {
    std::vector<std::string> lines = {
        "Patient " + id + " is allocated to " +
            trial_test::trimmed(in_hand.trial.definition.treatment_names[a.treatment - 1]) + ".",
        "Sequence number " + std::to_string(a.sequence) + ", randomized on " + a.time};
    if (!stratum.empty()) lines.push_back("Stratum: " + stratum);
    lines.push_back("Receipt: " + store::trial_hash_hex(a.hash, 8));
    return lines;
}

int last_shot() { return static_cast<int>(shots.size()) - 1; }

TEST(PatientIdentification, BothFieldsBlankIsRefused) {
    file_test::scratch_dir dir;
    fixed_source source;
    trial_on_disk();
    memory_keys({key_enter, key_enter, key_space, key_esc});
    EXPECT_EQ(trials::patient_identification(in_hand), trials::identification_result::menu);
    EXPECT_GE(box_shot("UNIDENTIFIED PATIENT", unidentified), 0) << shot_dump(1);
    EXPECT_EQ(box_shot("CONFIRM", randomize_question), -1);
    EXPECT_EQ(file_bytes("CLI3.DAT").size(), 431u);
    EXPECT_EQ(memory_keys_left(), 0);
}

TEST(PatientIdentification, NameOrChartNumberAloneIsEnoughAndTheTreatmentIsAnnouncedByName) {
    struct patient {
        const char* name;
        const char* chart;
        const char* id;  // the chart number, or the name without one
    };
    const patient cases[] = {{"Doe Jane", "", "Doe Jane"}, {"", "A-1", "A-1"}, {"Roe Richard", "77/1234", "77/1234"}};
    for (const patient& p : cases) {
        file_test::scratch_dir dir;
        fixed_source source;
        trial_on_disk();
        memory_type(p.name);
        memory_keys({key_enter});
        memory_type(p.chart);
        memory_keys({key_enter, key_enter, key_space});  // Yes is preselected
        EXPECT_EQ(trials::patient_identification(in_hand), trials::identification_result::menu);
        std::vector<store::trial_allocation> file = recorded();
        ASSERT_EQ(file.size(), 1u) << p.id;
        const store::trial_allocation& a = file[0];
        EXPECT_EQ(trial_test::trimmed(a.patient_name), p.name);
        EXPECT_EQ(trial_test::trimmed(a.chart_number), p.chart);
        EXPECT_EQ(std::string(a.time), "Thu Jan  1 10:00:00 2026");
        int question = box_shot("CONFIRM", randomize_question);
        int note = box_shot("PLEASE NOTE", announcement(a, p.id));
        EXPECT_GE(question, 0) << p.id;
        EXPECT_GT(note, question) << shot_dump(last_shot());
        // The trial in hand now holds the allocation.
        ASSERT_EQ(in_hand.trial.allocations.size(), 1u);
        EXPECT_EQ(in_hand.trial.allocations[0].treatment, a.treatment);
    }
}

TEST(PatientIdentification, LevelsAreChosenFromTheFactorsLevelsNeverTyped) {
    file_test::scratch_dir dir;
    fixed_source source;
    const store::trial_definition d =
        trial_test::definition({{"Placebo", 1}, {"Aspirin", 1}}, store::trial_method::blocks, {2, 4},
                               {{"Age", {"<60", "60-69", ">=70"}}, {"Sex", {"M", "F"}}});
    trial_on_disk(&d);
    memory_type("Doe");
    memory_keys({key_enter, key_enter});
    // Age: letters do nothing, the space bar goes on from none to <60 and 60-69, Left back to <60,
    // Left again round to >=70; a digit chooses its level. Sex: Right from none to M.
    memory_keys({'x', key_space, key_space, key_left, key_left, '2', key_enter, key_right, key_enter});
    memory_keys({key_enter});  // Yes
    memory_keys({key_space});  // the announcement closed
    EXPECT_EQ(trials::patient_identification(in_hand), trials::identification_result::menu);
    EXPECT_EQ(memory_keys_left(), 0) << shot_dump(last_shot());
    std::vector<store::trial_allocation> file = recorded();
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].levels[0], 2);
    EXPECT_EQ(file[0].levels[1], 1);
    EXPECT_GE(box_shot("PLEASE NOTE", announcement(file[0], "Doe", "Age 60-69, Sex M")), 0) << shot_dump(last_shot());
    // The form as it stood after the space bar's second press: Age 60-69 in reverse video, in the
    // frame under the patient's fields.
    int chosen = trials_test::shot_with("60-69", 14, 44);
    ASSERT_GE(chosen, 0) << shot_dump(last_shot());
    const std::string& shot = shots[static_cast<std::size_t>(chosen)];
    EXPECT_EQ(screen_test::shot_attr(shot, 14, 44), 0x70) << shot_dump(chosen);
    EXPECT_EQ(screen_test::shot_bytes(shot, 14, 39, 4), "Age:");
    EXPECT_EQ(screen_test::shot_bytes(shot, 15, 39, 4), "Sex:");
    EXPECT_EQ(screen_test::shot_bytes(shot, 13, 37, 1), screen_test::cp437("┌"));

    // A factor left without its level: the box, and nobody is randomized.
    trials::patient_clear(in_hand);
    screen_test::shots.clear();
    memory_type("Roe");
    memory_keys({key_enter, key_enter, key_space, key_enter, key_enter});
    memory_keys({key_space, key_esc});
    EXPECT_EQ(trials::patient_identification(in_hand), trials::identification_result::menu);
    EXPECT_GE(box_shot("ERROR", {"Choose the patient's level of each", "  strata factor (the space bar",
                                 "    shows the next level)."}),
              0)
        << shot_dump(last_shot());
    EXPECT_EQ(recorded().size(), 1u);
}

TEST(PatientIdentification, KeysThatRandomizeNobody) {
    struct ending {
        std::initializer_list<int> keys;
        trials::identification_result result;
    };
    const ending cases[] = {
        {{'D', 'o', 'e', key_enter, key_enter, 'n'}, trials::identification_result::menu},  // No drops the patient
        {{'D', 'o', 'e', key_esc}, trials::identification_result::menu},
        {{'D', 'o', 'e', key_up}, trials::identification_result::definition},
        {{key_down, 'A', key_f5}, trials::identification_result::list},
        {{'D', 'o', 'e', key_f3, key_f10, key_esc}, trials::identification_result::menu},  // other keys: edited again
    };
    for (const ending& e : cases) {
        file_test::scratch_dir dir;
        fixed_source source;
        trial_on_disk();
        memory_keys(e.keys);
        EXPECT_EQ(trials::patient_identification(in_hand), e.result);
        EXPECT_EQ(memory_keys_left(), 0);
        EXPECT_EQ(file_bytes("CLI3.DAT").size(), 431u);
        EXPECT_EQ(screen_test::shots_showing("PLEASE NOTE"), 0);
    }
}

TEST(PatientIdentification, UnwrittenOrUndrawnPatientIsNotAnnounced) {
    file_test::scratch_dir dir;
    fixed_source source;
    trial_on_disk();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lower = old;
    lower.rlim_cur = 431 + 30;  // 30 bytes of the record go through, then the disk is full
    setrlimit(RLIMIT_FSIZE, &lower);
    memory_type("Doe");
    memory_keys({key_enter, key_enter, key_enter, key_space});
    EXPECT_EQ(trials::patient_identification(in_hand), trials::identification_result::menu);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_GE(box_shot("", {"Unable to write on the disk"}), 0) << shot_dump(last_shot());
    EXPECT_EQ(screen_test::shots_showing("PLEASE NOTE"), 0);
    EXPECT_EQ(file_bytes("CLI3.DAT").size(), 431u);

    // The system's generator cannot be read: nothing is drawn.
    screen_test::shots.clear();
    platform::random_failing();
    memory_keys({key_enter, key_enter, key_enter, key_space});
    EXPECT_EQ(trials::patient_identification(in_hand), trials::identification_result::menu);
    EXPECT_GE(box_shot("ERROR", {"The system's random generator cannot", "  be read: nobody was randomized."}), 0)
        << shot_dump(last_shot());
    EXPECT_EQ(screen_test::shots_showing("PLEASE NOTE"), 0);
    EXPECT_EQ(file_bytes("CLI3.DAT").size(), 431u);
}

}  // namespace
