// The three results screens on the memory console: F5 to F7 switch as each key bar says, F1
// shows the meta-analysis page, the hint from the fifth other key, Esc and F2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "meta/meta_entry.h"
#include "meta/meta_results.h"
#include "meta/results_pages.h"
#include "platform/clock.h"
#include "platform/glyphs.h"
#include "platform/key_codes.h"
#include "report/estimate_line.h"
#include "report/meta_report.h"
#include "store/meta_data_file.h"
#include "tests/support/report_file.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

namespace {

// The data set the screens under test edit and analyse.
store::meta_data current;

using namespace platform;
using screen_test::shot_bytes;
using screen_test::shot_has;
using screen_test::shots;

void two_studies() {
    store::meta_data& d = current;
    store::meta_data_clear(d);
    d.studies = 2;
    const std::int32_t counts[2][4] = {{12, 100, 20, 100}, {8, 80, 10, 82}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k) d.counts[i][k] = counts[i][k];
}

std::string key_bar_of(const std::string& shot) {
    std::string row = screen_test::shot_row(shot, 0);
    return row.substr(0, row.find_last_not_of(' ') + 1);
}

TEST(MetaResults, FunctionKeysSwitchAsTheKeyBarsSay) {
    screen_test::start();
    two_studies();
    store::catalogue_record record;
    record.number = 0;
    // F5 on the pooled screen, F6 on the studies and F7 on the forest plot are not in their bars.
    memory_keys({key_f6, key_f7, key_f5, key_f7, key_f6, key_f5, key_f2});
    EXPECT_EQ(meta::meta_results(&current, record), ui::results_outcome::edit);
    const char* const expected[] = {meta::pooled_keys, meta::studies_keys, meta::forest_keys, meta::pooled_keys,
                                    meta::forest_keys, meta::studies_keys, meta::pooled_keys};
    ASSERT_EQ(shots.size(), 7u);
    for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(key_bar_of(shots[k]), expected[k]) << k;
    EXPECT_TRUE(shot_has(shots[0], " Odds ratio     Mantel-Haenszel   OR = "));
    EXPECT_EQ(shot_bytes(shots[1], 4, 0, 6), " Study");
    // The forest plot of two studies ends under the pooled line: no blank rows.
    EXPECT_EQ(shot_bytes(shots[2], 9, 40, 17), "favours treatment");
}

TEST(MetaResults, HelpAndTheHintFromTheFifthOtherKey) {
    std::filesystem::path old_dir = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(CORVALE_SOURCE_DIR) / "help");
    screen_test::start();
    two_studies();
    store::catalogue_record record;
    record.number = 0;
    // F1 and its page, two keys and F5 (no switch here) are four keys read; the fifth and the
    // sixth show the hint, each closed by a key.
    memory_keys({key_f1, ' ', 'x', 'x', key_f5, 'x', ' ', 'x', ' ', key_esc});
    EXPECT_EQ(meta::meta_results(&current, record), ui::results_outcome::menu);
    std::filesystem::current_path(old_dir);
    ASSERT_GE(shots.size(), 2u);
    EXPECT_TRUE(shot_has(shots[1], "META-ANALYSIS"));
    EXPECT_EQ(screen_test::first_shot_with("HINT"), 6);
    EXPECT_TRUE(shot_has(shots[6], "Press <Esc> to return to menu, or"));
    EXPECT_TRUE(shot_has(shots[6], "a function key (see top of screen)"));
    EXPECT_EQ(screen_test::shots_showing("HINT"), 2);
}

// The printed report as the three reports would each be written to a file, one after another.
std::string three_reports() {
    report::meta_analysis in = report::meta_analysed(current);
    const store::meta_data& d = current;
    return report_test::file_bytes([&](const report::sink& out) { report::meta_pooled_report(out, d, in.result); }) +
           report_test::file_bytes([&](const report::sink& out) { report::meta_study_report(out, d, in.result); }) +
           report_test::file_bytes([&](const report::sink& out) { report::meta_forest(out, in); });
}

TEST(MetaResults, F4PrintsTheThreeReportsEachAfterItsHeadingAndRedraws) {
    file_test::scratch_dir dir;
    platform::clock_set(600000000);
    screen_test::start();
    two_studies();
    store::catalogue_record record;
    record.number = 3;
    // From the forest plot: No, to PRINT.OUT; then Yes with no printer to be found.
    memory_keys({key_f7, key_f4, 'n', key_f4, key_enter, ' ', key_esc});
    const char* path = std::getenv("PATH");
    std::string old_path = path != nullptr ? path : "";
    ::setenv("PATH", "/nothing", 1);
    EXPECT_EQ(meta::meta_results(&current, record), ui::results_outcome::menu);
    ::setenv("PATH", old_path.c_str(), 1);
    std::string expected = three_reports();
    platform::clock_real();
    EXPECT_EQ(expected.find("\r\n\r\nMeta-analysis\r\n\r\n"), 0u);
    // The forest plot after its own heading: the blank title as an empty line, then its heading.
    EXPECT_NE(expected.find("\r\n\r\nMeta-analysis\r\n\r\n\r\n Study       OR (95% CI)"), std::string::npos);
    EXPECT_EQ(file_test::file_bytes("PRINT.OUT"), expected);
    EXPECT_EQ(file_test::file_bytes("MET3.PRT"), expected);
    // In UTF-8: the forest plot's diamond as U+2666, its rules as box lines, no control byte.
    std::string out = file_test::file_bytes("PRINT.OUT");
    EXPECT_TRUE(report_test::utf8_valid(out));
    EXPECT_NE(out.find("♦♦"), std::string::npos) << out;
    EXPECT_NE(out.find("─"), std::string::npos) << out;
    EXPECT_EQ(report_test::stray_controls(out), "");
    EXPECT_GE(screen_test::first_shot_with("Your results have been saved on file MET3.PRT"), 0);
    // The forest plot is drawn again after each print.
    EXPECT_EQ(key_bar_of(shots.back()), meta::forest_keys);
    EXPECT_EQ(shot_bytes(shots.back(), 9, 40, 17), "favours treatment");
}

// Twenty studies: the studies, the forest plot and the random-effects view each a page at a time,
// PgDn and PgUp within their pages, the first page again when a view comes back.
TEST(MetaResults, LongViewsPageWithPgDnAndPgUp) {
    screen_test::start();
    store::meta_data& d = current;
    store::meta_data_clear(d);
    d.studies = 20;
    for (int i = 0; i < 20; ++i) {
        std::snprintf(d.study_names[i], sizeof d.study_names[i], "%-10s", ("S" + std::to_string(i + 1)).c_str());
        const std::int32_t counts[4] = {5 + i % 7, 100, 9 + i % 5, 100};
        for (int k = 0; k < 4; ++k) d.counts[i][k] = counts[k];
    }
    store::catalogue_record record;
    record.number = 0;
    memory_keys({key_pgdn, key_f6, key_pgdn, key_pgdn, key_pgup, key_f8, key_pgdn, key_f6, key_esc});
    EXPECT_EQ(meta::meta_results(&current, record), ui::results_outcome::menu);
    ASSERT_EQ(shots.size(), 9u);
    EXPECT_EQ(shots[1], shots[0]) << "the pooled results are one page";
    EXPECT_EQ(shot_bytes(shots[2], 6, 0, 4), " S1 ");
    EXPECT_EQ(shot_bytes(shots[2], 20, 0, 4), " S15");
    EXPECT_EQ(screen_test::shot_row(shots[2], 24).substr(0, 77), meta::paging_line(meta::more_views, "Page 1 of 2"));
    EXPECT_EQ(shot_bytes(shots[3], 6, 0, 4), " S16");
    EXPECT_EQ(shot_bytes(shots[3], 10, 0, 4), " S20");
    EXPECT_EQ(shot_bytes(shots[3], 12, 0, 11), " M-H pooled");
    EXPECT_EQ(shots[4], shots[3]) << "no page after the last";
    EXPECT_EQ(shots[5], shots[2]);
    // The random-effects view: its second page starts with the title, then leave-one-out's table.
    EXPECT_EQ(key_bar_of(shots[6]), meta::random_keys);
    EXPECT_EQ(screen_test::shot_row(shots[7], 2).substr(0, 3), "   ") << "the title, blank here";
    EXPECT_EQ(shot_bytes(shots[7], 3, 0, 25), " Omitting         Studies");
    EXPECT_EQ(shot_bytes(shots[7], 4, 0, 4), " S1 ");
    EXPECT_EQ(screen_test::shot_row(shots[7], 24).substr(0, 61), meta::paging_line(meta::random_bottom, "Page 2 of 6"));
    EXPECT_EQ(shots[8], shots[2]) << "the studies from their first page";
}

}  // namespace
