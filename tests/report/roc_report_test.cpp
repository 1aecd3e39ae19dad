// The ROC report's lines against pROC's values (tests/stats/roc_reference.h) rounded to the
// printed digits: the areas, the Youden cut-offs, the cut-off tables, DeLong's comparison of two
// tests with a patient missing test B, the shortened names, the warning of small groups, and the
// plot of the curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "report/curve_plot.h"
#include "report/estimate_line.h"
#include "report/roc_report.h"
#include "store/missing_values.h"
#include "tests/stats/report_capture.h"
#include "tests/stats/roc_reference.h"
#include "tests/support/cp437_text.h"

namespace {

using namespace roc_reference;

// Pads with blanks up to name_width and cuts anything longer, then terminates at index name_width,
// so the field needs one character more than that.
void name_put(char* field, const std::string& text) {
    std::memset(field, ' ', store::name_width);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), store::name_width));
    field[store::name_width] = '\0';
}

// The patients of the reference in rows 1, 3, 5, ... (an empty row between each), so that the
// empty rows are seen to be no patients.
store::roc_data set_of(const std::vector<int>& status, const std::vector<double>& a, bool a_lower,
                       const std::vector<double>* b = nullptr, bool b_lower = false) {
    // Starts from a cleared set, since the rows between the patients are not written below and
    // must read as empty.
    store::roc_data set;
    store::roc_data_clear(set);
    std::memcpy(set.title, "CT ratings", 10);
    // A null b means a one-test analysis; its column is then left as cleared.
    set.tests = b == nullptr ? 1 : 2;
    name_put(set.status_name, "Malignant");
    for (std::size_t i = 0; i < status.size(); ++i) {
        // Patient i goes to row 2i counted from 0: the first to row 0, the second to row 2. The
        // set must have room for nearly twice as many rows as patients.
        int row = 2 * static_cast<int>(i);
        // Column 0 holds the status, 1 the first test and 2 the second, whereas names and
        // directions count the tests from 0.
        set.cells[store::roc_cell_at(0, row)] = status[i];
        set.cells[store::roc_cell_at(1, row)] = a[i];
        // The reference marks a missing value with NaN; it is stored as the missing value of the
        // store, so the patient stays in the set with test A alone.
        if (b != nullptr) set.cells[store::roc_cell_at(2, row)] = std::isnan((*b)[i]) ? store::missing_real() : (*b)[i];
    }
    store::roc_direction_set(set, 0, a_lower);
    store::roc_direction_set(set, 1, b_lower);
    return set;
}

// Prints all views of the report one after another and splits them into lines, so a test can check
// both what a line says and where it stands.
std::vector<std::string> report_lines(const store::roc_data& set) {
    std::string text =
        stats_test::lines(stats_test::file_text([&](const report::sink& out) { report::roc_reports(out, set); }));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An exact match of the whole line, so label, spacing and digits are checked together.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string all_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// Takes estimate, lower limit, upper limit, in that order.
stats::interval interval_of(const double v[3]) { return {v[0], v[1], v[2]}; }

// A value without limits: the label from column 1, the value ending at column 48.
std::string value_line(const std::string& label, const std::string& value) {
    // Pads the label so that label and value together are 49 characters, the last at index 48. For
    // the value "4" the label is filled to 48 characters first. A label too long for this would be
    // cut by resize.
    std::string line = " " + label;
    line.resize(49 - value.size(), ' ');
    return line + value;
}

TEST(RocReport, OneTestAgainstPRocToThePrintedDigits) {
    const test_reference& ct = test_references[0];
    store::roc_data set = set_of(ct.status, ct.values, false);
    name_put(set.test_names[0], "CT");
    std::vector<std::string> lines = report_lines(set);
    SCOPED_TRACE(all_of(lines));
    // The view's head, as printed: its heading, the date line and the title.
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[2], "Diagnostic ROC curve");
    // date_line carries its newline, which getline has taken off the report's line.
    EXPECT_EQ(lines[4] + "\n", stats_test::date_line);
    EXPECT_EQ(lines[5], "CT ratings");
    EXPECT_EQ(lines[6], " Status Malignant: 51 patients with the condition (1), 58 without (0)");
    EXPECT_EQ(lines[7], " Test        Positive when         With   Without");
    EXPECT_EQ(lines[8], " CT          higher values          51        58");
    EXPECT_EQ(lines[9], report::estimate_heading());
    // This line is written out by hand to pin the layout and digits; the next check ties the same
    // line to the reference values.
    EXPECT_EQ(lines[10], " AUC, CT (DeLong)                          0.8932      0.8330 to     0.9534");
    EXPECT_EQ(lines[10], report::estimate_line("AUC, CT (DeLong)", interval_of(ct.auc)));
    // The cut-off is a rating from the data and has no limits, so it stands alone in the value
    // column.
    EXPECT_EQ(lines[11], value_line("Youden cut-off, CT", "4"));
    EXPECT_EQ(lines[12], report::estimate_line("Sensitivity at cut-off, CT", interval_of(ct.sensitivity)));
    EXPECT_EQ(lines[13], report::estimate_line("Specificity at cut-off, CT", interval_of(ct.specificity)));
    EXPECT_FALSE(has_line(lines, " Fewer than 10 patients with the condition: the limits are rough."));

    // The table of cut-offs, every distinct rating: R's counts, sensitivity and specificity,
    // LR+ and LR-, each rounded as printed.
    auto head = std::find(lines.begin(), lines.end(),
                          "         CT >= cut-off   Sensitivity   Specificity           LR+           LR-");
    // Stops the test if the heading is absent, because the rows are read through this iterator.
    ASSERT_NE(head, lines.end());
    ASSERT_EQ(ct.table.size(), 5u);
    for (std::size_t k = 0; k < ct.table.size(); ++k) {
        const cutoff_reference& c = ct.table[k];
        char want[96];
        // Same columns as the heading: 22 for the cut-off and 14 for each of the four figures, 78
        // in all, which fits the buffer.
        std::snprintf(want, sizeof want, "%22.0f%14s%14s%14s%14s", c.cutoff,
                      report::estimate_number(c.sensitivity).c_str(), report::estimate_number(c.specificity).c_str(),
                      report::estimate_number(c.lr_positive).c_str(), report::estimate_number(c.lr_negative).c_str());
        EXPECT_EQ(*(head + 1 + static_cast<long>(k)), want) << k;
    }
    // At the lowest rating everyone is positive: sensitivity 1, specificity 0, so LR+ is 1 / (1 -
    // 0) = 1 and LR- is 0 / 0, printed as "-".
    EXPECT_EQ(*(head + 1), "                     1         1.000             0         1.000             -");
}

TEST(RocReport, TwoTestsComparedOnThePatientsWithBoth) {
    const comparison_reference& pair = comparisons[0];  // B has five values missing
    store::roc_data set = set_of(pair.status, pair.a, false, &pair.b, false);
    name_put(set.test_names[0], "C-reactive");
    name_put(set.test_names[1], "Procalcito");
    std::vector<std::string> lines = report_lines(set);
    SCOPED_TRACE(all_of(lines));
    // Entries 6 and 7 are the two tests of this pair, each evaluated on the patients who have a
    // value for it.
    const test_reference& a = test_references[6];
    const test_reference& b = test_references[7];
    // The table above the lines names the tests in full; each area is on its own patients.
    EXPECT_TRUE(has_line(lines, " C-reactive  higher values          35        45"));
    // Test A has 35 + 45 = 80 patients; the five without B leave 75.
    EXPECT_EQ(b.cases + b.controls, 75);
    char row[64];
    std::snprintf(row, sizeof row, " Procalcito  higher values    %8d  %8d", b.cases, b.controls);
    EXPECT_TRUE(has_line(lines, row));
    EXPECT_TRUE(has_line(lines, report::estimate_line("AUC, C-reactive (DeLong)", interval_of(a.auc))));
    EXPECT_TRUE(has_line(lines, report::estimate_line("AUC, Procalcito (DeLong)", interval_of(b.auc))));
    char youden[16];
    std::snprintf(youden, sizeof youden, "%g", b.youden.cutoff);
    EXPECT_TRUE(has_line(lines, value_line("Youden cut-off, Procalcito", youden)));
    // B - A with names cut to one width so that the label fits 38 columns; z to 3 decimals.
    const std::string difference =
        report::estimate_line("Difference in AUC, Procalci - C-reacti", interval_of(pair.difference));
    EXPECT_TRUE(has_line(lines, difference));
    // The second test is named first, as in the difference, so the sign of z and of B - A read the
    // same way round.
    std::string test = " DeLong test, Proca vs C-rea, z = " + report::statistic_number(pair.z, 3);
    EXPECT_TRUE(has_line(lines, report::test_line(test, pair.p)));
    // One leading blank and at most 38 columns of label. With both names at five letters the text
    // before z takes 33 of them, which leaves five for z.
    EXPECT_LE(test.size(), 39u);
    EXPECT_TRUE(has_line(lines, " The difference and the test: the 75 patients with values of both tests."));
    // Both tables, then the plot with both curves in its legend.
    EXPECT_TRUE(has_line(lines, " C-reactive >= cut-off   Sensitivity   Specificity           LR+           LR-"));
    EXPECT_TRUE(has_line(lines, " Procalcito >= cut-off   Sensitivity   Specificity           LR+           LR-"));
    // One heading for the estimates, one for each of the two cut-off tables and one for the plot.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Diagnostic ROC curve"), 4);
    // Searched as part of a line, since the legend shares its lines with the plot.
    auto legend = std::find_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.find("B  Procalcito") != std::string::npos; });
    EXPECT_NE(legend, lines.end());
}

// The second test is set to count low values as positive, so its table and area must be worked out
// the other way round while the first test's stay as they are.
TEST(RocReport, ALowerPositiveTestAgainstAHigherOne) {
    const comparison_reference& pair = comparisons[1];  // C: lower values point to the condition
    store::roc_data set = set_of(pair.status, pair.a, false, &pair.b, true);
    name_put(set.test_names[0], "Score");
    name_put(set.test_names[1], "Marker");
    std::vector<std::string> lines = report_lines(set);
    SCOPED_TRACE(all_of(lines));
    const test_reference& c = test_references[5];
    char table_row[64];
    std::snprintf(table_row, sizeof table_row, " Marker      lower values     %8d  %8d", c.cases, c.controls);
    EXPECT_TRUE(has_line(lines, table_row));
    EXPECT_TRUE(has_line(lines, report::estimate_line("AUC, Marker (DeLong)", interval_of(c.auc))));
    // For this test a patient is positive at or below the cut-off, so the sensitivity is the share
    // of cases with such values.
    EXPECT_TRUE(has_line(lines, report::estimate_line("Sensitivity at cut-off, Marker", interval_of(c.sensitivity))));
    // Nothing is cut here: 19 + 6 + 3 + 5 = 33 columns.
    EXPECT_TRUE(
        has_line(lines, report::estimate_line("Difference in AUC, Marker - Score", interval_of(pair.difference))));
    EXPECT_TRUE(has_line(
        lines, report::test_line(" DeLong test, Marke vs Score, z = " + report::statistic_number(pair.z, 3), pair.p)));
    EXPECT_TRUE(has_line(lines, " The difference and the test: the 75 patients with values of both tests."));
    // Over 20 distinct values: 20 rows chosen through the values, each "value <= cut-off".
    auto head = std::find(lines.begin(), lines.end(),
                          "     Marker <= cut-off   Sensitivity   Specificity           LR+           LR-");
    ASSERT_NE(head, lines.end());
    // The loop runs over the reference table, so its length is checked first; otherwise a short
    // table would pass with fewer rows compared.
    ASSERT_EQ(c.table.size(), 20u);
    for (std::size_t k = 0; k < c.table.size(); ++k) {
        const std::string& row = *(head + 1 + static_cast<long>(k));
        char cutoff[16];
        std::snprintf(cutoff, sizeof cutoff, "%g", c.table[k].cutoff);
        // The first 22 columns hold the cut-off, set to the right; the 14 after them hold the
        // sensitivity.
        EXPECT_EQ(row.substr(0, 22), std::string(22 - std::strlen(cutoff), ' ') + cutoff) << k;
        EXPECT_EQ(row.substr(22, 14), std::string(14 - report::estimate_number(c.table[k].sensitivity).size(), ' ') +
                                          report::estimate_number(c.table[k].sensitivity))
            << k;
    }
}

TEST(RocReport, SmallGroupsAPerfectTestAndASingleCase) {
    const test_reference& ties = test_references[1];  // 5 cases, 6 controls
    // No name is put in for the test, so the labels fall back on "test A".
    store::roc_data small = set_of(ties.status, ties.values, false);
    std::vector<std::string> lines = report_lines(small);
    EXPECT_TRUE(has_line(lines, report::estimate_line("AUC, test A (DeLong)", interval_of(ties.auc)))) << all_of(lines);
    // Both groups are below ten, 5 and 6, so the warning names both.
    EXPECT_TRUE(has_line(lines, " Fewer than 10 patients with or without the condition: the limits are rough."))
        << all_of(lines);

    const test_reference& perfect = test_references[4];  // 10 cases, 12 controls
    lines = report_lines(set_of(perfect.status, perfect.values, false));
    // When every case lies above every control the DeLong variance is zero and both limits fall on
    // the area itself.
    EXPECT_TRUE(has_line(lines, " AUC, test A (DeLong)                       1.000       1.000 to      1.000"))
        << all_of(lines);
    EXPECT_TRUE(has_line(lines, report::estimate_line("AUC, test A (DeLong)", interval_of(perfect.auc))));
    // Exactly ten cases are not fewer than ten.
    EXPECT_FALSE(has_line(lines, " Fewer than 10 patients with the condition: the limits are rough."));

    // One case: the area and the cut-off, no DeLong limits ("-") and the reason on the line.
    lines = report_lines(set_of({1, 0, 0, 0}, {5, 1, 6, 3}, false));
    const double none = std::nan("");
    EXPECT_TRUE(has_line(lines, report::estimate_line("AUC, test A (DeLong); one case", {2.0 / 3, none, none})))
        << all_of(lines);
    // At 5 or higher the case is found and two of three controls are negative, 1 + 2/3 - 1 =
    // 0.667, more than any other cut-off gives.
    EXPECT_TRUE(has_line(lines, value_line("Youden cut-off, test A", "5"))) << all_of(lines);
}

TEST(RocReport, ThePlotOfTheCtRatings) {
    const test_reference& ct = test_references[0];
    report::roc_analysis in;
    store::roc_data set = set_of(ct.status, ct.values, false);
    // Fills the analysis that roc_plot draws from, so it has to run first.
    report::roc_analyse(set, in);
    // The code page 437 bytes as the screen is given them: no heading, date or title.
    std::string text;
    report::sink screen{[](void* target, std::string_view bytes) { static_cast<std::string*>(target)->append(bytes); },
                        &text, false, "", nullptr};
    report::roc_plot(screen, in);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    // Guards the fixed line numbers used from here on.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(report::curve_plot_lines)) << text;
    EXPECT_EQ(lines[0], "Sensitivity");
    // The curve's points: (0, 0), (0.0345, 0.6471) and (1, 1) in their cells.
    auto cell = [&](double x, double y) {
        return lines[static_cast<std::size_t>(1 + std::lround((1 - y) * 16))]
                    [static_cast<std::size_t>(report::curve_first_column + std::lround(x * 48))];
    };
    EXPECT_EQ(cell(0, 0), 'A') << text;
    // The curve is a flat list of x, y pairs, so elements 2 and 3 are its second point.
    EXPECT_EQ(cell(ct.curve[2], ct.curve[3]), 'A') << text;
    EXPECT_EQ(cell(1, 1), 'A') << text;
    EXPECT_EQ(cell(0.5, 0.5), static_cast<char>(report::curve_diagonal_mark)) << text;
    // Compared up to the end of the line, so trailing blanks would fail.
    EXPECT_EQ(lines[1].substr(report::curve_legend_column), "A  test A");
    // The dot is more than one byte in the source text but a single byte on the screen, so the
    // expected text is converted first.
    EXPECT_EQ(lines[2].substr(report::curve_legend_column), screen_test::cp437("·  chance"));
}

}  // namespace
