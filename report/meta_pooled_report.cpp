// The pooled results report: the three pooled odds ratios, the tests, heterogeneity and the
// pooled risk difference, each pooled estimate followed by its test of overall effect.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/glyphs.h"
#include "report/meta_report.h"
#include "report/report_format.h"
#include "report/result_rows.h"
#include "report/result_text.h"
#include "stats/sample_size.h"

namespace report {
namespace {

// "%8.<precision>f", or "%8.2e" when the number does not fit in 8 characters.
std::string fixed8(double v, int precision) {
    // The conversion is itself formatted first: precision 3 gives "%8.3f". 1234.567 fills the 8
    // characters exactly and stays, while 12345.678 would need 9 and becomes 1.23e+04, so the
    // columns hold.
    char text[64];
    char conversion[16];
    std::snprintf(conversion, sizeof conversion, "%%8.%df", precision);
    report::format_number(text, sizeof text, conversion, v);
    if (std::strlen(text) > 8) std::snprintf(text, sizeof text, "%8.2e", v);
    return text;
}

// The test of an estimate that exists, on its own line.
void overall_test(const report::sink& out, const stats::estimate& e) {
    if (e.estimable) report::format(out, "%s\n", report::overall_test_text(e.z, e.p).c_str());
}

// The head pads the method name to 18 characters, so the three odds ratios line up. An estimate
// that does not exist ends after one line, without limits or a test.
void odds_ratio_line(const report::sink& out, const char* method, const stats::estimate& e) {
    char head[40];
    std::snprintf(head, sizeof head, " Odds ratio     %-18s", method);
    if (!e.estimable) {
        report::format(out, "%snot estimable\n", head);
        return;
    }
    report::format(out, "%sOR = %s    95%% CI %s - %s\n", head, fixed8(e.value, 3).c_str(), fixed8(e.lower, 3).c_str(),
                   fixed8(e.upper, 3).c_str());
    overall_test(out, e);
}

// The studies that add nothing to the ratio measures, said when there are some.
void left_out_line(const report::sink& out, const store::meta_data& data, int studies) {
    // `none` counts studies without events in either group, `all` those where every patient in
    // both groups had one. 0/20 against 0/25 adds to `none`, 20/20 against 25/25 to `all`, and
    // 0/20 against 25/25 to neither. The no-event case is tested first, so a study with no
    // patients at all counts once, under `none`.
    int none = 0, all = 0;
    for (int i = 0; i < studies; ++i) {
        const std::int32_t* c = data.counts[i];
        if (c[store::events_treated] == 0 && c[store::events_control] == 0) ++none;
        else if (c[store::events_treated] == c[store::patients_treated] &&
                 c[store::events_control] == c[store::patients_control])
            ++all;
    }
    if (none > 0)
        report::format(out, " Left out of the ratio measures: %d %s without events in either group\n", none,
                       none == 1 ? "study" : "studies");
    if (all > 0)
        report::format(out, " Left out of the odds ratios: %d %s with only events in both groups\n", all,
                       all == 1 ? "study" : "studies");
}

// The caller passes the head already padded, so that the results of different tests start in the
// same column.
void test_line(const report::sink& out, const char* head, const stats::chi_square_test& t) {
    if (!t.computed) {
        report::format(out, "%snot computed\n", head);
        return;
    }
    report::format(out, "%sChi-square = %7.3f on 1 df, P = %5.3f\n", head, t.chi_square, t.p);
}

// Both outcomes end with a blank line, which separates the odds ratios from the risk difference
// that meta_pooled_report prints next.
void heterogeneity_line(const report::sink& out, const stats::meta_result& r) {
    if (!r.heterogeneity.computed) {
        report::put(out, " Heterogeneity  not computed: fewer than two studies with an odds ratio\n\n");
        return;
    }
    report::format(out, " Heterogeneity  Q = %7.3f on %d df, P = %5.3f,  I%c = %3.0f%%,  tau%c = %.4f\n\n",
                   r.heterogeneity.chi_square, r.heterogeneity.df, r.heterogeneity.p, glyph::squared, r.i_squared,
                   glyph::squared, r.tau_squared);
}

void risk_difference_lines(const report::sink& out, const stats::meta_result& r) {
    const stats::estimate& rd = r.rd_mh;
    if (!rd.estimable) {
        report::put(out, " Risk difference  Mantel-Haenszel not estimable\n");
    } else {
        report::format(out, " Risk difference  Mantel-Haenszel RD = %s    95%% CI %s - %s\n",
                       fixed8(rd.value, 3).c_str(), fixed8(rd.lower, 3).c_str(), fixed8(rd.upper, 3).c_str());
        overall_test(out, rd);
    }
    // Printed whether or not the risk difference is estimable, since the test carries its own
    // `computed` flag.
    test_line(out, " Test of RD = 0                   ", r.rd_test);
    // Must come before the other branches, because both divide by the risk difference.
    if (!rd.estimable || rd.value == 0) {
        report::put(out, " Number needed to treat, not defined (RD = 0)\n");
    } else if (rd.value < 0) {
        // The sign only picks the wording, and the number comes from the absolute value: -0.08
        // gives 1/0.08 = 12.5, which goes through whole_up. A difference near zero gives a number
        // too long for 8 digits, and fixed8 then turns to exponent form.
        report::format(out, " Number needed to treat, one event fewer  1/|RD| = %s\n",
                       fixed8(static_cast<double>(stats::whole_up(1 / std::fabs(rd.value))), 0).c_str());
    } else {
        report::format(out, " Number needed to treat, one event more   1/|RD| = %s\n",
                       fixed8(static_cast<double>(stats::whole_up(1 / std::fabs(rd.value))), 0).c_str());
    }
}

}  // namespace

// The date is right-aligned to end in column 75. The names are padded to 10 characters but not
// cut, so a longer one pushes the rest of its line to the right.
void meta_report_head(const report::sink& out, const store::meta_data& data) {
    report::heading(out, "Meta-analysis");
    report::format(out, "%75s\n", out.date_time);
    report::format(out, "%s \n\n", data.title);
    report::format(out, " Outcome: %-10s   Treatment group: %-10s   Control group: %-10s\n", data.outcome_name,
                   data.treatment_name, data.control_name);
}

// The result must come from this same data set: `r.studies` sets how many rows of `data.counts`
// left_out_line reads. The order of the calls is the order on the page, and the section is
// recorded after its last line.
void meta_pooled_report(const report::sink& out, const store::meta_data& data, const stats::meta_result& r) {
    meta_report_head(out, data);
    report::format(out, " Number of studies: %d      Patients: %ld treated, %ld controls\n", r.studies, r.treated,
                   r.controls);
    left_out_line(out, data, r.studies);
    report::put(out, "\n");
    odds_ratio_line(out, "Mantel-Haenszel", r.or_mh);
    odds_ratio_line(out, "Peto", r.or_peto);
    odds_ratio_line(out, "random effects", r.or_random);
    test_line(out, " Test of OR = 1 (MH, uncorrected) ", r.or_test);
    heterogeneity_line(out, r);
    risk_difference_lines(out, r);
    record_section("Meta-analysis: pooled odds ratios and risk difference");
}

}  // namespace report
