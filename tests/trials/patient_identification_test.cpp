// The identification step: who counts as identified, the confirmation, and randomizing, which
// announces a treatment only once the patient is in the trial file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <cstring>

#include "platform/key_codes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_fields.h"
#include "tests/trials/trial_screen.h"
#include "trials/generator.h"
#include "trials/patient_identification.h"
#include "trials/trial_state.h"

namespace {

using namespace platform;
using file_test::file_bytes;
using screen_test::shots;
using trials_test::box_shot;
using trials_test::field;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_data trial;

const std::vector<std::string> unidentified = {"The information supplied so far is insufficient",
                                               "to identify the patient. You must supply either",
                                               "a name or a chart number to randomize a patient."};
const std::vector<std::string> randomize_question = {"Are you sure you want to randomize this patient?"};
const std::vector<std::string> disk_full = {"Unable to write on the disk"};

std::vector<std::string> announcement(int treatment) {
    return {std::string(38, ' '), "This patient will receive treatment " + std::to_string(treatment) + ".", " "};
}

// Trial 3 with nine treatments on disk, a fresh run of the program at 10:00:00.
void nine_treatment_trial() {
    screen_test::start();
    trials::trial_clear(trial);
    trial.record.number = 3;
    trial.header.treatment_count = 9;
    ASSERT_EQ(trials::trial_header_write(3, trial.header), 0);
    trials::generator_restart();
    trials_test::clock_at(0, 0);
}

std::string record_bytes(const char* name, const char* chart, int treatment, const char* time) {
    return field(name, 20, 21) + field(chart, 20, 21) + std::string(1, static_cast<char>(treatment)) +
           std::string(1, '\0') + field(time, 24, 26);
}

TEST(PatientIdentification, BothFieldsBlankIsRefused) {
    file_test::scratch_dir dir;
    nine_treatment_trial();
    memory_keys({key_enter, key_enter, key_space, key_esc});
    EXPECT_EQ(trials::patient_identification(trial), trials::identification_menu);
    EXPECT_GE(box_shot("UNIDENTIFIED PATIENT", unidentified), 0) << shot_dump(1);
    EXPECT_EQ(box_shot("CONFIRM", randomize_question), -1);
    EXPECT_EQ(file_bytes("CLI3.DAT").size(), 103u);
    EXPECT_EQ(memory_keys_left(), 0);
}

TEST(PatientIdentification, NameOrChartNumberAloneIsEnoughAndIsRecorded) {
    struct patient {
        const char* name;
        const char* chart;
    };
    const patient cases[] = {{"Doe Jane", ""}, {"", "A-1"}, {"Roe Richard", "77/1234"}};
    for (const patient& p : cases) {
        file_test::scratch_dir dir;
        nine_treatment_trial();
        memory_type(p.name);
        memory_keys({key_enter});
        memory_type(p.chart);
        memory_keys({key_enter, key_enter, key_space});  // Yes is preselected
        EXPECT_EQ(trials::patient_identification(trial), trials::identification_menu);
        int question = box_shot("CONFIRM", randomize_question);
        int note = box_shot("PLEASE NOTE", announcement(5));
        EXPECT_GE(question, 0) << p.name << p.chart << "\n" << shot_dump(static_cast<int>(shots.size()) - 1);
        EXPECT_GT(note, question) << shot_dump(static_cast<int>(shots.size()) - 1);
        std::string file = file_bytes("CLI3.DAT");
        ASSERT_EQ(file.size(), 173u);
        EXPECT_EQ(file.substr(103), record_bytes(p.name, p.chart, 5, "Thu Jan  1 10:00:00 2026"));
    }
}

TEST(PatientIdentification, KeysThatRandomizeNobody) {
    struct ending {
        std::initializer_list<int> keys;
        trials::identification_result result;
    };
    const ending cases[] = {
        {{'D', 'o', 'e', key_enter, key_enter, 'n'}, trials::identification_menu},  // No drops the patient
        {{'D', 'o', 'e', key_esc}, trials::identification_menu},
        {{'D', 'o', 'e', key_up}, trials::identification_definition},
        {{key_down, 'A', key_f5}, trials::identification_list},
        {{'D', 'o', 'e', key_f3, key_f10, key_esc}, trials::identification_menu},  // other keys: edited again
    };
    for (const ending& e : cases) {
        file_test::scratch_dir dir;
        nine_treatment_trial();
        memory_keys(e.keys);
        EXPECT_EQ(trials::patient_identification(trial), e.result);
        EXPECT_EQ(memory_keys_left(), 0);
        EXPECT_EQ(file_bytes("CLI3.DAT").size(), 103u);
        EXPECT_EQ(screen_test::shots_showing("PLEASE NOTE"), 0);
    }
}

TEST(PatientIdentification, UnwrittenPatientIsNotAnnounced) {
    file_test::scratch_dir dir;
    nine_treatment_trial();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lower = old;
    lower.rlim_cur = 103 + 30;  // 30 bytes of the record go through, then the disk is full
    setrlimit(RLIMIT_FSIZE, &lower);
    memory_type("Doe");
    memory_keys({key_enter, key_enter, key_enter, key_space});
    EXPECT_EQ(trials::patient_identification(trial), trials::identification_menu);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_GE(box_shot("", disk_full), 0) << shot_dump(static_cast<int>(shots.size()) - 1);
    EXPECT_EQ(screen_test::shots_showing("PLEASE NOTE"), 0);
    EXPECT_EQ(file_bytes("CLI3.DAT").size(), 103u);
}

}  // namespace
