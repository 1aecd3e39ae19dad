// The agreement and stratified reports against R: every number of every line as R's value rounded
// to the printed digits (tests/report/reference/make_agr_str_report.R), "-" with its reason where
// R has none, the marks of 0.5 added, the lines that warn and name the strata left out, and every
// line within the 80 columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/agr_report.h"
#include "report/str_report.h"
#include "tests/report/agr_str_report_reference.h"
#include "tests/support/report_file.h"
#include "tests/support/report_width.h"

namespace {

using namespace agr_str_report_reference;

// Cuts or pads the text with blanks to exactly 10 characters, then writes the end byte itself,
// since std::string::copy writes none. The field must therefore hold 11 bytes. "Reader A" is
// stored with two blanks after it.
void name_put(char* field, const std::string& text) {
    std::string padded = text;
    padded.resize(10, ' ');
    padded.copy(field, 10);
    field[10] = '\0';
}

// Same rule as name_put at a width of 60, so the field needs 61 bytes.
void title_put(char* field, const std::string& text) {
    std::string padded = text;
    padded.resize(60, ' ');
    padded.copy(field, 60);
    field[60] = '\0';
}

// The report's lines, without their CR LF ends.
template <typename Report>
std::vector<std::string> lines_of(Report report) {
    std::string text = report_test::file_bytes(report);
    std::vector<std::string> lines;
    std::size_t from = 0;
    // A blank line is kept as an empty string, so the report's line order is preserved. Text after
    // the last CR LF is not returned.
    for (std::size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return lines;
}

// The first line that starts with the text, or "".
std::string line_found(const std::vector<std::string>& lines, const std::string& start) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // plain starts-with test.
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return line;
    return "";
}

// The same line, which must be there.
std::string line_starting(const std::vector<std::string>& lines, const std::string& start) {
    std::string line = line_found(lines, start);
    // The failure is recorded without stopping the test. The empty string then goes back to the
    // caller, where columns() turns it into "" instead of reading past its end.
    if (line.empty()) ADD_FAILURE() << "no line starts with \"" << start << "\"";
    return line;
}

// Compares whole lines, so the spacing and anything after the last word must agree too, unlike
// line_found, which looks at the start alone.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

std::string trimmed(const std::string& text) {
    std::size_t from = text.find_first_not_of(' ');
    // Only blanks are taken off. A text of nothing but blanks gives "", which also keeps
    // find_last_not_of from being used without a hit.
    return from == std::string::npos ? "" : text.substr(from, text.find_last_not_of(' ') - from + 1);
}

// Columns count from 0 and both ends are included: 39 to 48 takes ten characters. A line that
// stops before the first column gives "" here, because substr would throw if the start lay beyond
// the end.
std::string columns(const std::string& line, int from, int to) {
    return line.size() <= std::size_t(from) ? "" : trimmed(line.substr(std::size_t(from), std::size_t(to - from + 1)));
}

// The estimate and limits of an estimate line, as printed in columns 39-48, 51-60 and 65-74.
void expect_numbers(const std::string& line, const char* const want[3]) {
    EXPECT_EQ(columns(line, 39, 48), want[0]) << line;
    // A line with " to " in it has printed its limits, so two dashes must then stand in their
    // columns like other values. Only without " to " are the limit columns skipped, and callers
    // that know the reason check it themselves.
    if (std::string(want[1]) == "-" && std::string(want[2]) == "-" && line.find(" to ") == std::string::npos)
        return;  // no limits at all: a reason stands in their place
    EXPECT_EQ(columns(line, 51, 60), want[1]) << line;
    EXPECT_EQ(columns(line, 65, 74), want[2]) << line;
}

// A test line: the label with its statistic and df, and the P from column 51.
void expect_test(const std::vector<std::string>& lines, const std::string& name, const std::string& statistic,
                 const std::string& df, const std::string& p, const char* reason) {
    // Without a statistic the line has no df to check. The label ends in " = -", and the P text is
    // followed by a semicolon and the reason, all read from column 51 on.
    if (statistic == "-") {
        std::string line = line_starting(lines, " " + name + " = -");
        EXPECT_EQ(columns(line, 51, 79), p + "; " + reason) << line;
        return;
    }
    // The " = " right after the name keeps "McNemar chi-square" from matching the line of "McNemar
    // chi-square (corrected)". The blank after "df" makes sure that the df ends there.
    std::string line = line_starting(lines, " " + name + " = " + statistic + " on " + df + " df ");
    EXPECT_EQ(columns(line, 51, 79), p) << line;
}

// Counts characters rather than bytes, because the frame characters of the table take several
// bytes each in UTF-8. The limit of 79 leaves the last screen column free.
void expect_within_80(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) EXPECT_LE(report_width_test::characters(line), 79) << line;
}

store::agr_data agr_of(const agr_case& c) {
    store::agr_data data;
    // The clearing comes first, since it would wipe whatever had been filled in before it. Below,
    // only the cells of the first c.categories rows and columns are set.
    store::agr_data_clear(data);
    title_put(data.title, "Two readers");
    name_put(data.row_variable, "Reader A");
    name_put(data.column_variable, "Reader B");
    data.categories = c.categories;
    for (int r = 0; r < c.categories; ++r) {
        name_put(data.category_names[r], "Grade " + std::to_string(r + 1));
        for (int k = 0; k < c.categories; ++k) store::agr_count(data, r, k) = c.count[r][k];
    }
    return data;
}

// Each reference case is turned into data, printed once, and its lines are then found by their
// labels, not by their position. A line that moves still passes; a changed label does not.
TEST(AgreementReport, EveryNumberIsRsRounded) {
    for (const agr_case& c : agr_cases) {
        SCOPED_TRACE(c.what);
        store::agr_data data = agr_of(c);
        std::vector<std::string> lines = lines_of([&](const report::sink& out) { report::agr_view(out, data); });
        expect_within_80(lines);
        EXPECT_EQ(columns(line_starting(lines, " Observed agreement "), 39, 48), c.observed);
        // With no kappa to print, the label itself carries the reason, so the start to look for
        // depends on the expected estimate.
        std::string kappa = std::string(c.kappa[0]) == "-" ? " Kappa (Cohen); one category only" : " Kappa (Cohen) ";
        expect_numbers(line_starting(lines, kappa), c.kappa);
        // The two kinds of table share only the agreement and kappa lines. A 2 x 2 table gets the
        // McNemar family, the matched odds ratio and the difference; a larger one gets weighted
        // kappas and Bowker's test.
        if (c.categories == 2) {
            expect_test(lines, "McNemar chi-square", c.mcnemar[0], "1", c.mcnemar_p[0], "no discordant pairs");
            expect_test(lines, "McNemar chi-square (corrected)", c.mcnemar[1], "1", c.mcnemar_p[1],
                        "no discordant pairs");
            EXPECT_EQ(columns(line_starting(lines, " McNemar exact (binomial) "), 51, 79), c.exact_p);
            EXPECT_EQ(columns(line_starting(lines, " McNemar mid-P "), 51, 79), c.mid_p);
            std::string odds = line_starting(lines, " Odds ratio, matched pairs (exact) ");
            expect_numbers(odds, c.odds_ratio);
            if (std::string(c.odds_ratio[0]) == "-") {
                // The reason is read from column 49, directly after the estimate's last column,
                // since it takes the place of the limits.
                EXPECT_EQ(columns(odds, 49, 79), "no discordant pairs");
            }
            expect_numbers(line_starting(lines, " Difference in proportions (Newcombe) "), c.difference);
            EXPECT_EQ(line_found(lines, " Kappa, linear"), "") << "a 2 x 2 table has no weighted kappa";
        } else {
            expect_numbers(line_starting(lines, " Kappa, linear weights "), c.linear);
            expect_numbers(line_starting(lines, " Kappa, quadratic weights "), c.quadratic);
            expect_test(lines, "Bowker symmetry chi-square", c.bowker[0], c.bowker[1], c.bowker[2],
                        "no discordant pairs");
        }
    }
}

// Returns a reference into the reference table, so nothing is copied. An unknown name records a
// failure and falls back to the first case, which lets the test carry on without a bad reference.
const agr_case& agr_named(const char* what) {
    for (const agr_case& c : agr_cases)
        if (std::string(c.what) == what) return c;
    ADD_FAILURE() << what;
    return agr_cases[0];
}

TEST(AgreementReport, TheTableShowsTheNamesInFullAndTheWarningsTheirCause) {
    // The discordant pairs are 3 + 5 = 8, below 10, so the warning must appear. The row totals of
    // the table are 30 + 3 = 33 and 5 + 40 = 45.
    store::agr_data data = agr_of(agr_named("fewer than 10 discordant pairs"));  // 30 3 / 5 40
    name_put(data.category_names[0], "Malignant");
    // This name fills all 10 characters, which is why the table lines below have no blank between
    // it and the frame.
    name_put(data.category_names[1], "Benign tum");
    std::vector<std::string> lines = lines_of([&](const report::sink& out) { report::agr_view(out, data); });
    EXPECT_TRUE(has_line(lines, "Two readers"));
    EXPECT_TRUE(has_line(lines, " Rows: Reader A (first rating); columns: Reader B (second rating)"));
    EXPECT_TRUE(has_line(lines, "          │Malignant  Benign tum│  TOTAL"));
    EXPECT_TRUE(has_line(lines, "Malignant │     30          3   │     33"));
    EXPECT_TRUE(has_line(lines, "Benign tum│      5         40   │     45"));
    EXPECT_TRUE(has_line(lines, " Fewer than 10 discordant pairs: read the exact P rather than the chi-square."));

    // The lambda captures data by reference, so the new case has to be assigned before the view
    // runs again.
    data = agr_of(agr_named("ordinary 2 x 2"));
    lines = lines_of([&](const report::sink& out) { report::agr_view(out, data); });
    EXPECT_EQ(line_found(lines, " Fewer than 10"), "") << "236 discordant pairs";
    data = agr_of(agr_named("perfect agreement"));
    lines = lines_of([&](const report::sink& out) { report::agr_view(out, data); });
    EXPECT_EQ(line_found(lines, " Fewer than 10"), "") << "no discordant pairs: nothing to test";

    // A 5 x 5 table has 5 x 4 / 2 = 10 pairs of cells off the diagonal. Six of them are empty
    // here, which leaves four for Bowker's test.
    data = agr_of(agr_named("5 x 5 with six empty pairs"));
    lines = lines_of([&](const report::sink& out) { report::agr_view(out, data); });
    EXPECT_TRUE(has_line(lines, " 6 pairs of cells off the diagonal left out of Bowker's test: both counts 0."));
    data = agr_of(agr_named("ordinary 3 x 3"));
    lines = lines_of([&](const report::sink& out) { report::agr_view(out, data); });
    EXPECT_EQ(line_found(lines, " 1 pair"), "");
    EXPECT_EQ(line_found(lines, " McNemar"), "") << "McNemar's test is for 2 x 2 tables";
}

store::str_data str_of(const str_case& c) {
    store::str_data data;
    store::str_data_clear(data);
    title_put(data.title, "Smoking");
    name_put(data.exposure_name, "Smoker");
    name_put(data.outcome_name, "Cancer");
    // The design decides which lines are printed: the tests below expect risk lines for a cohort
    // and none for a case-control study.
    data.design = c.cohort ? store::str_cohort : store::str_case_control;
    data.strata = c.strata;
    for (int s = 0; s < c.strata; ++s) {
        name_put(data.stratum_names[s], "Site " + std::to_string(s + 1));
        // The four counts run exposed with and without the outcome, then unexposed with and
        // without it. The strata view prints them in the same order.
        for (int k = 0; k < 4; ++k) store::str_count(data, s, k) = c.count[s][k];
    }
    return data;
}

// Why a stratum's ratio does not exist, from its counts.
std::string odds_ratio_reason(const int (&)[4]) { return "an empty row or column"; }
// An empty row is looked for first, because it also leaves a risk undefined. Counts 0, 0, 3, 4
// give "an empty row"; counts 0, 5, 0, 6 have both rows filled but a ratio of 0 to 0, so "no one
// with the outcome".
std::string risk_ratio_reason(const int (&n)[4]) {
    return n[0] + n[1] == 0 || n[2] + n[3] == 0 ? "an empty row" : "no one with the outcome";
}

// The strata view of one ratio: each stratum's counts, its ratio (or "-" and the reason), its
// mark of 0.5 added, and the ratio of the collapsed table.
void expect_strata(const str_case& c, const std::vector<std::string>& lines, const char* const (*ratios)[3],
                   const bool* halves, const char* const all[3], std::string (*reason)(const int (&)[4])) {
    for (int s = 0; s < c.strata; ++s) {
        SCOPED_TRACE("stratum " + std::to_string(s + 1));
        std::string name = " Site " + std::to_string(s + 1);
        // The label is padded to the full width of the name column, so that " Site 1" cannot match
        // the line of a " Site 10".
        name.resize(11, ' ');
        std::string line = line_starting(lines, name);
        // Each count has seven columns: 11-17, 18-24, 25-31 and 32-38. The estimate follows
        // directly at 39.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(columns(line, 11 + 7 * k, 17 + 7 * k), std::to_string(c.count[s][k]));
        expect_numbers(line, ratios[s]);
        if (std::string(ratios[s][0]) == "-") {
            EXPECT_EQ(columns(line, 49, 79), reason(c.count[s]));
        }
        EXPECT_EQ(line.size() == 76 && line.back() == '*', halves[s]) << line;
    }
    expect_numbers(line_starting(lines, " All strata "), all);
}

TEST(StratifiedReport, EveryNumberIsRsRounded) {
    for (const str_case& c : str_cases) {
        SCOPED_TRACE(c.what);
        store::str_data data = str_of(c);
        report::str_analysis in;
        // One analysis feeds all the views below, so it has to be complete before the first of
        // them is printed.
        report::str_analyse(data, in);
        std::vector<std::string> odds = lines_of(
            [&](const report::sink& out) { report::str_strata_view(out, in, report::stratum_ratio::odds_ratio); });
        expect_within_80(odds);
        expect_strata(c, odds, c.odds_ratio, c.odds_half, c.crude, odds_ratio_reason);
        // Only a cohort has risks, so the second strata view is printed for that design alone. It
        // reuses expect_strata with the risk columns of the case and its own function for the
        // reason.
        if (c.cohort) {
            SCOPED_TRACE("risk ratios");
            std::vector<std::string> risks = lines_of(
                [&](const report::sink& out) { report::str_strata_view(out, in, report::stratum_ratio::risk_ratio); });
            expect_within_80(risks);
            expect_strata(c, risks, c.risk_ratio, c.risk_half, c.crude_risk_ratio, risk_ratio_reason);
        }
        std::vector<std::string> pooled = lines_of([&](const report::sink& out) { report::str_pooled_view(out, in); });
        expect_within_80(pooled);
        expect_numbers(line_starting(pooled, " Odds ratio, crude (Woolf log) "), c.crude);
        expect_numbers(line_starting(pooled, " Odds ratio (Mantel-Haenszel) "), c.mantel_haenszel);
        expect_numbers(line_starting(pooled, " Odds ratio (conditional exact) "), c.exact);
        if (c.cohort) {
            expect_numbers(line_starting(pooled, " Risk ratio (Mantel-Haenszel) "), c.risk_ratio_mh);
            expect_numbers(line_starting(pooled, " Risk difference (Mantel-Haenszel) "), c.risk_difference_mh);
        } else {
            EXPECT_EQ(line_found(pooled, " Risk"), "") << "a case-control study has no risks";
        }
        // The empty reason is a placeholder: it would be used only if the expected statistic were
        // "-".
        expect_test(pooled, "MH chi-square", c.mh_test[0], "1", c.mh_p[0], "");
        expect_test(pooled, "MH chi-square (corrected)", c.mh_test[1], "1", c.mh_p[1], "");
        EXPECT_EQ(columns(line_starting(pooled, " Exact conditional test "), 51, 79), c.exact_p);
        // The Breslow-Day statistic rests on the Mantel-Haenszel odds ratio, so the expected
        // reason names that ratio when there is no statistic.
        expect_test(pooled, "Breslow-Day chi-square", c.breslow_day[0], c.breslow_day[1], c.breslow_day[2],
                    "the MH OR is 0");
    }
}

const str_case& str_named(const char* what) {
    for (const str_case& c : str_cases)
        if (std::string(c.what) == what) return c;
    ADD_FAILURE() << what;
    return str_cases[0];
}

// Does the whole path from a case to the pooled lines. The data and the analysis are local and
// stay alive until the view has run, because lines_of returns finished strings.
std::vector<std::string> pooled_of(const str_case& c) {
    store::str_data data = str_of(c);
    report::str_analysis in;
    report::str_analyse(data, in);
    return lines_of([&](const report::sink& out) { report::str_pooled_view(out, in); });
}

TEST(StratifiedReport, LinesNameTheSparseStrataAndThoseLeftOut) {
    // Stratum 1 drops out of each measure for a different reason. Odds ratios need both rows and
    // both columns filled, and a risk ratio needs filled rows and someone with the outcome. A risk
    // difference needs only filled rows: 0/5 - 0/6 is still 0.
    std::vector<std::string> lines = pooled_of(str_named("an empty exposed row"));
    EXPECT_TRUE(has_line(lines, " An expected count below 5 in strata 1, 2, 3: read the exact results."));
    EXPECT_TRUE(has_line(lines, " Odds ratios and tests without stratum 1: an empty row or column."));
    EXPECT_TRUE(has_line(lines, " Risk ratio without stratum 1: an empty row or no one with the outcome."));
    EXPECT_TRUE(has_line(lines, " Risk difference without stratum 1: an empty row."));

    lines = pooled_of(str_named("a stratum without cases"));  // a case-control study
    EXPECT_TRUE(has_line(lines, " Odds ratios and tests without stratum 1: an empty row or column."));
    EXPECT_EQ(line_found(lines, " Risk"), "");

    // The ordinary case guards the other side: with nothing sparse and nothing left out, neither
    // the warning nor the list of strata may appear.
    lines = pooled_of(str_named("three strata"));
    EXPECT_EQ(line_found(lines, " An expected"), "");
    EXPECT_EQ(line_found(lines, " Odds ratios and tests without"), "");
    EXPECT_TRUE(has_line(lines, " Exposure: Smoker; outcome: Cancer; cohort study; 3 strata"));

    lines = pooled_of(str_named("every a at its lowest"));
    EXPECT_TRUE(has_line(lines, " Crude odds ratio: 0.5 added to every cell (a collapsed cell is 0)."));

    // The note on added halves belongs to the strata view, so this case is analysed here instead
    // of going through pooled_of, which returns the pooled lines only.
    store::str_data zero = str_of(str_named("zero cells"));
    report::str_analysis in;
    report::str_analyse(zero, in);
    lines =
        lines_of([&](const report::sink& out) { report::str_strata_view(out, in, report::stratum_ratio::odds_ratio); });
    EXPECT_TRUE(has_line(lines, " * 0.5 added to every cell: a cell of the table is 0."));
    EXPECT_TRUE(has_line(lines, "              Exposed      Unexposed    Odds ratio (Woolf log)"));
    EXPECT_TRUE(has_line(lines, " Stratum      with    w/o   with    w/o  Estimate   95% confidence limits"));
}

}  // namespace
