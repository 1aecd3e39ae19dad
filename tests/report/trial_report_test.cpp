// The trial's texts: the announcement's line in each of its forms, the legend broken onto its
// second line, and the counts' labels cut to what the columns of nine treatments leave.
#include <gtest/gtest.h>

#include <string>

#include "report/trial_report.h"
#include "store/trial_hash.h"
#include "tests/support/trial_files.h"

namespace {

// Renders trial reports in memory and compares them with literal expected text. The announcement
// line is returned as a string and checked directly, while a list page goes through a sink whose
// callback appends each piece to the string passed as its context. One page is then split at its
// newlines so that legend, header and count rows can be checked by position and width.
std::string page_text(const store::trial_data& trial, int page) {
    std::string text;
    report::sink out{[](void* t, std::string_view s) { static_cast<std::string*>(t)->append(s); }, &text, false,
                     "Thu Jan  1 10:00:00 2026", nullptr};
    report::trial_list_page(out, trial, page);
    return text;
}

TEST(TrialReport, TheAnnouncementLineInEachOfItsForms) {
    store::trial_data trial;
    store::trial_data_clear(trial);
    trial.definition = trial_test::definition({{"Placebo", 1}, {"Aspirin", 1}}, store::trial_method::simple, {},
                                              {{"Age", {"<60", ">=60"}}, {"Sex", {"M", "F"}}});
    // Arms and factor levels count from 1: arm 2 is Aspirin, and the levels 2 and 1 read as Age
    // >=60 and Sex M.
    store::trial_allocation a = trial_test::allocation(2, "Doe Jane", "A-1", "Thu Jan  1 10:00:00 2026", {2, 1});
    a.sequence = 7;
    // The bytes run from 0x10 to 0x2F, all different, so the receipt 10111213 can only be the
    // first four in order.
    for (int k = 0; k < 32; ++k) a.hash[k] = static_cast<unsigned char>(0x10 + k);
    EXPECT_EQ(report::trial_announcement_line(trial, a),
              "Patient A-1 is allocated to Aspirin: sequence 7, stratum Age >=60, Sex M, Thu Jan  1 10:00:00 2026, "
              "receipt 10111213");
    // Known by name only; no factors; a trial of the old layout has no receipt.
    trial_test::field_set(a.chart_number, "", 20);
    trial.definition.factor_count = 0;
    EXPECT_EQ(report::trial_announcement_line(trial, a),
              "Patient Doe Jane is allocated to Aspirin: sequence 7, Thu Jan  1 10:00:00 2026, receipt 10111213");
    // The hash bytes are still in the allocation, so it is the layout alone that drops the
    // receipt.
    trial.layout = store::trial_layout::old_layout;
    EXPECT_EQ(report::trial_announcement_line(trial, a),
              "Patient Doe Jane is allocated to Aspirin: sequence 7, Thu Jan  1 10:00:00 2026");
}

TEST(TrialReport, NineTreatmentsBreakTheLegendAndNarrowTheLabels) {
    std::vector<std::pair<std::string, int>> nine;
    for (int t = 1; t <= 9; ++t) nine.push_back({"Treatment" + std::to_string(t), 1});
    store::trial_data trial;
    store::trial_data_clear(trial);
    trial.definition =
        trial_test::definition(nine, store::trial_method::simple, {},
                               {{"Smoking", {"Never", "Former", "Current"}}, {"Region", {"North", "South"}}});
    // The only patient is on the last arm and in the last stratum (levels 3 and 2), so the ones
    // stand at the far end of the rows.
    trial.allocations.push_back(trial_test::allocation(9, "", "1", "Thu Jan  1 10:00:00 2026", {3, 2}));
    ASSERT_EQ(report::trial_list_pages(trial), 2);  // one of allocations, one of counts (1 + 6 lines)
    std::string counts = page_text(trial, 1);
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; at < counts.size(); at = end + 1) {
        end = counts.find('\n', at);
        // Without this a last line lacking its newline would set at to npos + 1, which is 0, and
        // the loop would start over forever.
        if (end == std::string::npos) end = counts.size();
        lines.push_back(counts.substr(at, end - at));
    }
    ASSERT_GE(lines.size(), 11u);
    EXPECT_EQ(lines[2], "Treatments: 1=Treatment1  2=Treatment2  3=Treatment3  4=Treatment4  5=Treatment5");
    // 12 columns of heading, five entries of 12 and four gaps of 2 make 80; a sixth entry would
    // need 14 more.
    EXPECT_EQ(lines[2].size(), 80u);
    EXPECT_EQ(lines[3], "            6=Treatment6  7=Treatment7  8=Treatment8  9=Treatment9");
    // Each line of at most 80 columns: the label in 79 - 6 x 10 = 19, the counts and the total.
    EXPECT_EQ(lines[4].substr(0, 19), "Patients per arm   ");
    EXPECT_EQ(lines[4].substr(19), "     1     2     3     4     5     6     7     8     9 Total");
    EXPECT_EQ(lines[5], "All patients       " + std::string("     0") + std::string("     0") + std::string("     0") +
                            std::string("     0") + std::string("     0") + std::string("     0") +
                            std::string("     0") + std::string("     0") + "     1     1");
    EXPECT_EQ(lines[11].substr(0, 19), "Stratum 32 Current/");
    // Skips the label and the first eight arms, leaving the ninth arm and the total.
    EXPECT_EQ(lines[11].substr(19 + 6 * 8), "     1     1");
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
}

}  // namespace
