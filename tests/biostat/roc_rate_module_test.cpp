// The ROC and incidence-rate kinds from the Biostatistics menu: each item's help, and a data set of
// each created from keystrokes, saved in its catalogue and data file, and analysed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "biostat/biostat_module.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "store/rate_data.h"
#include "store/roc_data.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"

namespace {

using file_test::file_bytes;
using namespace biostat_test;
using namespace screen_test;
using namespace platform;

// Runs the whole Biostatistics module from its menu on queued keys, then examines the recorded
// screens and the files it wrote. A test queues its complete path, including the Esc keys that
// lead back out, before calling biostat_module(), which returns once it has been left. The two
// typing tests follow a data set from the keyboard to the catalogue, the data file and the
// results.
class RocRateModule : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    file_test::scratch_dir dir;
};

TEST_F(RocRateModule, EachItemHasItsHelpPageAndItsDataSetMenu) {
    std::ofstream("roc.hlp", std::ios::binary) << "Help on ROC curves\r\n";
    std::ofstream("rat.hlp", std::ios::binary) << "Help on rates\r\n";
    // Thirteen keys and so thirteen shots, where shot k is the screen after k keys: the help pages
    // are at 2 and 5, the data set menus at 8 and 11.
    memory_keys(
        {'d', key_f1, key_enter, 'i', key_f1, key_enter, 'd', key_enter, key_esc, 'i', key_enter, key_esc, key_esc});
    biostat::biostat_module();
    ASSERT_EQ(shots.size(), 13u);
    EXPECT_EQ(shot_bytes(shots[2], 2, 0, 18), "Help on ROC curves");
    EXPECT_EQ(shot_bytes(shots[5], 2, 0, 13), "Help on rates");
    // Box-drawing characters take one byte on the screen but several in UTF-8, so the text is
    // converted first; 22 is its length in screen cells.
    EXPECT_EQ(shot_bytes(shots[8], 1, 29, 22), cp437("─Diagnostic ROC curve─")) << shot_text(shots[8]);
    EXPECT_EQ(shot_bytes(shots[8], 9, 27, 19), "Create new data set");
    EXPECT_EQ(shot_bytes(shots[11], 1, 31, 17), cp437("─Incidence rates─")) << shot_text(shots[11]);
}

TEST_F(RocRateModule, RatesTypedSavedAndAnalysed) {
    memory_keys({'i', key_enter, key_enter});  // Incidence rates, Create new data set
    // The empty entries accept the multiplier and the unit as they stand, which the check for 1000
    // below confirms.
    memory_type("Cohort\r2\r\r\rSmokers\rNever\r");
    // Enter goes along the rows, so both events come before both person-times, and no F2 is needed
    // after the last cell.
    memory_type("15\r8\r1200\r900\r");  // the last cell: the analysis
    memory_keys({key_f8, key_esc, key_esc, key_esc});
    biostat::biostat_module();
    std::string catalogue = file_bytes("RAT.DAT");
    ASSERT_EQ(catalogue.size(), 63u);
    EXPECT_EQ(catalogue.substr(0, 7), "Cohort ");
    std::string data = file_bytes("RAT0.DAT");
    ASSERT_EQ(data.size(), static_cast<std::size_t>(store::rate_file_size));
    EXPECT_EQ(data.substr(0, 4), std::string("RAT\x01", 4));
    store::rate_data read;
    store::rate_data_clear(read);
    // Decoding the file gives 0 on success, and the values are then checked as stored, apart from
    // how they were displayed.
    ASSERT_EQ(store::rate_data_decode(read, reinterpret_cast<const unsigned char*>(data.data()),
                                      static_cast<int>(data.size())),
              0);
    EXPECT_EQ(read.groups, 2);
    EXPECT_EQ(read.multiplier, 1000);
    EXPECT_EQ(read.cells[store::rate_events_at(1)], 8);
    EXPECT_EQ(read.cells[store::rate_time_at(0)], 1200);
    int table = shot_with({" Smokers            15          1200                       12.50"});
    ASSERT_GE(table, 0) << shot_text(shots.back());
    // The search starts at the shot with the table, so the estimates must come at that point or
    // later.
    EXPECT_GE(shot_with({" Rate ratio, Never vs Smokers (exact)"}, table), 0);
}

TEST_F(RocRateModule, AnRocCurveTypedSavedAndAnalysed) {
    memory_keys({'d', key_enter, key_enter});  // Diagnostic ROC curve, Create new data set
    memory_type("Biopsy trial\r1\rBiopsy\rCRP\r\r");
    // Status and value alternate, row by row: (1, 12.5), (0, 3), (1, 7), (0, 2). Both patients
    // with the condition lie above both without it, so 4 of 4 comparisons are in order and the
    // area is 1.000.
    memory_type("1\r12.5\r0\r3\r1\r7\r0\r2\r");  // four patients
    // The grid still has room after four patients, so F2 starts the analysis.
    memory_keys({key_f2, key_esc, key_esc, key_esc});
    biostat::biostat_module();
    std::string data = file_bytes("ROC0.DAT");
    // Four patients with two values of 8 bytes each follow the fixed part, so the file grows with
    // the data.
    ASSERT_EQ(data.size(), static_cast<std::size_t>(store::roc_file_base + 4 * 2 * 8));
    EXPECT_EQ(data.substr(0, 4), std::string("ROC\x01", 4));
    EXPECT_EQ(file_bytes("ROC.DAT").substr(0, 13), "Biopsy trial ");
    int areas = shot_with({" Status Biopsy: 2 patients with the condition (1), 2 without (0)",
                           " AUC, CRP (DeLong)                          1.000       1.000 to      1.000"});
    // Three Esc keys end the run, so the third shot from the end is the results screen as the
    // first of them was read.
    EXPECT_GE(areas, 0) << shot_text(shots[shots.size() - 3]);
}

}  // namespace
