// The patient list: fifteen allocations to a page under the legend of the treatments, the stratum
// of each, then the patients of each treatment overall and in each stratum; paging both ways, the
// hint, patients randomized meanwhile, and F4 printing every page.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/key_codes.h"
#include "platform/random_source.h"
#include "store/trial_file.h"
#include "store/trial_randomize.h"
#include "tests/support/report_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"
#include "tests/support/trial_files.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_screen.h"
#include "trials/patient_list.h"
#include "trials/trial_state.h"

namespace {

using namespace platform;
using file_test::file_bytes;
using screen_test::shot_bytes;
using screen_test::shots;
using trials_test::shot_dump;

// The trial handed to the screens under test.
trials::trial_in_hand in_hand;

const char* const date_now = "Thu Jan  1 10:00:00 2026";
const std::string legend = "Treatments: 1=Placebo  2=Aspirin  3=Heparin";
const std::string heading = "  Seq Randomization time       Trt Patient name         Chart number";
// The counts' label takes what the six columns of each treatment and the total leave of 79.
const std::string count_heading = std::string("Patients per arm") + std::string(39, ' ') + "     1     2     3 Total";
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

// Trial 2, "Aspirin trial", three treatments and patients 1 to count in its file.
void trial_with_patients(int count) {
    screen_test::start();
    trials_test::clock_at(0, 0);
    trials::trial_clear(in_hand);
    in_hand.record.number = 2;
    std::memcpy(in_hand.trial.title, "Aspirin trial", 13);
    in_hand.trial.definition = trial_test::definition({{"Placebo", 1}, {"Aspirin", 1}, {"Heparin", 1}});
    store::trial_data trial = in_hand.trial;
    for (int k = 1; k <= count; ++k)
        trial.allocations.push_back(trial_test::allocation(treatment_of(k), name_of(k), chart_of(k), time_of(k)));
    file_test::file_put("CLI2.DAT", trial_test::chained_file(trial));
}

// The patient line as the list writes it.
std::string line_of(int k) {
    char line[96];
    std::snprintf(line, sizeof line, "%5d %-24s %3d %-20s %-20s", k, time_of(k).c_str(), treatment_of(k),
                  name_of(k).c_str(), chart_of(k).c_str());
    return line;
}

std::string padded(const std::string& text) {
    std::string out = text;
    out.resize(80, ' ');
    return out;
}

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

int pages_of(int count) { return std::max(1, (count + 14) / 15) + 1; }

// The rows above the lines of page p of count patients: the top line, the date line, the title
// and the legend; "-more-" on row 22 when pages follow.
void expect_frame(const std::string& s, int p, int count) {
    bool more = p + 1 < pages_of(count);
    const std::string& top =
        p == 0 ? (more ? top_more_first : top_last_first) : (more ? top_more_later : top_last_later);
    EXPECT_EQ(shot_bytes(s, 0, 0, 80), padded(top)) << "page " << p;
    std::string date_line = p == 0 ? std::string(50, ' ') + date_now : "  -more-" + std::string(38, ' ') + date_now;
    EXPECT_EQ(shot_bytes(s, 2, 0, 80), padded(date_line)) << "page " << p;
    EXPECT_EQ(shot_bytes(s, 3, 0, 80), padded("Aspirin trial"));
    EXPECT_EQ(shot_bytes(s, 4, 0, 80), padded(legend));
    EXPECT_EQ(shot_bytes(s, 22, 0, 80), padded(more ? "  -more-" : ""));
}

// Allocation page p as the shot shows it: the patients first to last on rows 7 on.
void expect_page(int shot, int p, int count) {
    const std::string& s = shots.at(static_cast<std::size_t>(shot));
    expect_frame(s, p, count);
    EXPECT_EQ(shot_bytes(s, 6, 0, 80), padded(heading)) << shot_dump(shot);
    int first = 15 * p + 1;
    int last = std::min(count, first + 14);
    for (int k = first; k <= last; ++k)
        EXPECT_EQ(shot_bytes(s, 7 + k - first, 0, 80), padded(line_of(k))) << "patient " << k << "\n"
                                                                           << shot_dump(shot);
    for (int row = 7 + std::max(0, last - first + 1); row <= 21; ++row)
        EXPECT_EQ(shot_bytes(s, row, 0, 80), padded("")) << row << "\n" << shot_dump(shot);
}

// The counts' page, the last: every treatment's patients.
void expect_counts(int shot, int count) {
    const std::string& s = shots.at(static_cast<std::size_t>(shot));
    expect_frame(s, pages_of(count) - 1, count);
    EXPECT_EQ(shot_bytes(s, 6, 0, 80), padded(count_heading)) << shot_dump(shot);
    int n[3] = {};
    for (int k = 1; k <= count; ++k) ++n[treatment_of(k) - 1];
    char line[96];
    std::snprintf(line, sizeof line, "%-55s%6d%6d%6d%6d", "All patients", n[0], n[1], n[2], count);
    EXPECT_EQ(shot_bytes(s, 7, 0, 80), padded(line)) << shot_dump(shot);
    EXPECT_EQ(shot_bytes(s, 8, 0, 80), padded(""));
}

TEST(PatientList, NoPatients) {
    struct start {
        bool file_present;
        int key;
    };
    for (const start& st : {start{true, key_enter}, start{true, key_esc}, start{false, key_enter}}) {
        file_test::scratch_dir dir;
        trial_with_patients(0);
        // A file that is gone lists the definition in hand, without patients; nothing is made.
        if (!st.file_present) std::remove("CLI2.DAT");
        memory_keys({st.key});
        if (st.key == key_enter) memory_keys({key_enter});
        trials::patient_list(in_hand);
        ASSERT_EQ(shots.size(), st.key == key_enter ? 2u : 1u);
        expect_page(0, 0, 0);
        EXPECT_EQ(shot_bytes(shots[0], 1, 32, 15), "Clinical Trials");
        if (st.key == key_enter) expect_counts(1, 0);
        EXPECT_EQ(file_test::file_exists("CLI2.DAT"), st.file_present);
    }
}

TEST(PatientList, FifteenPatientsFillOnePageAndTheirCountsTheNext) {
    file_test::scratch_dir dir;
    trial_with_patients(15);
    // A torn sixteenth record (part of one written when the disk filled) is no patient.
    file_test::file_put("CLI2.DAT", file_bytes("CLI2.DAT") + std::string(30, 'x'));
    memory_keys({key_f6, key_f6, key_enter});
    trials::patient_list(in_hand);
    ASSERT_EQ(shots.size(), 3u);
    expect_page(0, 0, 15);
    expect_counts(1, 15);
    expect_counts(2, 15);  // F6 on the last page changes nothing
}

TEST(PatientList, LongListPagedToItsEndAndBack) {
    file_test::scratch_dir dir;
    trial_with_patients(100);  // allocation pages 0 to 6, the last with ten patients; the counts' page 7
    for (int k = 0; k < 7; ++k) memory_keys({key_enter});
    for (int k = 0; k < 7; ++k) memory_keys({key_f5});
    memory_keys({key_esc});
    trials::patient_list(in_hand);
    ASSERT_EQ(shots.size(), 15u);
    for (int k = 0; k <= 6; ++k) expect_page(k, k, 100);
    expect_counts(7, 100);
    for (int k = 8; k < 15; ++k) expect_page(k, 14 - k, 100);
}

TEST(PatientList, HintOnTheFifthUnusableKeyAndEveryOneAfter) {
    file_test::scratch_dir dir;
    trial_with_patients(16);
    // On page 0: F5 and letters are of no use; the fifth shows the hint, the sixth again.
    memory_keys({'x', key_f5, key_f3, key_up, key_f10, key_space, key_f2, key_space});
    // A page drawn anew counts from 0 again: four useless keys on page 1 show nothing.
    memory_keys({key_f6, 'a', key_f6, 'c', key_f2, key_esc});
    trials::patient_list(in_hand);
    const std::vector<std::string> hint = {"Press <Esc> to return to menu, or press <Enter> or a function key"};
    int first = trials_test::box_shot("HINT", hint);
    ASSERT_EQ(first, 5) << shot_dump(5);
    EXPECT_EQ(trials_test::box_shot("HINT", hint, first + 1), 7);
    EXPECT_EQ(trials_test::box_shot("HINT", hint, 8), -1);
    expect_page(6, 0, 16);  // the screen is back after the box
}

TEST(PatientList, StrataAndTheirCountsAndPatientsRandomizedMeanwhile) {
    file_test::scratch_dir dir;
    screen_test::start();
    trials_test::clock_at(0, 0);
    trials::trial_clear(in_hand);
    in_hand.record.number = 2;
    std::memcpy(in_hand.trial.title, "Stratified", 10);
    in_hand.trial.definition = trial_test::definition({{"Placebo", 1}, {"Aspirin", 1}}, store::trial_method::simple, {},
                                                      {{"Age", {"<60", ">=60"}}, {"Sex", {"M", "F"}}});
    store::trial_data trial = in_hand.trial;
    trial.allocations = {trial_test::allocation(1, "", "A", date_now, {1, 2}),
                         trial_test::allocation(2, "", "B", date_now, {2, 1}),
                         trial_test::allocation(2, "", "C", date_now, {1, 2})};
    file_test::file_put("CLI2.DAT", trial_test::chained_file(trial));
    // Page 0, then another program randomizes a fourth patient: the counts' page counts it.
    memory_keys({key_enter, key_enter});
    platform::random_fixed(4);
    trials::patient_list(in_hand);
    const std::string& page = shots.at(0);
    EXPECT_EQ(shot_bytes(page, 6, 0, 80), padded(heading + std::string(20 - 12, ' ') + " Str")) << shot_dump(0);
    EXPECT_EQ(shot_bytes(page, 7, 77, 2), "12");
    EXPECT_EQ(shot_bytes(page, 8, 77, 2), "21");
    const std::string& counts = shots.at(1);
    const char* const lines[] = {"All patients", "Stratum 11 <60/M", "Stratum 12 <60/F", "Stratum 21 >=60/M",
                                 "Stratum 22 >=60/F"};
    const int expected[][3] = {{1, 2, 3}, {0, 0, 0}, {1, 1, 2}, {0, 1, 1}, {0, 0, 0}};
    for (int k = 0; k < 5; ++k) {
        char line[96];
        std::snprintf(line, sizeof line, "%-61s%6d%6d%6d", lines[k], expected[k][0], expected[k][1], expected[k][2]);
        EXPECT_EQ(shot_bytes(counts, 7 + k, 0, 80), padded(line)) << shot_dump(1);
    }

    // The list read again for each page drawn.
    screen_test::start();
    memory_keys({key_enter, key_enter});
    ASSERT_EQ(store::trial_randomize(2, trial_test::patient("D", {2, 2})).outcome, store::randomize_outcome::allocated);
    platform::random_system();
    trials::patient_list(in_hand);
    EXPECT_EQ(shot_bytes(shots.at(0), 10, 0, 5), "    4");
    EXPECT_EQ(shot_bytes(shots.at(1), 7, 0, 12), "All patients");
    EXPECT_EQ(shot_bytes(shots.at(1), 11, 0, 17), "Stratum 22 >=60/F");
    EXPECT_EQ(shot_bytes(shots.at(1), 11, 79 - 6, 6), "     1");
}

TEST(PatientList, PrintingWritesEveryPage) {
    file_test::scratch_dir dir;
    trial_with_patients(20);
    file_test::file_put("PRINT.OUT", "earlier report\r\n");
    memory_keys({key_enter, key_f4, 'n', key_esc});
    trials::patient_list(in_hand);
    std::string printed = file_bytes("PRINT.OUT");
    std::string page1 = "\r\n\r\nClinical Trial\r\n\r\n" + std::string(50, ' ') + date_now + "\r\n" +
                        trial_test::trimmed("Aspirin trial") + std::string(47, ' ') + "\r\n" + legend + "\r\n\r\n" +
                        heading + "\r\n";
    for (int k = 1; k <= 15; ++k) page1 += line_of(k) + "\r\n";
    page1 += "  -more-\r\n";
    EXPECT_EQ(printed.substr(0, 16 + page1.size()), "earlier report\r\n" + page1) << printed;
    for (int k = 16; k <= 20; ++k) EXPECT_NE(printed.find("\r\n" + line_of(k) + "\r\n"), std::string::npos) << k;
    EXPECT_NE(printed.find("\r\n" + count_heading + "\r\n"), std::string::npos) << printed;
    EXPECT_EQ(count_of(printed, "\r\n\r\nClinical Trial\r\n\r\n"), 3);
    // The page in hand is drawn anew on the screen after printing.
    ASSERT_EQ(shots.size(), 4u);
    expect_page(3, 1, 20);
}

TEST(PatientList, ControlBytesOfAStoredNameAndTitleArePrintedAsTheirGlyphs) {
    // A name that would clear the terminal of whoever looks at PRINT.OUT, and a bell in the title.
    file_test::scratch_dir dir;
    trial_with_patients(0);
    std::memcpy(in_hand.trial.title, "Aspirin\x07trial", 13);
    store::trial_data trial = in_hand.trial;
    trial.allocations = {trial_test::allocation(1, "\x1b[2J\x1b]0;pwn\x07", "C-001", date_now)};
    file_test::file_put("CLI2.DAT", trial_test::chained_file(trial));
    memory_keys({key_f4, 'n', key_esc});
    trials::patient_list(in_hand);
    std::string out = file_bytes("PRINT.OUT");
    EXPECT_TRUE(report_test::utf8_valid(out)) << out;
    EXPECT_EQ(report_test::stray_controls(out), "") << out;
    EXPECT_NE(out.find("\r\nAspirin•trial"), std::string::npos) << out;
    EXPECT_NE(out.find(" ←[2J←]0;pwn•" + std::string(8, ' ') + " C-001"), std::string::npos) << out;
    // The screen shows the escape bytes as the same glyphs (its bell rings instead of showing).
    EXPECT_EQ(shot_bytes(shots.front(), 7, 35, 11), "\x1b[2J\x1b]0;pwn");
}

TEST(PatientList, PrintingToAnUnreachablePrinterKeepsAFreshPrintFileOfEveryPage) {
    file_test::scratch_dir dir;
    trial_with_patients(16);
    file_test::file_put("CLI2.PRT", "an older page\r\n");
    // No spooler client on the path: the printer cannot be reached.
    std::filesystem::create_directory("nothing");
    const char* path = std::getenv("PATH");
    std::string old_path = path == nullptr ? "" : path;
    ::setenv("PATH", (std::filesystem::current_path() / "nothing").c_str(), 1);
    memory_keys({key_f4, 'y', key_space, key_esc});
    trials::patient_list(in_hand);
    ::setenv("PATH", old_path.c_str(), 1);
    EXPECT_GE(trials_test::box_shot("PRINTING PROBLEM", {"Your results have been saved on file CLI2.PRT"}), 0)
        << shot_dump(static_cast<int>(shots.size()) - 1);
    std::string printed = file_bytes("CLI2.PRT");
    EXPECT_EQ(printed.rfind("\r\n\r\nClinical Trial\r\n\r\n", 0), 0u) << printed;
    EXPECT_EQ(count_of(printed, "\r\n\r\nClinical Trial\r\n\r\n"), 3);
    EXPECT_NE(printed.find(line_of(16)), std::string::npos);
    EXPECT_FALSE(file_test::file_exists("PRINT.OUT"));
}

}  // namespace
