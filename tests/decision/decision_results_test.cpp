// The results and graph screens: their keys, the hint after five unusable keys, and printing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "decision/decision_results.h"
#include "decision_fixture.h"
#include "platform/key_codes.h"

namespace decision {
namespace {

using decision_test::set;

using decision_test::file_bytes;
using platform::key_esc;
using platform::key_f1;
using platform::key_f2;
using platform::key_f4;
using platform::key_f5;
using screen_test::shot_bytes;
using screen_test::shots_showing;

// Drives decision_results with queued keys and judges it by its return value, the files it writes
// and the screens recorded on the way. Each recorded shot is the screen as it stood when a key was
// asked for, so the shots give the order in which reports, graphs, hints and dialogs appeared. The
// helpers below recognise a results or graph screen from a few fixed places. The fixture rebuilds
// data, clock and help file for each test, and the parameterised cases pin down when the key hint
// appears.
const char* const results_hints = "<Esc>=Previous menu  <F1>=Help  <F2>=Edit data  <F4>=Print  <F5>=Graph";
const char* const graph_hints = "<Esc>=Previous menu  <F1>=Help  <F2>=Edit data  <F5>=Results";
const char* const hint_line = "Press <Esc> to return to menu, or";
const char* const threshold_line = "      Testing threshold: 0.054        Test-treatment threshold: 0.375";

// The hints are 70 characters long; reading 71 and expecting a blank at the end shows that nothing
// follows them, such as the tail of a longer line from the screen before.
bool results_shown(const std::string& shot) {
    return shot_bytes(shot, 0, 0, 71) == std::string(results_hints) + " " &&
           shot_bytes(shot, 1, 31, 17) == "Decision analysis" && shot_bytes(shot, 22, 0, 69) == threshold_line;
}

bool graph_shown(const std::string& shot) {
    // The arrow for the worked example's pre-test probability of 0.3 stands in column 11 + 0.3 *
    // 50 = 26, so its label "Patient" starts in column 27.
    return shot_bytes(shot, 0, 0, 61) == std::string(graph_hints) + " " && shot_bytes(shot, 22, 11, 5) == "0   ." &&
           shot_bytes(shot, 17, 27, 7) == "Patient";
}

class DecisionResults : public testing::Test {
protected:
    // The clock is fixed because the report prints the time, and TearDown undoes this for later
    // tests. The record number decides the print file's name: 3 gives DCS3.PRT.
    void SetUp() override {
        screen_test::start();
        decision_test::clock_fixed();
        decision_test::worked_example();
        file_test::file_put("dec.hlp", "Decision analysis help\r\n");
        record.number = 3;
    }
    void TearDown() override { platform::clock_real(); }
    ui::results_outcome run(std::initializer_list<int> keys) {
        platform::memory_keys(keys);
        return decision_results(&set, record);
    }
    file_test::scratch_dir dir;
    store::catalogue_record record;
};

TEST_F(DecisionResults, F5SwitchesBetweenReportAndGraph) {
    EXPECT_EQ(run({key_f5, key_f5, key_esc}), ui::results_outcome::menu);
    ASSERT_EQ(screen_test::shots.size(), 3u);
    EXPECT_TRUE(results_shown(screen_test::shots[0])) << screen_test::shot_text(screen_test::shots[0]);
    EXPECT_TRUE(graph_shown(screen_test::shots[1])) << screen_test::shot_text(screen_test::shots[1]);
    EXPECT_TRUE(results_shown(screen_test::shots[2]));
}

TEST_F(DecisionResults, F2EditsFromEitherScreen) {
    EXPECT_EQ(run({key_f2}), ui::results_outcome::edit);
    EXPECT_EQ(run({key_f5, key_f2}), ui::results_outcome::edit);
}

struct hint_case {
    const char* what;
    std::vector<int> keys;  // then Esc
    int hints;
};

class ResultsHint : public DecisionResults, public testing::WithParamInterface<hint_case> {};

TEST_P(ResultsHint, AfterFiveKeysSinceTheScreenWasDrawn) {
    // Keys are queued one by one because run() takes an initializer list, which cannot be made
    // from a vector. The calls must therefore add to the queue, not replace it.
    for (int key : GetParam().keys) platform::memory_keys({key});
    EXPECT_EQ(decision_results(&set, record), ui::results_outcome::menu);
    EXPECT_EQ(shots_showing(hint_line), GetParam().hints);
    EXPECT_EQ(shots_showing("a function key (see top of screen)"), GetParam().hints);
}

// A blank after the hint answers it and is not counted. In "help_counts" a, b, c and F1 make four,
// the blank closes the help page, and d is the fifth. In "graph_resets" four keys precede F5 and
// four follow it, so neither screen reaches five.
INSTANTIATE_TEST_SUITE_P(
    DecisionResults, ResultsHint,
    testing::Values(hint_case{"four_keys", {'a', 'b', 'c', 'd'}, 0},
                    hint_case{"fifth_key", {'a', 'b', 'c', 'd', 'e', ' '}, 1},
                    hint_case{"every_key_after", {'a', 'b', 'c', 'd', 'e', ' ', 'f', ' '}, 2},
                    // F1 counts (its help page takes a key of its own) and does not reset the count
                    hint_case{"help_counts", {'a', 'b', 'c', key_f1, ' ', 'd', ' '}, 1},
                    hint_case{"graph_resets", {'a', 'b', 'c', 'd', key_f5, 'e', 'f', 'g', 'h'}, 0},
                    hint_case{"f4_unusable_on_graph", {key_f5, key_f4, key_f4, key_f4, key_f4, key_f4, ' '}, 1},
                    hint_case{"printing_redraws", {'a', 'b', 'c', 'd', key_f4, 'n', 'e', 'f', 'g', 'h'}, 0}),
    [](const testing::TestParamInfo<hint_case>& case_info) { return std::string(case_info.param.what); });

TEST_F(DecisionResults, HelpPageOverTheReport) {
    run({key_f1, ' '});
    EXPECT_EQ(shots_showing("Decision analysis help"), 1);
}

TEST_F(DecisionResults, PrintToFileAppendsTheReportAndRedraws) {
    run({key_f4, 'n', key_f4, 'n'});
    std::string out = file_bytes("PRINT.OUT");
    std::string heading = "\r\n\r\nDecision Analysis\r\n\r\n";
    ASSERT_EQ(out.find(heading), 0u) << out;
    EXPECT_NE(out.find(heading, 1), std::string::npos);
    // Each printed report ends its last line.
    EXPECT_NE(out.find(std::string(threshold_line) + "\r\n\r\n\r\nDecision Analysis"), std::string::npos);
    // The threshold line has 69 characters and CR LF adds 2, hence 71.
    EXPECT_EQ(out.substr(out.size() - 71), std::string(threshold_line) + "\r\n");
    EXPECT_EQ(shots_showing("PRINTER OR FILE"), 2);
    EXPECT_TRUE(results_shown(screen_test::shots.back())) << screen_test::shot_text(screen_test::shots.back());
    EXPECT_EQ(file_bytes("DCS3.PRT"), "<missing>");
}

// Without a print spooler the print file stays and says so; the tree and graph are not in it.
TEST_F(DecisionResults, PrinterUnreachableKeepsThePrintFile) {
    const char* old_path = std::getenv("PATH");
    // The value is copied because the pointer from getenv may not outlive the setenv below. PATH
    // belongs to the whole process, so it is put back before the checks.
    std::string saved = old_path == nullptr ? "" : old_path;
    setenv("PATH", dir.path.c_str(), 1);
    run({key_f4, 'y', ' '});
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(shots_showing("Your results have been saved on file DCS3.PRT"), 1);
    std::string printed = file_bytes("DCS3.PRT");
    EXPECT_EQ(printed.find("\r\n\r\nDecision Analysis\r\n\r\n"), 0u) << printed;
    // "Patient" is a label that only the graph draws, so its absence shows that the print file
    // holds the report alone.
    EXPECT_EQ(printed.find("Patient"), std::string::npos);
    EXPECT_EQ(file_bytes("PRINT.OUT"), "<missing>");
    EXPECT_TRUE(results_shown(screen_test::shots.back()));
}

}  // namespace
}  // namespace decision
