// The results report: names, inputs, likelihood ratios, post-test probabilities and thresholds.
#include "decision/decision_report.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "decision/decision_analysis.h"
#include "decision/decision_data.h"
#include "shell/date_time_text.h"
#include "shell/report_stream.h"
#include "ui/screen.h"

namespace decision {
namespace {

// The text that stands for a number: "%.3lf", or a word where the number has no value.
std::string number_text(const derived_number& n) {
    // The state is looked at before the value, so an undefined or infinite result never reaches
    // snprintf and its value field does not matter.
    if (n.state == number_undefined) return "undefined";
    if (n.state == number_infinite) return "infinite";
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf", n.value);
    return text;
}

// Inputs are marked finite without a test, so they print as figures and share the three decimals
// of the derived numbers.
std::string number_text(double value) { return number_text(derived_number{value, number_finite}); }

// Writes a line whose every "%.3lf" takes the next of the given numbers.
void number_line(const char* format, const std::string* numbers) {
    // The line is built by replacing text instead of by printf, because a word may have to stand
    // where the format shows a number. An infinite ratio turns "for positive test: %.3lf" into
    // "for positive test: infinite".
    std::string line;
    const char* mark = "%.3lf";
    for (const char* p = format; *p != '\0';) {
        if (std::strncmp(p, mark, 5) == 0) {
            // Each mark uses up one string with no check for the end of the array, so a format may
            // hold no more marks than numbers were given. Other percent signs are copied as they
            // are.
            line += *numbers++;
            p += 5;
        } else {
            line += *p++;
        }
    }
    shell::report_write(line);
}

}  // namespace

// Reads the module-wide data and title, computes the derived values once, and turns all numbers
// into text before the first table line is written. The heading goes out only when the report is
// not on the screen.
void decision_report() {
    decision_values v = decision_compute(data);
    ui::work_area_clear();
    if (!shell::report_on_screen()) shell::report_write("\n\nDecision Analysis\n\n");
    ui::cursor_to(2, 0);

    // The two extra bytes hold the newline added below and the closing NUL.
    char when[shell::date_time_length + 2];
    shell::date_time_now(when);
    std::strcat(when, "\n");
    // The newline counts toward the width of 75, so the date and time end at column 74, aligned to
    // the right.
    shell::report_printf("%75s", when);
    shell::report_printf("%s\n", title);
    shell::report_printf("\nDisease: %s\n", data.disease);

    // One row of the table: a format and up to two numbers for its marks. A row with one number
    // leaves the second string empty and unused.
    struct line {
        const char* format;
        std::string numbers[2];
    };
    const line before_test[] = {
        {"                                Utilities:        No disease: %.3lf\n", {number_text(data.no_disease)}},
        {"                                           Untreated disease: %.3lf\n",
         {number_text(data.disease_untreated)}},
    };
    const line test_lines[] = {
        {"                             Risk of test: %.3lf\n", {number_text(data.test_risk)}},
        {"                              Sensitivity: %.3lf\n", {number_text(data.sensitivity)}},
        {"                              Specificity: %.3lf\n", {number_text(data.specificity)}},
        {"                         Likelihood ratio: for positive test: %.3lf\n", {number_text(v.lr_positive)}},
        {"                                           for negative test: %.3lf\n", {number_text(v.lr_negative)}},
        {"          Pre-test probability of disease: %.3lf\n", {number_text(data.pretest)}},
        {"         Post-test probability of disease:  if positive test: %.3lf\n", {number_text(v.post_positive)}},
        {"                                            if negative test: %.3lf\n", {number_text(v.post_negative)}},
    };
    // The rows are split into three arrays so that the test and treatment names can be written
    // between them. Only the last row has two marks, filled in order: testing threshold, then
    // test-treatment threshold.
    const line treatment_lines[] = {
        {"                        Risk of treatment: %.3lf\n", {number_text(data.treatment_risk)}},
        {"                     Benefit of treatment: %.3lf\n", {number_text(v.benefit)}},
        {"\n      Testing threshold: %.3lf        Test-treatment threshold: %.3lf",
         {number_text(v.testing), number_text(v.test_treatment)}},
    };

    for (const line& l : before_test) number_line(l.format, l.numbers);
    shell::report_printf("Test: %s\n", data.test);
    for (const line& l : test_lines) number_line(l.format, l.numbers);
    shell::report_printf("\nTreatment: %s\n", data.treatment);
    for (const line& l : treatment_lines) number_line(l.format, l.numbers);
}

}  // namespace decision
