// Clinical trials in a real terminal, the clock started at a known time: a trial of nine
// treatments, patients randomized with the treatment each was announced, the list and its
// printing, and the trial deleted.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "terminal_test.h"

namespace {

struct stored_patient {
    std::string name, time;
    int treatment = 0;
};

std::vector<stored_patient> trial_file_patients(const std::string& path) {
    std::string bytes = e2e::file_text(path);
    std::vector<stored_patient> out;
    for (std::size_t at = 103; at + 70 <= bytes.size(); at += 70) {
        stored_patient p;
        p.name = bytes.substr(at, 20);
        p.treatment = static_cast<unsigned char>(bytes[at + 42]) | static_cast<unsigned char>(bytes[at + 43]) << 8;
        p.time = bytes.substr(at + 44, 24);
        out.push_back(p);
    }
    return out;
}

// The treatments a run of the program gives, from the minute and the even second of each
// randomization time: the generator worked out here on its own.
std::vector<int> expected_treatments(const std::vector<stored_patient>& patients, int n) {
    long long state = 100001;
    std::vector<int> out;
    for (const stored_patient& p : patients) {
        int minute = std::stoi(p.time.substr(14, 2));
        int second = std::stoi(p.time.substr(17, 2)) / 2 * 2;
        for (int k = 0; k < minute + second + 1; ++k) state = state * 125 % 2796203;
        out.push_back(static_cast<int>(n * (static_cast<double>(state) / 2796203.0) + 1.0));
    }
    return out;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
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

    // Patients first to last, each from the identification fields to the menu; gives the
    // treatments announced.
    void randomize(int first, int last, std::vector<int>& announced) {
        for (int k = first; k <= last; ++k) {
            ASSERT_TRUE(shows("New patient identification", 7)) << session.screen();
            session.type("Doe " + std::to_string(k));
            session.key("Enter");
            session.key("Enter");
            ASSERT_TRUE(shows("Are you sure you want to randomize this patient?")) << session.screen();
            session.key("Enter");
            ASSERT_TRUE(shows("This patient will receive treatment ")) << session.screen();
            std::string line = session.row(12);
            std::size_t at = line.find("treatment ");
            ASSERT_NE(at, std::string::npos) << session.screen();
            announced.push_back(line[at + 10] - '0');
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

TEST_F(TrialsE2E, NineTreatmentTrialRandomizedInTwoRunsAndListed) {
    // First run from 10:00:00: the trial of nine treatments, then three patients.
    trials_menu("2026-01-01 10:00:00");
    session.type("c");
    session.key("Enter");
    ASSERT_TRUE(shows("Trial title", 3)) << session.screen();
    session.type("Nine arms");
    session.key("Enter");
    ASSERT_TRUE(shows("Number of treatments:", 7)) << session.screen();
    session.type("9");
    session.key("Enter");
    ASSERT_TRUE(shows("Trial treatments", 9)) << session.screen();
    for (int t = 1; t <= 9; ++t) {
        session.type("Arm " + std::to_string(t));
        session.key("Enter");
    }
    std::vector<int> announced;
    randomize(1, 3, announced);
    leave();
    // Second run from 10:37:58: the generator starts anew and skips 37 + 58 values at first.
    trials_menu("2026-01-01 10:37:58");
    open_for_randomizing();
    randomize(4, 5, announced);

    std::vector<stored_patient> stored = trial_file_patients(session.directory + "/CLI0.DAT");
    ASSERT_EQ(stored.size(), 5u);
    std::vector<int> expected = expected_treatments({stored.begin(), stored.begin() + 3}, 9);
    for (int t : expected_treatments({stored.begin() + 3, stored.end()}, 9)) expected.push_back(t);
    for (std::size_t k = 0; k < stored.size(); ++k) {
        const stored_patient& p = stored[k];
        EXPECT_EQ(p.name, "Doe " + std::to_string(k + 1) + std::string(15, ' '));
        EXPECT_EQ(p.time.substr(0, 15), std::string(k < 3 ? "Thu Jan  1 10:0" : "Thu Jan  1 10:3"))
            << "run " << (k < 3 ? 1 : 2);
        EXPECT_EQ(p.treatment, expected[k]) << p.time;
        EXPECT_EQ(announced[k], p.treatment) << p.time;
    }
    // At 10:00:00 or 10:00:01 nothing is skipped: u = 0.470392..., treatment 5 of 9.
    if (stored[0].time.substr(11, 8) == "10:00:00" || stored[0].time.substr(11, 8) == "10:00:01") {
        EXPECT_EQ(stored[0].treatment, 5);
    }

    session.type("l");
    session.key("Enter");
    ASSERT_TRUE(shows("Select title from list", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(shows("Randomization time         Trt  Patient name          Chart number", 5)) << session.screen();
    EXPECT_EQ(trimmed(session.row(3)), "Nine arms");
    for (std::size_t k = 0; k < stored.size(); ++k) {
        const stored_patient& p = stored[k];
        std::string line = p.time + "    " + std::to_string(p.treatment) + "   " + p.name;
        EXPECT_EQ(trimmed(session.row(7 + static_cast<int>(k))), trimmed(line)) << session.screen();
    }
    // The page in hand to PRINT.OUT: its heading and the five patients, CR LF line ends.
    session.key("F4");
    ASSERT_TRUE(shows("Do you wish to send these results to a printer?")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    std::string printed = e2e::file_text(session.directory + "/PRINT.OUT");
    EXPECT_EQ(printed.substr(0, 22), "\r\n\r\nClinical Trial\r\n\r\n");
    for (const stored_patient& p : stored)
        EXPECT_NE(printed.find("\r\n" + p.time + "    "), std::string::npos) << printed;
    session.key("Escape");
    ASSERT_TRUE(shows(menu_hint, 24)) << session.screen();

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
