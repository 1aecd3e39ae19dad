// The patient list: fifteen to a page, paging both ways, the hint, and printing the page in hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/key_codes.h"
#include "tests/support/report_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_fields.h"
#include "tests/trials/trial_screen.h"
#include "trials/patient_list.h"
#include "trials/trial_state.h"

namespace {

using namespace platform;
using file_test::file_bytes;
using screen_test::shot_bytes;
using screen_test::shots;
using trials_test::field;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_data trial;

const char* const date_now = "Thu Jan  1 10:00:00 2026";
const char* const heading = "Randomization time         Trt  Patient name          Chart number";
const std::string top_last_first = "<Esc>or<Enter>=Back to menu  <F4>=Print";
const std::string top_more_first = "<Esc>=Back to menu  <F4>=Print  <F6>or<Enter>=Next patients";
const std::string top_last_later = "<Esc>or<Enter>=Back to menu  <F4>=Print  <F5>=Previous patients";
const std::string top_more_later = "<Esc>=Back to menu  <F4>=Print  <F5>=Previous  <F6>or<Enter>=Next patients";

std::string name_of(int k) {
    char text[32];
    std::snprintf(text, sizeof text, "Patient %03d", k);
    return text;
}
std::string chart_of(int k) {
    char text[32];
    std::snprintf(text, sizeof text, "C-%03d", k);
    return text;
}
std::string time_of(int k) {
    char text[32];
    std::snprintf(text, sizeof text, "Thu Jan  1 09:%02d:%02d 2026", k / 60 % 60, k % 60);
    return text;
}
int treatment_of(int k) { return k % 3 + 1; }

// Trial 2, "Aspirin trial", three treatments and patients 1 to count written as bytes.
void trial_with_patients(int count) {
    screen_test::start();
    trials_test::clock_at(0, 0);
    trials::trial_clear(trial);
    trial.record.number = 2;
    std::memcpy(trial.title, "Aspirin trial", 13);
    std::string file = std::string("\x03\0\0\0", 4);
    for (int t = 0; t < 9; ++t) file += field("", 10, 11);
    for (int k = 1; k <= count; ++k) {
        file += field(name_of(k), 20, 21) + field(chart_of(k), 20, 21);
        file += std::string(1, static_cast<char>(treatment_of(k))) + std::string(1, '\0') + field(time_of(k), 24, 26);
    }
    file_test::file_put("CLI2.DAT", file);
}

// The patient line as the list writes it.
std::string line_of(int k) {
    return time_of(k) + "    " + std::to_string(treatment_of(k)) + "   " + field(name_of(k), 20, 20) + "  " +
           field(chart_of(k), 20, 20);
}

std::string padded(const std::string& text) { return field(text, 80, 80); }

// Page p as the shot shows it: the top line, the date line, and patients first to last on rows 7 on.
void expect_page(int shot, int p, int count) {
    const std::string& s = shots.at(static_cast<std::size_t>(shot));
    int first = 15 * p + 1;
    int last = std::min(count, first + 14);
    bool more = count > last;
    const std::string& top =
        p == 0 ? (more ? top_more_first : top_last_first) : (more ? top_more_later : top_last_later);
    EXPECT_EQ(shot_bytes(s, 0, 0, 80), padded(top)) << "page " << p << "\n" << shot_dump(shot);
    std::string date_line = p == 0 ? std::string(50, ' ') + date_now : "  -more-" + std::string(38, ' ') + date_now;
    EXPECT_EQ(shot_bytes(s, 2, 0, 80), padded(date_line)) << "page " << p;
    EXPECT_EQ(shot_bytes(s, 3, 0, 80), padded("Aspirin trial"));
    EXPECT_EQ(shot_bytes(s, 5, 0, 80), padded(heading));
    for (int k = first; k <= last; ++k) {
        EXPECT_EQ(shot_bytes(s, 7 + k - first, 0, 80), padded(line_of(k))) << "patient " << k << "\n"
                                                                           << shot_dump(shot);
    }
    for (int row = 7 + last - first + 1; row <= 21; ++row) EXPECT_EQ(shot_bytes(s, row, 0, 80), padded("")) << row;
    EXPECT_EQ(shot_bytes(s, 22, 0, 80), padded(more ? "  -more-" : ""));
}

TEST(PatientList, NoPatients) {
    struct start {
        bool file_present;
        int key;
    };
    for (const start& st : {start{true, key_enter}, start{true, key_esc}, start{false, key_enter}}) {
        file_test::scratch_dir dir;
        trial_with_patients(0);
        if (!st.file_present) std::remove("CLI2.DAT");
        memory_keys({st.key});
        trials::patient_list(trial);
        ASSERT_EQ(shots.size(), 1u);
        expect_page(0, 0, 0);
        EXPECT_EQ(shot_bytes(shots[0], 1, 32, 15), "Clinical Trials");
        // A missing file is created empty and shows no patients.
        EXPECT_EQ(file_bytes("CLI2.DAT").size(), st.file_present ? 103u : 0u);
    }
}

TEST(PatientList, FifteenPatientsFillOnePage) {
    // A torn sixteenth record (part of one written when the disk filled) is no patient.
    for (int torn : {0, 30}) {
        file_test::scratch_dir dir;
        trial_with_patients(15);
        file_test::file_put("CLI2.DAT", file_bytes("CLI2.DAT") + std::string(static_cast<std::size_t>(torn), 'x'));
        memory_keys({key_f6, key_enter});
        trials::patient_list(trial);
        ASSERT_EQ(shots.size(), 2u);
        expect_page(0, 0, 15);
        expect_page(1, 0, 15);  // F6 on the last page changes nothing
    }
}

TEST(PatientList, SixteenPatientsPageBothWays) {
    file_test::scratch_dir dir;
    trial_with_patients(16);
    memory_keys({key_f6, key_f5, key_enter, key_f6, key_enter});
    trials::patient_list(trial);
    ASSERT_EQ(shots.size(), 5u);
    const int pages[] = {0, 1, 0, 1, 1};
    for (int k = 0; k < 5; ++k) expect_page(k, pages[k], 16);
    EXPECT_EQ(memory_keys_left(), 0);
}

TEST(PatientList, LongListPagedToItsEndAndBack) {
    file_test::scratch_dir dir;
    trial_with_patients(100);  // pages 0 to 6, the last with ten patients
    for (int k = 0; k < 6; ++k) memory_keys({key_enter});
    for (int k = 0; k < 6; ++k) memory_keys({key_f5});
    memory_keys({key_esc});
    trials::patient_list(trial);
    ASSERT_EQ(shots.size(), 13u);
    for (int k = 0; k <= 6; ++k) expect_page(k, k, 100);
    for (int k = 7; k < 13; ++k) expect_page(k, 12 - k, 100);
}

TEST(PatientList, HintOnTheFifthUnusableKeyAndEveryOneAfter) {
    file_test::scratch_dir dir;
    trial_with_patients(16);
    // On page 0: F5 and letters are of no use; the fifth shows the hint, the sixth again.
    memory_keys({'x', key_f5, key_f3, key_up, key_f10, key_space, key_f2, key_space});
    // A page drawn anew counts from 0 again: four useless keys on page 1 show nothing.
    memory_keys({key_f6, 'a', key_f6, 'c', key_f2, key_esc});
    trials::patient_list(trial);
    const std::vector<std::string> hint = {"Press <Esc> to return to menu, or press <Enter> or a function key"};
    int first = trials_test::box_shot("HINT", hint);
    ASSERT_EQ(first, 5) << shot_dump(5);
    EXPECT_EQ(trials_test::box_shot("HINT", hint, first + 1), 7);
    EXPECT_EQ(trials_test::box_shot("HINT", hint, 8), -1);
    EXPECT_EQ(screen_test::shots_showing("Press <Esc> to return"), 2);
    expect_page(6, 0, 16);  // the screen is back after the box
}

TEST(PatientList, PrintingPageTwoWritesThatPageOnly) {
    file_test::scratch_dir dir;
    trial_with_patients(50);
    file_test::file_put("PRINT.OUT", "earlier report\r\n");
    memory_keys({key_enter, key_enter, key_f4, 'n', key_esc});
    trials::patient_list(trial);
    std::string page = "\r\n\r\nClinical Trial\r\n\r\n  -more-" + std::string(38, ' ') + date_now + "\r\n" +
                       field("Aspirin trial", 60, 60) + "\r\n\r\n" + heading + "\r\n";
    for (int k = 31; k <= 45; ++k) page += "\r\n" + line_of(k);
    page += "\r\n  -more-";
    EXPECT_EQ(file_bytes("PRINT.OUT"), "earlier report\r\n" + page);
    // The page is drawn anew on the screen after printing.
    ASSERT_EQ(shots.size(), 5u);
    expect_page(4, 2, 50);
}

TEST(PatientList, ControlBytesOfAStoredNameAndTitleArePrintedAsTheirGlyphs) {
    // A name that would clear the terminal of whoever looks at PRINT.OUT, and a bell in the title.
    file_test::scratch_dir dir;
    trial_with_patients(1);
    std::memcpy(trial.title, "Aspirin\x07trial", 13);
    std::string file = file_bytes("CLI2.DAT");
    file.replace(4 + 9 * 11, 21, field("\x1b[2J\x1b]0;pwn\x07", 20, 21));
    file_test::file_put("CLI2.DAT", file);
    memory_keys({key_f4, 'n', key_esc});
    trials::patient_list(trial);
    std::string out = file_bytes("PRINT.OUT");
    EXPECT_TRUE(report_test::utf8_valid(out)) << out;
    EXPECT_EQ(report_test::stray_controls(out), "") << out;
    EXPECT_NE(out.find("\r\nAspirin•trial" + std::string(47, ' ') + "\r\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   ←[2J←]0;pwn•" + std::string(8, ' ') + "  C-001"), std::string::npos) << out;
    // The screen shows the escape bytes as the same glyphs (its bell rings instead of showing).
    EXPECT_EQ(shot_bytes(shots.front(), 7, 32, 11), "\x1b[2J\x1b]0;pwn");
}

TEST(PatientList, PrintingToAnUnreachablePrinterKeepsAFreshPrintFileOfThePage) {
    file_test::scratch_dir dir;
    trial_with_patients(16);
    file_test::file_put("CLI2.PRT", "an older page\r\n");
    // No spooler client on the path: the printer cannot be reached.
    std::filesystem::create_directory("nothing");
    const char* path = std::getenv("PATH");
    std::string old_path = path == nullptr ? "" : path;
    ::setenv("PATH", (std::filesystem::current_path() / "nothing").c_str(), 1);
    memory_keys({key_f4, 'y', key_space, key_esc});
    trials::patient_list(trial);
    ::setenv("PATH", old_path.c_str(), 1);
    EXPECT_GE(trials_test::box_shot("PRINTING PROBLEM", {"Your results have been saved on file CLI2.PRT"}), 0)
        << shot_dump(static_cast<int>(shots.size()) - 1);
    std::string page = "\r\n\r\nClinical Trial\r\n\r\n" + std::string(50, ' ') + date_now + "\r\n" +
                       field("Aspirin trial", 60, 60) + "\r\n\r\n" + heading + "\r\n";
    for (int k = 1; k <= 15; ++k) page += "\r\n" + line_of(k);
    page += "\r\n  -more-";
    EXPECT_EQ(file_bytes("CLI2.PRT"), page);
    EXPECT_FALSE(file_test::file_exists("PRINT.OUT"));
}

}  // namespace
