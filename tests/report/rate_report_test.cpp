// The incidence-rate report's lines against R's values (tests/stats/rates_reference.h: poisson.test
// and chisq.test) rounded to the printed digits: the table of the groups, the rates, each group
// against the first, the chi-square; a reference without events; long names shortened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "report/estimate_line.h"
#include "report/rate_report.h"
#include "tests/stats/rates_reference.h"
#include "tests/stats/report_capture.h"

namespace {

using namespace rates_reference;

// Fills the field with blanks first and then lays the text over them, so a short name keeps its
// padding and a long one is cut at name_width. The terminator goes at index name_width, which
// means the field must hold name_width + 1 characters.
void name_put(char* field, const std::string& text) {
    std::memset(field, ' ', store::name_width);
    std::memcpy(field, text.data(), std::min<std::size_t>(text.size(), store::name_width));
    field[store::name_width] = '\0';
}

// Turns a reference set into the stored form that the report reads. There must be at least as many
// names as the set has groups, since they are indexed without a check.
store::rate_data set_of(const rate_set_reference& r, const std::vector<std::string>& names, const char* unit) {
    store::rate_data set;
    store::rate_data_clear(set);
    // Six letters without a terminator: what follows them in the title is whatever rate_data_clear
    // left there.
    std::memcpy(set.title, "Cohort", 6);
    set.groups = r.groups;
    set.multiplier = static_cast<std::int32_t>(r.multiplier);
    name_put(set.time_unit, unit);
    for (int g = 0; g < r.groups; ++g) {
        name_put(set.group_names[g], names[static_cast<std::size_t>(g)]);
        set.cells[store::rate_events_at(g)] = r.group[g].events;
        set.cells[store::rate_time_at(g)] = r.group[g].person_time;
    }
    return set;
}

// Runs the whole report into a file and splits its text at the newlines. getline drops the
// newline, so expected lines are written without one.
std::vector<std::string> report_lines(const store::rate_data& set) {
    std::string text =
        stats_test::lines(stats_test::file_text([&](const report::sink& out) { report::rate_reports(out, set); }));
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares whole lines, blanks included, so a column moved by one place fails as surely as a wrong
// digit.
bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::string all_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// The reference arrays hold the estimate first, then the lower and the upper limit.
stats::interval interval_of(const double v[3]) { return {v[0], v[1], v[2]}; }

// The rates follow from the counts: 15 / 1200 * 1000 = 12.50, 8 / 900 * 1000 = 8.889, and for the
// total 53 / 3600 * 1000 = 14.72, not the mean of the three rates.
TEST(RateReport, ThreeGroupsAgainstRToThePrintedDigits) {
    const rate_set_reference& r = rate_sets[0];  // 15, 30, 8 events per 1000
    std::vector<std::string> lines = report_lines(set_of(r, {"Smokers", "Former", "Never"}, "years"));
    SCOPED_TRACE(all_of(lines));
    const std::vector<std::string> table = {
        "Cohort",
        " Incidence rates per 1000 years",
        "",
        " Group          Events   Person-time         Rate per 1000 years",
        " Smokers            15          1200                       12.50",
        " Former             30          1500                       20.00",
        " Never               8           900                       8.889",
        " TOTAL              53          3600                       14.72",
    };
    // Looks for the eight lines as one unbroken run, which also checks their order and that
    // nothing stands between them.
    auto at = std::search(lines.begin(), lines.end(), table.begin(), table.end());
    EXPECT_NE(at, lines.end());
    EXPECT_TRUE(has_line(lines, " Rates and differences per 1000 years; against Smokers"));
    // Spelled out in full, because the expectations built with estimate_line would follow any
    // change in that function's own layout.
    EXPECT_TRUE(has_line(lines, " Rate per 1000 years, Smokers (exact)       12.50       6.996 to      20.62"));
    const char* const names[] = {"Smokers", "Former", "Never"};
    for (int g = 0; g < 3; ++g)
        EXPECT_TRUE(has_line(lines, report::estimate_line(std::string("Rate per 1000 years, ") + names[g] + " (exact)",
                                                          interval_of(r.group[g].rate))))
            << names[g];
    // Against Smokers; the test's label cut to 38 columns as the others.
    const rate_comparison_reference& former = r.against_first[0];
    EXPECT_TRUE(
        has_line(lines, report::estimate_line("Rate ratio, Former vs Smokers (exact)", interval_of(former.ratio))));
    // "Exact rate ratio test, " takes 23 columns and " vs " 4, which leaves 11 of the 38: five
    // letters for each name.
    EXPECT_TRUE(has_line(lines, report::test_line(" Exact rate ratio test, Forme vs Smoke", former.p)));
    EXPECT_TRUE(
        has_line(lines, report::estimate_line("Rate difference, Former - Smokers", interval_of(former.difference))));
    const rate_comparison_reference& never = r.against_first[1];
    EXPECT_TRUE(
        has_line(lines, report::estimate_line("Rate ratio, Never vs Smokers (exact)", interval_of(never.ratio))));
    // "Never" needs just five of the 11 columns left, so "Smokers" may keep six: 23 + 5 + 4 + 6 =
    // 38.
    EXPECT_TRUE(has_line(lines, report::test_line(" Exact rate ratio test, Never vs Smoker", never.p)));
    // The reference group is subtracted from the other: 8.889 - 12.50 = -3.611.
    EXPECT_TRUE(has_line(lines, " Rate difference, Never - Smokers          -3.611      -12.44 to      5.218"));
    // The degrees of freedom are the groups less one, here 3 - 1 = 2.
    EXPECT_TRUE(has_line(
        lines, report::test_line(
                   " Chi-square for equal rates = " + report::statistic_number(r.chi_square, 3) + " on 2 df", r.p)));
    EXPECT_TRUE(has_line(lines, " Chi-square for equal rates = 5.321 on 2 df        P = 0.0699"));
}

// Placebo's rate is 0 and Drug's is 4 / 800 * 100 = 0.5, so the ratio divides by zero; the heading
// names the cause.
TEST(RateReport, AReferenceWithoutEventsGivesAnInfiniteRatioAndSaysWhy) {
    const rate_set_reference& r = rate_sets[1];  // 0 of 500, 4 of 800, per 100
    std::vector<std::string> lines = report_lines(set_of(r, {"Placebo", "Drug"}, "days"));
    SCOPED_TRACE(all_of(lines));
    EXPECT_TRUE(has_line(lines, " Rates and differences per 100 days; against Placebo, with no events"));
    const rate_comparison_reference& c = r.against_first[0];
    std::string ratio = report::estimate_line("Rate ratio, Drug vs Placebo (exact)", interval_of(c.ratio));
    EXPECT_TRUE(has_line(lines, ratio));
    // Checks the expected line itself: without this, a helper that printed something else for an
    // infinite value would agree with the report unnoticed.
    EXPECT_NE(ratio.find("infinity"), std::string::npos);
    EXPECT_TRUE(has_line(lines, report::test_line(" Exact rate ratio test, Drug vs Placebo", c.p)));
    EXPECT_TRUE(
        has_line(lines, report::estimate_line("Rate per 100 days, Placebo (exact)", interval_of(r.group[0].rate))));
    EXPECT_FALSE(has_line(lines, report::test_line(" Chi-square for equal rates = - on 1 df", r.p)));  // two groups
    // No line may show a raw "nan" where a value could not be computed.
    for (const std::string& line : lines) EXPECT_EQ(line.find("nan"), std::string::npos) << line;
}

TEST(RateReport, TenMillionEventsAreCountedInFull) {
    const rate_set_reference& r = rate_sets[5];  // 9999999, 9000000 and 12 events in 1e9 each
    std::vector<std::string> lines = report_lines(set_of(r, {"A", "B", "C"}, "years"));
    // Seven digits of events and ten of person-time must keep their columns. The rate 999.9999
    // rounds to 1000 at four digits.
    EXPECT_TRUE(has_line(lines, " A             9999999    1000000000                        1000")) << all_of(lines);
    // 9999999 + 9000000 + 12 = 19000011, eight digits, over 3e9 of person-time.
    EXPECT_TRUE(has_line(lines, " TOTAL        19000011    3000000000                       633.3")) << all_of(lines);
}

TEST(RateReport, FiveGroupsWithLongNamesFitTheirLabelsAndTheScreen) {
    const rate_set_reference& r = rate_sets[10];  // five groups per 10000
    ASSERT_EQ(r.groups, 5);
    std::vector<std::string> names = {"Nephrology", "Cardiology", "Oncology", "Geriatrics", "Pediatrics"};
    store::rate_data set = set_of(r, names, "pt-years");
    std::vector<std::string> lines = report_lines(set);
    SCOPED_TRACE(all_of(lines));
    // Names in full in the table; in the labels cut to one width so that each fits 38 columns.
    EXPECT_TRUE(has_line(lines, " Oncology            0            60                           0"));
    // The unit shortened with the names: "Rate per 10000 pt-years, Nephrology (exact)" would be 43.
    EXPECT_TRUE(
        has_line(lines, report::estimate_line("Rate per 10000 pt-yea, Nephro (exact)", interval_of(r.group[0].rate))));
    // The fixed words take 25 of the 38 columns, leaving 13 for unit and name: six each, as seven
    // each would make 39. So "Oncology" is cut here although the table has it whole.
    EXPECT_TRUE(
        has_line(lines, report::estimate_line("Rate per 10000 pt-yea, Oncolo (exact)", interval_of(r.group[2].rate))));
    // Here 24 columns are fixed and 14 are left, seven a name. against_first starts at the second
    // group, so index 1 is the third, Oncology.
    EXPECT_TRUE(has_line(
        lines, report::estimate_line("Rate ratio, Oncolog vs Nephrol (exact)", interval_of(r.against_first[1].ratio))));
    // With 20 columns fixed, 18 are left and the names get nine each.
    EXPECT_TRUE(has_line(lines, report::estimate_line("Rate difference, Pediatric - Nephrolog",
                                                      interval_of(r.against_first[3].difference))));
    EXPECT_TRUE(has_line(
        lines, report::test_line(
                   " Chi-square for equal rates = " + report::statistic_number(r.chi_square, 3) + " on 4 df", r.p)));
    // The estimates view on the screen: title, compared, heading and 18 lines, rows 2 to 22.
    std::string screen;
    // Collects the output in the string passed as target; the lambda captures nothing and reaches
    // it through the void pointer.
    report::sink out{[](void* t, std::string_view b) { static_cast<std::string*>(t)->append(b); }, &screen, false, "",
                     nullptr};
    report::rate_analysis in;
    // Has to come before rate_estimates, which prints from the analysis and not from the set.
    report::rate_analyse(set, in);
    report::rate_estimates(out, in);
    // The 18 lines are five rates, then ratio, test and difference for four groups against the
    // first, and one chi-square: 5 + 12 + 1. With the three above them that makes 21.
    EXPECT_EQ(std::count(screen.begin(), screen.end(), '\n'), 21) << screen;
}

}  // namespace
