// Creating a trial on a disk that is really full and with the program ended at every step: the
// trial file is written before the catalogue entry, so no entry stands without its treatments.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/key_codes.h"
#include "platform/random_source.h"
#include "tests/support/crash_steps.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/support/small_disk.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_fields.h"
#include "tests/trials/trial_screen.h"
#include "trials/trials_module.h"

namespace {

using namespace platform;
using file_test::file_bytes;
using file_test::file_put;

std::string catalogue_entry(const std::string& title, int number) {
    return trials_test::field(title, 60, 61) + std::string(1, static_cast<char>(number)) + std::string(1, '\0');
}

const std::string old_catalogue = catalogue_entry("Zero", 0) + catalogue_entry("Two", 2);

void put_old_files() {
    file_put("CLI.DAT", old_catalogue);
    file_put("CLI0.DAT", std::string(431, '0'));
    file_put("CLI2.DAT", std::string(431, '2'));
}

// "Create a new trial", a title, two treatments A and B, then back to the menu and out.
void create_trial() {
    screen_test::start();
    platform::random_fixed(2);
    trials_test::clock_at(0, 0);
    memory_keys({'c', key_enter});
    memory_type("Aspirin");
    memory_keys({key_enter, key_enter});
    memory_type("A");
    memory_keys({key_enter});
    memory_type("B");
    memory_keys({key_enter, key_enter, key_enter, key_enter, key_enter, key_esc, key_esc});
    trials::trials_module();
    platform::random_system();
}

TEST(TrialCreate, OnAFullDiskLeavesNoEntryWithoutItsFile) {
    file_test::scratch_dir dir;
    file_test::small_disk disk;
    put_old_files();
    // No room for the new trial file (431 bytes). On the small disk the catalogue's last block
    // still has room for an entry, and a file size limit of 430 bytes (no disk mounted) lets the
    // catalogue of three entries grow too: only the trial file cannot be written, and it comes first.
    disk.fill(430);
    create_trial();
    EXPECT_GE(trials_test::box_shot("", {"Unable to write on the disk"}), 0);
    EXPECT_EQ(file_bytes("CLI.DAT"), old_catalogue);
    EXPECT_EQ(file_test::records_without_data("CLI.DAT", "CLI", 431), "");
}

TEST(TrialCreate, EndedAtAnyStepLeavesNoEntryWithoutItsFile) {
    file_test::scratch_dir dir;
    int cut = file_test::crash_at_each_step(
        [] {
            for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove(entry.path());
            put_old_files();
        },
        create_trial,
        [](int step) {
            EXPECT_EQ(file_test::records_without_data("CLI.DAT", "CLI", 431), "") << step;
            EXPECT_EQ(file_test::temporaries_after_start(), "") << step;
            if (step == 0) {
                EXPECT_EQ(file_bytes("CLI.DAT"), old_catalogue + catalogue_entry("Aspirin", 1));
            }
        });
    EXPECT_GE(cut, 8);
}

}  // namespace
