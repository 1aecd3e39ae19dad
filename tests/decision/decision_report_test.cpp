// The results report, in a file and on the screen.
#include <gtest/gtest.h>

#include <string>

#include "decision/decision_results.h"
#include "decision_fixture.h"
#include "platform/video.h"
#include "report/decision_report.h"
#include "tests/support/report_file.h"
#include "ui/screen.h"

namespace decision {
namespace {

using decision_test::set;

using decision_test::padded;

// Checks the decision report byte for byte as file output and cell by cell as screen output, both
// made from the shared data set `set`. This helper runs decision_report against a file sink and
// returns the bytes written, so the file tests compare plain strings. The screen test calls
// decision_report_show instead and reads the character cells back. The last test overwrites values
// in `set` and writes the report twice, which shows that its figures follow the data at the time
// of each call.
std::string report_to_text() {
    return report_test::file_bytes([](const report::sink& out) { report::decision_report(set, out); });
}

class DecisionReport : public decision_test::worked_example_drawn {};

TEST_F(DecisionReport, WorkedExampleInAFile) {
    // Lines end in CR LF, and the title and names are padded to fixed widths. The figures follow
    // from sensitivity 0.9, specificity 0.8 and pre-test probability 0.3: the positive likelihood
    // ratio is 0.9 / 0.2 = 4.5, and the post-test probability after a positive test is 0.27 /
    // (0.27 + 0.14) = 0.659.
    std::string expected = "\r\n\r\nDecision Analysis\r\n\r\n" + std::string(50, ' ') + "Tue Dec 22 01:38:27 2026\r\n" +
                           padded("Worked example", 60) + "\r\n" + "\r\nDisease: " + padded("Appendicitis", 20) +
                           "\r\n"
                           "                                Utilities:        No disease: 1.000\r\n"
                           "                                           Untreated disease: 0.500\r\n"
                           "Test: " +
                           padded("Ultrasound", 20) +
                           "\r\n"
                           "                             Risk of test: 0.010\r\n"
                           "                              Sensitivity: 0.900\r\n"
                           "                              Specificity: 0.800\r\n"
                           "                         Likelihood ratio: for positive test: 4.500\r\n"
                           "                                           for negative test: 0.125\r\n"
                           "          Pre-test probability of disease: 0.300\r\n"
                           "         Post-test probability of disease:  if positive test: 0.659\r\n"
                           "                                            if negative test: 0.051\r\n"
                           "\r\nTreatment: " +
                           padded("Surgery", 20) +
                           "\r\n"
                           "                        Risk of treatment: 0.050\r\n"
                           "                     Benefit of treatment: 0.400\r\n"
                           "\r\n      Testing threshold: 0.054        Test-treatment threshold: 0.375\r\n";
    EXPECT_EQ(report_to_text(), expected);
}

TEST_F(DecisionReport, FillsTheWorkAreaOnTheScreen) {
    // Rows 2 to 22 are the ones the report takes up. The filler is 37 characters long, so the 40
    // blanks expected on row 4 prove that even an empty report line wipes its row.
    for (int row = 2; row <= 22; ++row) {
        ui::cursor_to(row, 0);
        ui::put_string("stale text that the report must clear");
    }
    decision::decision_report_show(set, report_test::screen_sink());
    EXPECT_EQ(platform::screen_bytes(2, 0, 75), std::string(50, ' ') + "Tue Dec 22 01:38:27 2026 ");
    EXPECT_EQ(platform::screen_bytes(3, 0, 14), "Worked example");
    EXPECT_EQ(platform::screen_bytes(4, 0, 40), std::string(40, ' '));
    EXPECT_EQ(platform::screen_bytes(5, 0, 21), "Disease: Appendicitis");
    EXPECT_EQ(platform::screen_bytes(12, 25, 42), "Likelihood ratio: for positive test: 4.500");
    EXPECT_EQ(platform::screen_bytes(16, 44, 23), "if negative test: 0.051") << platform::screen_dump();
    EXPECT_EQ(platform::screen_bytes(18, 0, 18), "Treatment: Surgery");
    EXPECT_EQ(platform::screen_bytes(22, 0, 80),
              "      Testing threshold: 0.054        Test-treatment threshold: 0.375" + std::string(11, ' '));
}

// Where a number has no value a word stands in its place; every other line is written as usual.
TEST_F(DecisionReport, WordsWhereThereIsNoNumber) {
    // With these values several divisions become 0 / 0. The positive likelihood ratio is 0 / (1 -
    // 1), hence "undefined", while the negative one is 1 / 1 = 1.000 and so leaves the pre-test
    // 0.300 unchanged. Equal utilities make the benefit of treatment 0.
    set.record.test_values[store::sensitivity] = 0;
    set.record.test_values[store::specificity] = 1;
    set.record.utilities[store::disease_treated] = set.record.utilities[store::disease_untreated];
    set.record.utilities[store::test_risk] = 0;
    std::string text = report_to_text();
    EXPECT_NE(text.find("Likelihood ratio: for positive test: undefined\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("for negative test: 1.000\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("if positive test: undefined\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("if negative test: 0.300\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Benefit of treatment: 0.000\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Testing threshold: undefined        Test-treatment threshold: 1.000"), std::string::npos)
        << text;

    // Now only the divisor is zero: 0.9 / 0 prints as "infinity", not "undefined", and a positive
    // test makes disease certain, 0.27 / (0.27 + 0) = 1.000.
    set.record.test_values[store::sensitivity] = 0.9;
    text = report_to_text();
    EXPECT_NE(text.find("for positive test: infinity\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("if positive test: 1.000\r\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace decision
