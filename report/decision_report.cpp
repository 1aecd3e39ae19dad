// The results report: names, inputs, likelihood ratios, post-test probabilities and thresholds.
#include "report/decision_report.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "report/decision_analysis.h"
#include "report/report_format.h"
#include "store/decision_data.h"

namespace report {
namespace {

// The text that stands for a number: "%.3lf" ("%.3e" from 100 million, which would run into the
// next column), or a word where the number has no value ("infinity" as in the estimate lines).
struct number_text {
    // The characters live in the struct itself, so a text can be returned and stored in the line
    // tables by value.
    char text[48];
};

number_text text_of(const derived_number& n) {
    number_text t;
    // The state must be tested before the value, because a quotient over 0 keeps its numerator
    // there. Sensitivity 0.9 with specificity 1 gives a positive likelihood ratio with value 0.9
    // and an infinite state, which would otherwise print as 0.900.
    if (n.state == number_undefined) {
        std::snprintf(t.text, sizeof t.text, "undefined");
    } else if (n.state == number_infinite) {
        // The magnitude is tested next, so large negative numbers change to the exponent form too.
        std::snprintf(t.text, sizeof t.text, "infinity");
    } else if (std::fabs(n.value) >= 1e8) {
        report::format_number(t.text, sizeof t.text, "%.3e", n.value);
    } else {
        report::format_number(t.text, sizeof t.text, "%.3lf", n.value);
    }
    return t;
}

// Plain inputs count as finite and so follow the same width rule as derived numbers.
number_text text_of(double value) { return text_of(derived_number{value, number_finite}); }

// Writes a line whose every "%.3lf" takes the next of the given numbers.
void number_line(const report::sink& out, const char* format, const number_text* numbers) {
    // The mark is searched for as plain text and never acts as a conversion here, since the
    // numbers are already words or digits. The caller must supply at least as many numbers as the
    // format has marks; nothing here counts them.
    const char* mark = "%.3lf";
    const std::size_t mark_length = std::strlen(mark);
    for (const char* p = format; *p != '\0';) {
        const char* next = std::strstr(p, mark);
        // No mark is left, so the rest of the format goes out whole. A format that ends in a mark
        // leaves through the loop condition instead.
        if (next == nullptr) {
            report::put(out, p);
            return;
        }
        // The piece before the mark has no terminator of its own, hence the view with an explicit
        // length.
        report::put(out, std::string_view(p, static_cast<std::size_t>(next - p)));
        report::put(out, (numbers++)->text);
        p = next + mark_length;
    }
}

struct report_line {
    const char* format;
    // Two is the most marks a format may hold. A line with one mark leaves the second text empty
    // and unread.
    number_text numbers[2];
};

}  // namespace

void decision_report(const store::decision_set& set, const report::sink& out) {
    const store::decision_data& data = set.record;
    const double* u = data.utilities;
    // Computed once, so the ratios, probabilities and thresholds below all come from the same
    // values.
    decision_values v = decision_compute(data);
    report::heading(out, "Decision Analysis");
    report::date_line(out);
    report::format(out, "%s\n", set.title);
    report::format(out, "\nDisease: %s\n", data.disease);

    // The lines are split into three tables because the test and treatment names are printed
    // between them. Entries from the record use the double overload of text_of; those from v use
    // the one that looks at the state.
    const report_line before_test[] = {
        {"                                Utilities:        No disease: %.3lf\n", {text_of(u[store::no_disease])}},
        {"                                           Untreated disease: %.3lf\n",
         {text_of(u[store::disease_untreated])}},
    };
    const report_line test_lines[] = {
        {"                             Risk of test: %.3lf\n", {text_of(u[store::test_risk])}},
        {"                              Sensitivity: %.3lf\n", {text_of(data.test_values[store::sensitivity])}},
        {"                              Specificity: %.3lf\n", {text_of(data.test_values[store::specificity])}},
        {"                         Likelihood ratio: for positive test: %.3lf\n", {text_of(v.lr_positive)}},
        {"                                           for negative test: %.3lf\n", {text_of(v.lr_negative)}},
        {"          Pre-test probability of disease: %.3lf\n", {text_of(data.pretest)}},
        {"         Post-test probability of disease:  if positive test: %.3lf\n", {text_of(v.post_positive)}},
        {"                                            if negative test: %.3lf\n", {text_of(v.post_negative)}},
    };
    const report_line treatment_lines[] = {
        {"                        Risk of treatment: %.3lf\n", {text_of(u[store::treatment_risk])}},
        {"                     Benefit of treatment: %.3lf\n", {text_of(v.benefit)}},
        {"\n      Testing threshold: %.3lf        Test-treatment threshold: %.3lf",
         {text_of(v.testing), text_of(v.test_treatment)}},
    };

    for (const report_line& l : before_test) number_line(out, l.format, l.numbers);
    report::format(out, "Test: %s\n", data.test);
    for (const report_line& l : test_lines) number_line(out, l.format, l.numbers);
    report::format(out, "\nTreatment: %s\n", data.treatment);
    for (const report_line& l : treatment_lines) number_line(out, l.format, l.numbers);
    if (out.printing) report::put(out, "\n");  // a printed report ends its last line
}

}  // namespace report
