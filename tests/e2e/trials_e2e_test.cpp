// Clinical trials in a real terminal, the clock started at a known time: a trial of nine
// treatments in permuted blocks within the strata of one factor, patients randomized in two runs of
// the program (each announced by its treatment's name and receipt, as the file records it), the
// list with its legend and counts and every page printed, the chain verified, and the trial deleted.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "store/trial_verify.h"
#include "terminal_test.h"

namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The trial's file as the store reads it.
store::trial_data trial_on_disk(const std::string& directory) {
    store::trial_data trial;
    std::string bytes = e2e::file_text(directory + "/CLI0.DAT");
    EXPECT_EQ(store::trial_bytes_read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), trial), 0);
    return trial;
}

class TrialsE2E : public e2e::terminal_test {
protected:
    bool shows(const std::string& text, int row = -1) { return session.wait_for(text, row); }

    // The launcher with the clock started at start (it then runs on), on to the trials menu.
    // A sanitized build lets the clock library be preloaded ahead of its runtime.
    void trials_menu(const std::string& start) {
        session.type("clear; ASAN_OPTIONS=verify_asan_link_order=0:$ASAN_OPTIONS faketime -f '@" + start +
                     "' ./launcher; echo launcher-status=$?");
        session.key("Enter");
        ASSERT_TRUE(shows("Press any key to continue...", 23)) << session.screen();
        session.type("x");
        ASSERT_TRUE(shows("[ CORVALE ]", 1)) << session.screen();
        session.type("c");
        ASSERT_TRUE(shows(menu_hint, 24)) << session.screen();
    }

    // Patients first to last, each from the identification fields to the menu, odd ones M and even
    // ones F (the space bar once or twice); the announcement's first line and receipt of each.
    void randomize(int first, int last, std::vector<std::string>& announced, std::vector<std::string>& receipts) {
        for (int k = first; k <= last; ++k) {
            ASSERT_TRUE(shows("New patient identification", 9)) << session.screen();
            session.type("Doe " + std::to_string(k));
            session.key("Enter");
            session.type("C-" + std::to_string(k));
            session.key("Enter");
            ASSERT_TRUE(shows("Patient's strata", 13)) << session.screen();
            session.type(k % 2 == 0 ? "  " : " ");
            session.key("Enter");
            ASSERT_TRUE(shows("Are you sure you want to randomize this patient?")) << session.screen();
            session.key("Enter");
            ASSERT_TRUE(shows("Patient C-" + std::to_string(k) + " is allocated to ")) << session.screen();
            std::string screen = session.screen();
            std::size_t at = screen.find("Patient C-" + std::to_string(k));
            announced.push_back(
                trimmed(screen.substr(at, screen.find("\xe2\x95\x91", at) - at)));  // up to the box's side
            std::size_t receipt = screen.find("Receipt: ");
            ASSERT_NE(receipt, std::string::npos) << screen;
            receipts.push_back(screen.substr(receipt + 9, 8));
            session.type(" ");
            ASSERT_TRUE(session.wait_gone("PLEASE NOTE")) << session.screen();
            ASSERT_TRUE(shows(menu_hint, 24)) << session.screen();
            if (k < last) open_for_randomizing();
        }
    }

    void open_for_randomizing() {
        session.key("Enter");  // Randomize a patient, then the only trial
        ASSERT_TRUE(shows("Select title from list", 24)) << session.screen();
        session.key("Enter");
    }

    void leave() {
        session.key("Escape");
        ASSERT_TRUE(shows("[ CORVALE ]", 1)) << session.screen();
        session.key("Escape");
        ASSERT_TRUE(shows("launcher-status=0")) << session.screen();
        session.type("clear");
        session.key("Enter");
        ASSERT_TRUE(session.wait_gone("launcher-status=0")) << session.screen();
    }

    static constexpr const char* menu_hint = "Randomize a new patient in an existing clinical trial";
};

TEST_F(TrialsE2E, StratifiedBlockTrialRandomizedInTwoRunsListedAndVerified) {
    // First run from 10:00:00: the trial of nine treatments, blocks of 9 or 18 within Sex.
    trials_menu("2026-01-01 10:00:00");
    session.type("c");
    session.key("Enter");
    ASSERT_TRUE(shows("Trial title", 2)) << session.screen();
    session.type("Nine arms");
    session.key("Enter");
    ASSERT_TRUE(shows("Number of treatments:", 6)) << session.screen();
    session.type("9");
    session.key("Enter");
    ASSERT_TRUE(shows("Trial treatments", 8)) << session.screen();
    for (int t = 1; t <= 9; ++t) {
        session.type("Arm " + std::to_string(t));
        session.key("Enter");
    }
    for (int t = 1; t <= 9; ++t) session.key("Enter");  // the weights, 1 each
    session.type("B");
    session.key("Enter");
    ASSERT_TRUE(shows("Block sizes:", 7)) << session.screen();
    session.type("9");
    session.key("Right");
    session.type("18");
    session.key("Down");
    session.type("1");
    session.key("Enter");
    ASSERT_TRUE(shows("Strata factors", 9)) << session.screen();
    session.type("Sex");
    session.key("Enter");
    session.type("M");
    session.key("Enter");
    session.type("F");
    session.key("F2");
    std::vector<std::string> announced, receipts;
    randomize(1, 3, announced, receipts);
    leave();
    // Second run from 10:37:58: nothing of the first run's draws carries over.
    trials_menu("2026-01-01 10:37:58");
    open_for_randomizing();
    randomize(4, 5, announced, receipts);

    store::trial_data trial = trial_on_disk(session.directory);
    ASSERT_EQ(trial.allocations.size(), 5u);
    for (std::size_t k = 0; k < trial.allocations.size(); ++k) {
        const store::trial_allocation& a = trial.allocations[k];
        int patient = static_cast<int>(k) + 1;
        EXPECT_EQ(trimmed(a.patient_name), "Doe " + std::to_string(patient));
        EXPECT_EQ(std::string(a.time).substr(0, 15), std::string(k < 3 ? "Thu Jan  1 10:0" : "Thu Jan  1 10:3"));
        EXPECT_EQ(a.levels[0], patient % 2 == 0 ? 2 : 1);
        EXPECT_EQ(announced[k],
                  "Patient C-" + std::to_string(patient) + " is allocated to Arm " + std::to_string(a.treatment) + ".");
        EXPECT_EQ(receipts[k], store::trial_hash_hex(a.hash, 8));
    }
    // The first block of each stratum holds all of its (two or three) patients: drawn as 9 or
    // 18, its size is recorded with each of them, and no arm stands in it more often than a
    // block of that size holds it (once in 9, twice in 18).
    for (int s = 1; s <= 2; ++s) {
        std::vector<const store::trial_allocation*> stratum;
        for (const store::trial_allocation& a : trial.allocations)
            if (a.levels[0] == s) stratum.push_back(&a);
        ASSERT_FALSE(stratum.empty());
        int size = stratum[0]->block_size;
        ASSERT_TRUE(size == 9 || size == 18) << "stratum " << s << ": " << size;
        std::vector<int> times(10, 0);
        for (const store::trial_allocation* a : stratum) {
            EXPECT_EQ(a->block_size, size) << "stratum " << s;
            EXPECT_LE(++times.at(a->treatment), size / 9) << "stratum " << s << ", arm " << a->treatment;
        }
    }

    session.type("l");
    session.key("Enter");
    ASSERT_TRUE(shows("Select title from list", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(shows("  Seq Randomization time       Trt Patient name         Chart number         Str", 6))
        << session.screen();
    EXPECT_EQ(trimmed(session.row(3)), "Nine arms");
    EXPECT_EQ(session.row(4).substr(0, 24), "Treatments: 1=Arm 1  2=A");
    for (std::size_t k = 0; k < trial.allocations.size(); ++k) {
        const store::trial_allocation& a = trial.allocations[k];
        EXPECT_EQ(session.row(7 + static_cast<int>(k)).substr(0, 35),
                  "    " + std::to_string(k + 1) + " " + a.time + "   " + std::to_string(a.treatment) + " ")
            << session.screen();
    }
    session.key("F6");
    ASSERT_TRUE(shows("All patients", 7)) << session.screen();
    EXPECT_EQ(trimmed(session.row(8)).substr(0, 12), "Stratum 1 M ");
    // Every page to PRINT.OUT: the allocations' and the counts', CR LF line ends.
    session.key("F4");
    ASSERT_TRUE(shows("Do you wish to send these results to a printer?")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    std::string printed = e2e::file_text(session.directory + "/PRINT.OUT");
    EXPECT_EQ(printed.substr(0, 22), "\r\n\r\nClinical Trial\r\n\r\n");
    for (const store::trial_allocation& a : trial.allocations)
        EXPECT_NE(printed.find(std::string(a.time) + "   " + std::to_string(a.treatment) + " Doe"), std::string::npos)
            << printed;
    EXPECT_NE(printed.find("\r\nAll patients"), std::string::npos) << printed;
    session.key("Escape");
    ASSERT_TRUE(shows(menu_hint, 24)) << session.screen();
    // The chain holds and passes through the last receipt announced.
    std::string file = e2e::file_text(session.directory + "/CLI0.DAT");
    store::trial_verification v =
        store::trial_bytes_verify(reinterpret_cast<const unsigned char*>(file.data()), file.size(), receipts.back());
    EXPECT_EQ(v.verdict, store::trial_verdict::intact);

    // Deleted: the catalogue entry and the trial file go.
    session.type("d");
    session.key("Enter");
    ASSERT_TRUE(shows("Select title from list", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(shows("Are you sure you want to delete this clinical trial?")) << session.screen();
    session.type("y");
    ASSERT_TRUE(shows(menu_hint, 24)) << session.screen();
    EXPECT_EQ(e2e::file_text(session.directory + "/CLI.DAT"), "");
    EXPECT_FALSE(std::ifstream(session.directory + "/CLI0.DAT").good());
    leave();
}

}  // namespace
