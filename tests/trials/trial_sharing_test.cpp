// Trial files shared by two programs and handled again: randomizing from two processes at once
// loses nobody and records what was announced; a chart number already in the trial is not
// randomized twice; a FIFO, a device or a directory in the trial file's place never blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/key_codes.h"
#include "store/catalogue.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/support/two_programs.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_fields.h"
#include "tests/trials/trial_screen.h"
#include "trials/generator.h"
#include "trials/patient_identification.h"
#include "trials/trial_state.h"
#include "trials/trials_module.h"

namespace {

using namespace platform;
using file_test::file_bytes;
using file_test::file_put;
using trials_test::box_shot;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_data trial;

// Trial 0 with three treatments on disk, a fresh run of the program.
void three_treatment_trial() {
    screen_test::start();
    trials::trial_clear(trial);
    trial.record.number = 0;
    trial.header.treatment_count = 3;
    ASSERT_EQ(trials::trial_header_write(0, trial.header), 0);
    trials::generator_restart();
}

void identify(const std::string& name, const std::string& chart) {
    std::string n = trials_test::field(name, 20, 21), c = trials_test::field(chart, 20, 21);
    std::memcpy(trial.patient_name, n.data(), 21);
    std::memcpy(trial.chart_number, c.data(), 21);
}

// The treatment that the last "PLEASE NOTE" box announced, or 0.
int announced() {
    const std::string prefix = "This patient will receive treatment ";
    for (auto shot = screen_test::shots.rbegin(); shot != screen_test::shots.rend(); ++shot) {
        std::string text = screen_test::shot_text(*shot);
        std::size_t at = text.find(prefix);
        if (at != std::string::npos) return text[at + prefix.size()] - '0';
    }
    return 0;
}

TEST(TrialSharing, TwoProgramsRandomizingAtOnceLoseNobody) {
    file_test::scratch_dir dir;
    three_treatment_trial();
    static constexpr int per_program = 100;
    file_test::two_programs_at_once([](int p) {
        // Each program notes the treatment it announced to each of its patients.
        screen_test::start();
        std::ofstream notes("announced" + std::to_string(p));
        for (int k = 0; k < per_program; ++k) {
            std::string chart = std::string(1, static_cast<char>('A' + p)) + std::to_string(k);
            identify("Patient", chart);
            screen_test::shots.clear();
            int result = trials::patient_randomize(trial);
            notes << chart << ' ' << (result == 0 ? announced() : -1) << '\n';
        }
        return 0;
    });
    std::map<std::string, int> told;
    for (int p = 0; p < 2; ++p) {
        std::ifstream notes("announced" + std::to_string(p));
        std::string chart;
        int treatment = 0;
        while (notes >> chart >> treatment) told[chart] = treatment;
    }
    ASSERT_EQ(told.size(), 2u * per_program);
    std::string file = file_bytes("CLI0.DAT");
    ASSERT_EQ(file.size(), 103u + 70u * 2 * per_program);
    std::map<std::string, int> recorded;
    for (std::size_t at = 103; at < file.size(); at += 70) {
        std::string chart = file.substr(at + 21, 20);
        chart.erase(chart.find_last_not_of(' ') + 1);
        EXPECT_EQ(recorded.count(chart), 0u) << chart << " twice";
        recorded[chart] = file[at + 42];
    }
    for (const auto& [chart, treatment] : told) {
        EXPECT_GE(treatment, 1) << chart;
        EXPECT_EQ(recorded[chart], treatment) << chart;
    }
}

TEST(TrialSharing, ChartNumberRandomizedAgainShowsTheTreatmentItHas) {
    file_test::scratch_dir dir;
    three_treatment_trial();
    trials_test::clock_at(0, 4);
    identify("Smith", "12345");
    ASSERT_EQ(trials::patient_randomize(trial), 0);
    int first = announced();
    std::string once = file_bytes("CLI0.DAT");
    ASSERT_EQ(once.size(), 173u);

    // Killed before the announcement, or typed again: the same chart number, another name.
    screen_test::shots.clear();
    trials_test::clock_at(30, 0);
    identify("J. Smith", "12345");
    EXPECT_EQ(trials::patient_randomize(trial), 1);
    EXPECT_EQ(file_bytes("CLI0.DAT"), once);
    EXPECT_GE(box_shot("PLEASE NOTE", {"This chart number is already in the trial.",
                                       "This patient was randomized on Thu Jan  1 10:00:04 2026",
                                       "and receives treatment " + std::to_string(first) + "."}),
              0)
        << shot_dump(static_cast<int>(screen_test::shots.size()) - 1);
    EXPECT_EQ(announced(), 0);

    // A patient known by name only is randomized each time, as before.
    identify("Jones", "");
    EXPECT_EQ(trials::patient_randomize(trial), 0);
    identify("Jones", "");
    EXPECT_EQ(trials::patient_randomize(trial), 0);
    EXPECT_EQ(file_bytes("CLI0.DAT").size(), 103u + 3 * 70u);
}

TEST(TrialSharing, SpecialFileInTheTrialFilesPlaceNeverBlocks) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        file_test::scratch_dir dir;
        file_put("CLI.DAT", trials_test::field("Aspirin", 60, 61) + std::string(2, '\0'));
        bool made = kind == 0   ? ::mkfifo("CLI0.DAT", 0666) == 0
                    : kind == 1 ? ::symlink("/dev/zero", "CLI0.DAT") == 0
                                : std::filesystem::create_directory("CLI0.DAT");
        ASSERT_TRUE(made);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(10);
            screen_test::start();
            // Randomize: the treatments are not on disk; then list the patients; then out.
            memory_keys({key_enter, key_enter, key_space, key_esc, key_down, key_enter, key_enter, key_esc, key_esc});
            trials::trials_module();
            bool lost =
                box_shot("ERROR", {"The treatments of this trial are", "no longer on disk: enter them again."}) >= 0;
            bool listed = screen_test::first_shot_with("Randomization time") >= 0;
            ::_exit(lost && listed && memory_keys_left() == 0 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_FALSE(WIFSIGNALED(status)) << "it blocked";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

}  // namespace
