// The pooled and studies reports as exact text in a file, and the lines that replace what
// cannot be computed.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "platform/clock.h"
#include "platform/glyphs.h"
#include "report/meta_report.h"
#include "tests/support/report_file.h"
#include "tests/support/screen_shots.h"
#include "ui/screen.h"

namespace {

// Builds a data set the way the program stores it: the texts are padded with blanks to their field
// width, and the reports print that padding. Only the first `studies` rows are filled. A row of
// counts is events and patients of the treated, then events and patients of the controls, so {12,
// 100, 20, 100} prints as 12/100 and 20/100.
store::meta_data data_of(int studies, const int counts[][4]) {
    store::meta_data d;
    std::snprintf(d.title, sizeof d.title, "%-60s", "Beta blockers");
    std::snprintf(d.outcome_name, sizeof d.outcome_name, "%-10s", "Death");
    std::snprintf(d.treatment_name, sizeof d.treatment_name, "%-10s", "Blocker");
    std::snprintf(d.control_name, sizeof d.control_name, "%-10s", "Placebo");
    d.studies = studies;
    for (int i = 0; i < studies; ++i) {
        std::string name = "Trial " + std::to_string(i + 1);
        // The precision in %-10.10s also cuts a longer name to 10 characters, where the width
        // alone would only pad it.
        std::snprintf(d.study_names[i], sizeof d.study_names[i], "%-10.10s", name.c_str());
        for (int k = 0; k < 4; ++k) d.counts[i][k] = counts[i][k];
    }
    return d;
}

// Takes either report function, as long as it can be called with a sink, the data and the pooled
// result. The clock is held at one moment while the report is written, so that its date line can
// be compared as exact text.
template <typename Report>
std::string in_a_file(const store::meta_data& d, Report report) {
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 9;
    t.tm_min = 7;
    t.tm_sec = 3;
    // A negative flag lets mktime decide on daylight saving, so the local time comes out as
    // 09:07:03 in whatever time zone the test runs.
    t.tm_isdst = -1;
    platform::clock_set(std::mktime(&t));
    stats::study_counts counts[store::meta_studies];
    store::meta_counts_of(d, counts);
    stats::meta_result r = stats::meta_statistics(d.studies, counts);
    std::string text = report_test::file_bytes([&](const report::sink& out) { report(out, d, r); });
    platform::clock_real();
    return text;
}

// The date's 24 characters after 51 blanks end at column 75. A day below 10 is padded with a
// blank, hence the two blanks before the 5.
const std::string date_line = std::string(51, ' ') + "Mon Jan  5 09:07:03 2026\r\n";
const std::string title_60 = "Beta blockers" + std::string(47, ' ');

// Each pooled estimate followed by its test of overall effect: z and P as metafor's rma.mh (odds
// ratio, risk difference), rma.peto and rma(method = "DL") give them, -2.112 (0.0347), -2.135
// (0.0328), -1.688 (0.0914) and -2.151 (0.0315).
TEST(MetaReport, PooledReportText) {
    // Trial 2 has no treated events but still counts: it adds 0 * 45 / 100 = 0 above and 50 * 5 /
    // 100 = 2.5 below in the Mantel-Haenszel odds ratio, 8.356 / 15.744 = 0.531. The last line
    // follows from the risk difference: 1 / 0.064 is 15.6, printed as 16.
    const int counts[][4] = {{12, 100, 20, 100}, {0, 50, 5, 50}, {8, 80, 10, 82}};
    std::string expected = "\r\n\r\nMeta-analysis\r\n\r\n" + date_line + title_60 + " \r\n\r\n" +
                           " Outcome: Death        Treatment group: Blocker      Control group: Placebo   \r\n"
                           " Number of studies: 3      Patients: 230 treated, 232 controls\r\n\r\n"
                           " Odds ratio     Mantel-Haenszel   OR =    0.531    95% CI    0.295 -    0.955\r\n"
                           " Test of overall effect z = -2.112                 P = 0.0347\r\n"
                           " Odds ratio     Peto              OR =    0.540    95% CI    0.306 -    0.951\r\n"
                           " Test of overall effect z = -2.135                 P = 0.0328\r\n"
                           " Odds ratio     random effects    OR =    0.577    95% CI    0.304 -    1.093\r\n"
                           " Test of overall effect z = -1.688                 P = 0.0914\r\n"
                           " Test of OR = 1 (MH, uncorrected) Chi-square =   4.558 on 1 df, P = 0.033\r\n"
                           " Heterogeneity  Q =   2.156 on 2 df, P = 0.340,  I² =   7%,  tau² = 0.0282\r\n\r\n"
                           " Risk difference  Mantel-Haenszel RD =   -0.064    95% CI   -0.122 -   -0.006\r\n"
                           " Test of overall effect z = -2.151                 P = 0.0315\r\n"
                           " Test of RD = 0                   Chi-square =   4.626 on 1 df, P = 0.031\r\n"
                           " Number needed to treat, one event fewer  1/|RD| =       16\r\n";
    EXPECT_EQ(in_a_file(data_of(3, counts), report::meta_pooled_report), expected);
}

TEST(MetaReport, PooledReportLinesForWhatCannotBeComputed) {
    // One study without events: left out of the odds ratios, which have no tests, and a risk
    // difference of 0 with no z (its standard error is 0).
    const int counts[][4] = {{0, 40, 0, 40}};
    std::string text = in_a_file(data_of(1, counts), report::meta_pooled_report);
    // A text of several lines also pins that those lines follow one another directly; the order of
    // the separate texts is not checked.
    for (const char* line :
         {" Number of studies: 1      Patients: 40 treated, 40 controls\r\n"
          " Left out of the ratio measures: 1 study without events in either group\r\n\r\n",
          " Odds ratio     Mantel-Haenszel   not estimable\r\n", " Odds ratio     Peto              not estimable\r\n",
          " Odds ratio     random effects    not estimable\r\n", " Test of OR = 1 (MH, uncorrected) not computed\r\n",
          " Heterogeneity  not computed: fewer than two studies with an odds ratio\r\n\r\n",
          " Risk difference  Mantel-Haenszel RD =    0.000    95% CI    0.000 -    0.000\r\n"
          " Test of overall effect z = -                      P = -\r\n",
          " Test of RD = 0                   not computed\r\n", " Number needed to treat, not defined (RD = 0)\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    // The first and the last occurrence are the same one, so the line stands once: an odds ratio
    // that is not estimable must not be followed by a test.
    EXPECT_EQ(text.find(" Test of overall effect"), text.rfind(" Test of overall effect")) << "only the RD's";
    // With RD = 0 and a standard error of 0, z would be 0 / 0 and the number needed to treat 1 /
    // 0. The search covers the whole report, so a new wording that contains these letters, such as
    // "information", fails here too.
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
}

// The odds ratio is 1000 * 1000 / (1 * 1) = 1000000. With three decimals that takes 11 characters
// where the field has 8, and 1.00e+06 fills the field exactly, so the text after it keeps its
// column.
TEST(MetaReport, NumbersTooWideForTheirFieldUseAnExponent) {
    // A huge odds ratio: 1000 events of 1001 treated against 1 of 1001 controls.
    const int counts[][4] = {{1000, 1001, 1, 1001}};
    std::string text = in_a_file(data_of(1, counts), report::meta_pooled_report);
    EXPECT_NE(text.find(" Odds ratio     Mantel-Haenszel   OR = 1.00e+06    95% CI "), std::string::npos) << text;
}

TEST(MetaReport, StudiesReportText) {
    // Trial 2 has no events. It adds 0 to both sums of the pooled odds ratio, which stays at Trial
    // 1's 0.55, but it has weight in the risk difference: -4 / (50 + 20) = -0.057 instead of
    // -0.080.
    const int counts[][4] = {{12, 100, 20, 100}, {0, 40, 0, 40}};
    // In the UTF-8 file the rule character takes several bytes, so it is appended as a string n
    // times; a count of bytes would not give the width in columns.
    auto line = [](int n) {
        std::string out;
        for (int k = 0; k < n; ++k) out += "─";
        return out;
    };
    std::string rule = " " + line(10) + " " + line(11) + " " + line(11) + " " + line(19) + " " + line(22) + "\r\n";
    std::string expected = "\r\n\r\nMeta-analysis\r\n\r\n" + date_line + title_60 + "\r\n" +
                           " Study        Treated     Control   Odds ratio (95% CI)  Risk diff. (95% CI)\r\n" + rule +
                           " Trial 1       12/100      20/100    0.55 ( 0.25, 1.19) -0.080 (-0.181, 0.021)\r\n"
                           " Trial 2        0/40        0/40      not estimable      0.000 ( 0.000, 0.000)\r\n" +
                           rule + " M-H pooled                          0.55 ( 0.25, 1.19) -0.057 (-0.130, 0.015)\r\n";
    EXPECT_EQ(in_a_file(data_of(2, counts), report::meta_study_report), expected);
}

// The heading takes rows 3 to 5, so fifteen studies fill rows 6 to 20, with the rule on 21 and the
// pooled line on 22. A line added above the table moves every row checked here.
TEST(MetaReport, StudiesReportOnTheScreenPutsThePooledLineOnRow22WithFifteenStudies) {
    int counts[stats::study_limit][4];
    for (int i = 0; i < stats::study_limit; ++i) {
        // Study 15 gets 15/60 and 30/60, so the last row shows both counts at two digits.
        const int study[4] = {i + 1, 60, 2 * i + 2, 60};
        for (int k = 0; k < 4; ++k) counts[i][k] = study[k];
    }
    store::meta_data d = data_of(stats::study_limit, counts);
    stats::study_counts c[stats::study_limit];
    store::meta_counts_of(d, c);
    stats::meta_result r = stats::meta_statistics(d.studies, c);
    screen_test::start();
    // The report writes from the cursor on, and its title lands on the row below this one.
    ui::cursor_to(2, 0);
    report::meta_study_report(report_test::screen_sink(), d, r);
    using platform::screen_bytes;
    EXPECT_EQ(screen_bytes(3, 0, 13), "Beta blockers");
    EXPECT_EQ(screen_bytes(4, 0, 6), " Study");
    EXPECT_EQ(screen_bytes(6, 0, 35), " Trial 1        1/60        2/60   ");
    EXPECT_EQ(screen_bytes(20, 0, 35), " Trial 15      15/60       30/60   ");
    // On the screen the rule character is a single byte, unlike in the file. The rule starts in
    // column 1, after a blank.
    EXPECT_EQ(screen_bytes(21, 1, 10), std::string(10, glyph::box_horizontal));
    EXPECT_EQ(screen_bytes(22, 0, 36), " M-H pooled" + std::string(25, ' '));
    // Taken from the same result the report was given, so this checks the column and the format,
    // not the statistics.
    EXPECT_EQ(screen_bytes(22, 36, 5), report::ratio_text(r.or_mh.value));
}

}  // namespace
