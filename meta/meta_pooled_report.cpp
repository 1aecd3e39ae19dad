// The pooled results report: the three pooled odds ratios, the tests, heterogeneity and the
// pooled risk difference.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "meta/meta_report.h"
#include "shell/date_time_text.h"
#include "shell/report_format.h"
#include "shell/report_stream.h"

namespace meta {
namespace {

// Writes the pooled results as text, line by line, to the shared report stream, so the order of
// the calls is the order on the page. Each helper prints one kind of result and first looks at its
// estimable or computed flag, putting words in place of numbers that don't exist. Estimates go
// through fixed8, which holds the columns when a value grows large. The constant is an unsigned
// char so that it reaches %c as a positive value.
constexpr unsigned char superscript_two = 0xFD;

// "%8.<precision>f", or "%8.2e" when the number does not fit in 8 characters.
std::string fixed8(double v, int precision) {
    char text[64];
    char conversion[16];
    // Builds the format in a first step: a precision of 3 gives "%8.3f".
    std::snprintf(conversion, sizeof conversion, "%%8.%df", precision);
    shell::format_number(text, sizeof text, conversion, v);
    // With precision 3, 9999.999 just fits, while 12345.678 takes 9 characters and becomes
    // "1.23e+04", which is 8 again.
    if (std::strlen(text) > 8) std::snprintf(text, sizeof text, "%8.2e", v);
    return text;
}

void odds_ratio_line(const char* method, const estimate& e) {
    char head[40];
    // The method is padded to 18 characters so that the results of the three methods start in the
    // same column.
    std::snprintf(head, sizeof head, " Odds ratio     %-18s", method);
    if (!e.estimable) {
        shell::report_printf("%snot estimable\n", head);
        return;
    }
    shell::report_printf("%sOR = %s    95%% CI %s - %s\n", head, fixed8(e.value, 3).c_str(), fixed8(e.lower, 3).c_str(),
                         fixed8(e.upper, 3).c_str());
}

// The head comes already padded by the caller, and it is printed in both cases so the line keeps
// its place in the report.
void test_line(const char* head, const chi_square_test& t) {
    if (!t.computed) {
        shell::report_printf("%snot computed\n", head);
        return;
    }
    shell::report_printf("%sChi-square = %7.3f on 1 df, P = %5.3f\n", head, t.chi_square, t.p);
}

void heterogeneity_line(const meta_result& r) {
    if (!r.heterogeneity.computed) {
        shell::report_write(" Heterogeneity  not computed: fewer than two studies with an odds ratio\n\n");
        return;
    }
    // The I-squared figure is printed as it stands with a percent sign behind it, so it must
    // already be on the scale 0 to 100. The doubled %% prints one sign.
    shell::report_printf(" Heterogeneity  Q = %7.3f on %d df, P = %5.3f,  I%c = %3.0f%%,  tau%c = %.4f\n\n",
                         r.heterogeneity.chi_square, r.heterogeneity.df, r.heterogeneity.p, superscript_two,
                         r.i_squared, superscript_two, r.tau_squared);
}

void risk_difference_lines(const meta_result& r) {
    const estimate& rd = r.rd_mh;
    if (!rd.estimable) {
        shell::report_write(" Risk difference  Mantel-Haenszel not estimable\n");
    } else {
        shell::report_printf(" Risk difference  Mantel-Haenszel RD = %s    95%% CI %s - %s\n", fixed8(rd.value, 3).c_str(),
                             fixed8(rd.lower, 3).c_str(), fixed8(rd.upper, 3).c_str());
    }
    // Printed whether or not the difference is estimable, since the test carries its own computed
    // flag.
    test_line(" Test of RD = 0                   ", r.rd_test);
    // Zero has to be caught before the branches below, which divide by the value.
    if (!rd.estimable || rd.value == 0) {
        shell::report_write(" Number needed to treat, not defined (RD = 0)\n");
    } else if (rd.value < 0) {
        // The sign picks the wording and fabs keeps the figure positive: -0.05 gives 1 / 0.05 =
        // 20.0 with "one event fewer", and +0.05 the same figure with "one event more".
        shell::report_printf(" Number needed to treat, one event fewer  1/|RD| = %s\n", fixed8(1 / std::fabs(rd.value), 1).c_str());
    } else {
        shell::report_printf(" Number needed to treat, one event more   1/|RD| = %s\n", fixed8(1 / std::fabs(rd.value), 1).c_str());
    }
}

}  // namespace

const char* const pooled_keys = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F6>=Studies  <F7>=Forest plot";

void meta_pooled_report(const meta_data& data, const meta_result& r) {
    char now[32];
    shell::report_heading("Meta-analysis", pooled_keys, "Meta-analysis");
    // Right-aligned in 75 columns, so the date and time end at the same column whatever their
    // length.
    shell::report_printf("%75s\n", shell::date_time_now(now));
    shell::report_printf("%s \n\n", data.title);
    shell::report_printf(" Outcome: %-10s   Treatment group: %-10s   Control group: %-10s\n", data.outcome_name,
                         data.treatment_name, data.control_name);
    // The patient totals are printed with %ld and must stay long in meta_result.
    shell::report_printf(" Number of studies: %d      Patients: %ld treated, %ld controls\n\n", r.studies, r.treated,
                         r.controls);
    odds_ratio_line("Mantel-Haenszel", r.or_mh);
    odds_ratio_line("Peto", r.or_peto);
    odds_ratio_line("random effects", r.or_random);
    test_line(" Test of OR = 1 (Mantel-Haenszel) ", r.or_test);
    heterogeneity_line(r);
    risk_difference_lines(r);
}

}  // namespace meta
