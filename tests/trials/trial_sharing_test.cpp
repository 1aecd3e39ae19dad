// Trial files shared by two programs and handled again: randomizing from two processes at once
// loses nobody, records what was announced and keeps the chain whole; a chart number already in
// the trial is not randomized twice; a FIFO, a device or a directory in the trial file's place
// never blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/key_codes.h"
#include "platform/random_source.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "store/trial_verify.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/support/trial_files.h"
#include "tests/support/two_programs.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_fields.h"
#include "tests/trials/trial_screen.h"
#include "trials/patient_identification.h"
#include "trials/trial_state.h"
#include "trials/trials_module.h"

namespace {

using namespace platform;
using file_test::file_put;
using trials_test::box_shot;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_in_hand in_hand;

// Trial 0 with three treatments on disk, in hand.
void three_treatment_trial() {
    screen_test::start();
    trials::trial_clear(in_hand);
    in_hand.record.number = 0;
    trial_test::trial_made(0, trial_test::definition({{"Alpha", 1}, {"Beta", 1}, {"Gamma", 1}}));
    ASSERT_EQ(store::trial_file_read(0, in_hand.trial), 0);
}

void identify(const std::string& name, const std::string& chart) {
    trial_test::field_set(in_hand.patient.patient_name, name, 20);
    trial_test::field_set(in_hand.patient.chart_number, chart, 20);
}

// The treatment that the last "PLEASE NOTE" box announced by name (1 to 3), or 0.
int announced() {
    const std::string words = " is allocated to ";
    for (auto shot = screen_test::shots.rbegin(); shot != screen_test::shots.rend(); ++shot) {
        std::string text = screen_test::shot_text(*shot);
        std::size_t at = text.find(words);
        if (at == std::string::npos) continue;
        std::string name = text.substr(at + words.size(), text.find('.', at) - at - words.size());
        return name == "Alpha" ? 1 : name == "Beta" ? 2 : name == "Gamma" ? 3 : -1;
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
            int result = trials::patient_randomize(in_hand);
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
    store::trial_data trial;
    ASSERT_EQ(store::trial_file_read(0, trial), 0);
    ASSERT_EQ(trial.allocations.size(), 2u * per_program);
    std::map<std::string, int> recorded;
    for (const store::trial_allocation& a : trial.allocations) {
        std::string chart = trial_test::trimmed(a.chart_number);
        EXPECT_EQ(recorded.count(chart), 0u) << chart << " twice";
        recorded[chart] = a.treatment;
    }
    for (const auto& [chart, treatment] : told) {
        EXPECT_GE(treatment, 1) << chart;
        EXPECT_EQ(recorded[chart], treatment) << chart;
    }
    store::trial_verification v = store::trial_verify(0, "");
    EXPECT_EQ(v.verdict, store::trial_verdict::intact);
    EXPECT_EQ(v.records, 2 * per_program);
}

TEST(TrialSharing, ChartNumberRandomizedAgainShowsTheAllocationItHas) {
    file_test::scratch_dir dir;
    three_treatment_trial();
    trials_test::clock_at(0, 4);
    identify("Smith", "12345");
    ASSERT_EQ(trials::patient_randomize(in_hand), 0);
    int first = announced();
    std::string once = file_test::file_bytes("CLI0.DAT");
    ASSERT_EQ(once.size(), 431u + 108u);
    const store::trial_allocation a = in_hand.trial.allocations.at(0);

    // Killed before the announcement, or typed again: the same chart number, another name.
    screen_test::shots.clear();
    trials_test::clock_at(30, 0);
    identify("J. Smith", "12345");
    EXPECT_EQ(trials::patient_randomize(in_hand), 1);
    EXPECT_EQ(file_test::file_bytes("CLI0.DAT"), once);
    const char* const names[] = {"", "Alpha", "Beta", "Gamma"};
    EXPECT_GE(box_shot("PLEASE NOTE", {"This chart number is already in the trial:",
                                       std::string("Patient 12345 is allocated to ") + names[first] + ".",
                                       "Sequence number 1, randomized on Thu Jan  1 10:00:04 2026",
                                       "Receipt: " + store::trial_hash_hex(a.hash, 8)}),
              0)
        << shot_dump(static_cast<int>(screen_test::shots.size()) - 1);

    // A patient known by name only is randomized each time, as before.
    identify("Jones", "");
    EXPECT_EQ(trials::patient_randomize(in_hand), 0);
    identify("Jones", "");
    EXPECT_EQ(trials::patient_randomize(in_hand), 0);
    EXPECT_EQ(file_test::file_bytes("CLI0.DAT").size(), 431u + 3 * 108u);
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
            memory_keys({key_enter, key_enter, key_space, key_esc, key_down, key_enter, key_enter, key_enter, key_esc});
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
