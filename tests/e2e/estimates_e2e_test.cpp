// The estimates of a 2 x 2 table in a real terminal: typed at the keyboard, F8 to the effect
// measures, F6 to the diagnostic test, F4 to PRINT.OUT, every line against R's numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "terminal_test.h"

namespace {

// A line of the estimates layout: the label from column 1, the estimate ending in column 48,
// the limits ending in 60 and 74 with " to " between.
struct estimate {
    const char* label;
    const char* value;
    const char* lower;  // nullptr: no limits
    const char* upper;
};

std::string right(const std::string& text, std::size_t width) { return std::string(width - text.size(), ' ') + text; }

std::string line_of(const estimate& e) {
    std::string line = " " + std::string(e.label);
    line.resize(39, ' ');
    line += right(e.value, 10);
    if (e.lower != nullptr) line += "  " + right(e.lower, 10) + " to " + right(e.upper, 10);
    return line;
}

// 10 5 / 3 12, R 4.2: prop.test(x, n, correct = FALSE)$conf.int; Katz and Woolf by their
// formulas with qnorm(0.975); Newcombe's method 10 from the two Wilson intervals; the
// conditional MLE and Fisher's limits and the mid-P values as uniroot(tol = 1e-14) solves their
// equations (fisher.test's coarser upper limit is 60.99); binom.test(x, n)$conf.int.
const std::vector<estimate> effect_measures = {
    {"Risk, row 1 (Wilson score)", "0.6667", "0.4171", "0.8482"},
    {"Risk, row 2 (Wilson score)", "0.2000", "0.07048", "0.4519"},
    {"Risk ratio (Katz log)", "3.333", "1.139", "9.752"},
    {"Risk difference (Newcombe score)", "0.4667", "0.1121", "0.6897"},
    {"Patients per extra outcome, row 1", "3", "2", "9"},  // 2.143 (1.450 to 8.918), whole patients
    {"Odds ratio (Woolf log)", "8.000", "1.522", "42.04"},
    {"Odds ratio (conditional, Fisher exact)", "7.375", "1.220", "60.95"},
    {"Odds ratio (median-unbiased, mid-P)", "7.193", "1.463", "46.55"},
};
const std::vector<estimate> diagnostic_test = {
    {"Sensitivity (exact)", "0.7692", "0.4619", "0.9496"},
    {"Specificity (exact)", "0.7059", "0.4404", "0.8969"},
    {"Positive predictive value (exact)", "0.6667", "0.3838", "0.8818"},
    {"Negative predictive value (exact)", "0.8000", "0.5191", "0.9567"},
    {"Prevalence in the sample (exact)", "0.4333", "0.2546", "0.6257"},
    {"Accuracy (exact)", "0.7333", "0.5411", "0.8772"},
    {"Likelihood ratio, positive (log)", "2.615", "1.182", "5.788"},
    {"Likelihood ratio, negative (log)", "0.3269", "0.1157", "0.9238"},
    {"Diagnostic odds ratio (Woolf log)", "8.000", "1.522", "42.04"},
    {"Youden index", "0.4751", nullptr, nullptr},
};

const std::string heading = std::string(41, ' ') + "Estimate   95% confidence limits";

class EstimatesE2E : public e2e::terminal_test {};

TEST_F(EstimatesE2E, TwoByTwoEstimatesOnScreenAndInPrintAgreeWithR) {
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"Aspirin trial", "2", "2", "Treatment", "Outcome", "Aspirin", "Placebo", "MI", "No MI"})
        field(text);
    for (const char* count : {"10", "5", "3", "12"}) field(count);
    ASSERT_TRUE(session.wait_for("<F8>=Estimates with 95% confidence limits", 24)) << session.screen();

    session.key("F8");
    ASSERT_TRUE(session.wait_for("<F6>=Diagnostic test  <F8>=Report", 0)) << session.screen();
    ASSERT_TRUE(session.wait_for("Odds ratio (median-unbiased, mid-P)", 12)) << session.screen();
    std::string shown = session.screen();
    EXPECT_EQ(session.row(2), "Aspirin trial") << shown;
    EXPECT_EQ(session.row(3), " Row 1 Aspirin against row 2 Placebo; outcome: column 1 MI") << shown;
    EXPECT_EQ(session.row(4), heading) << shown;
    for (std::size_t k = 0; k < effect_measures.size(); ++k)
        EXPECT_EQ(session.row(5 + static_cast<int>(k)), line_of(effect_measures[k])) << shown;

    session.key("F6");
    ASSERT_TRUE(session.wait_for("<F5>=Effect measures  <F8>=Report", 0)) << session.screen();
    ASSERT_TRUE(session.wait_for("Youden index", 14)) << session.screen();
    shown = session.screen();
    EXPECT_EQ(session.row(3), " Test positive: row 1 Aspirin; condition present: column 1 MI") << shown;
    for (std::size_t k = 0; k < diagnostic_test.size(); ++k)
        EXPECT_EQ(session.row(5 + static_cast<int>(k)), line_of(diagnostic_test[k])) << shown;

    session.key("F4");
    ASSERT_TRUE(session.wait_for("PRINTER OR FILE")) << session.screen();
    session.type("n");
    ASSERT_TRUE(session.wait_gone("PRINTER OR FILE")) << session.screen();
    ASSERT_TRUE(session.wait_for("Youden index", 14)) << session.screen();
    std::string out = e2e::file_text((std::filesystem::path(session.directory) / "PRINT.OUT").string());
    ASSERT_EQ(out.rfind("\r\n\r\nTable Analysis\r\n\r\n" + std::string(50, ' '), 0), 0u) << out;
    std::size_t at = out.find("\r\n", 26) + 2;  // past the date line
    std::vector<std::string> lines = {"Aspirin trial", " Test positive: row 1 Aspirin; condition present: column 1 MI",
                                      heading};
    for (const estimate& e : diagnostic_test) lines.push_back(line_of(e));
    std::string expected;
    for (const std::string& l : lines) expected += l + "\r\n";
    EXPECT_EQ(out.substr(at), expected);

    // F8: the report in counts again; Esc the menu.
    session.key("F8");
    ASSERT_TRUE(session.wait_for("<F5>=Row %  <F6>=Col %  <F7>=Tot %", 0)) << session.screen();
    ASSERT_TRUE(session.wait_for("<F8>=Estimates with 95% confidence limits", 24)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
}

}  // namespace
