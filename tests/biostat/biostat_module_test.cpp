// The Biostatistics module from its menu: help per item, the highlight coming back, and a
// table data set created from keystrokes, used, edited and deleted on real files.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "biostat/biostat_module.h"
#include "biostat_screen.h"
#include "platform/key_codes.h"
#include "store/catalogue.h"
#include "tests/support/cp437_text.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using file_test::file_bytes;
using namespace biostat_test;
using namespace screen_test;
using namespace platform;

std::int32_t int32_at(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(k)]);
    return static_cast<std::int32_t>(v);
}

void type(const char* text) { memory_type(text); }

class BiostatModule : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    file_test::scratch_dir dir;
};

TEST_F(BiostatModule, HelpPerItemAndTheHighlightComingBack) {
    std::ofstream("mea.hlp", std::ios::binary) << "Help on mean analysis\r\n";
    std::ofstream("men.hlp", std::ios::binary) << "Help on the data-set menu\r\n";
    memory_keys({key_down, key_down, key_f1, key_enter,   // help on "Mean Analysis", closed
                 key_enter, key_down, key_f1, key_enter,  // its second-level menu, help on "Use"
                 key_esc, key_esc});
    biostat::biostat_module();
    ASSERT_EQ(shots.size(), 10u);
    EXPECT_EQ(shot_bytes(shots[0], 1, 33, 13), "Biostatistics");
    EXPECT_EQ(shot_bytes(shots[0], 6, 24, 14), "Table analysis");
    EXPECT_EQ(shot_bytes(shots[0], 24, 0, 46), "Analysis of (2x2) or (rxc) contingency tables ");
    EXPECT_EQ(shot_bytes(shots[3], 2, 0, 21), "Help on mean analysis");
    EXPECT_EQ(shot_attr(shots[4], 8, 24), ui::attr_inverse);  // "Mean Analysis" again
    EXPECT_EQ(shot_bytes(shots[4], 8, 24, 13), "Mean Analysis");
    EXPECT_EQ(shot_bytes(shots[5], 1, 33, 13), "Mean Analysis");
    EXPECT_EQ(shot_bytes(shots[5], 9, 27, 19), "Create new data set");
    EXPECT_EQ(shot_bytes(shots[7], 2, 0, 25), "Help on the data-set menu");
    EXPECT_EQ(shot_attr(shots[8], 11, 27), ui::attr_inverse);  // "Use existing data set" again
    EXPECT_EQ(shot_attr(shots[9], 6, 24), ui::attr_inverse);   // back on "Table analysis"
}

TEST_F(BiostatModule, EveryItemByItsLetter) {
    memory_keys({'t', 'p', 'm', 'g', 'l', 'k', 'a', 'c', 'd', 'i', 'r', 's', 'q', 'S', key_esc});
    biostat::biostat_module();
    ASSERT_EQ(shots.size(), 15u);
    // Thirteen items: one a row, from row 6, from column 24 (the longest, "Regression,
    // multiple/logistic", centred).
    const int rows[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 17};
    for (int k = 0; k < 14; ++k)
        EXPECT_EQ(shot_attr(shots[static_cast<std::size_t>(k) + 1], rows[k], 24), ui::attr_inverse) << k;
    EXPECT_EQ(shot_bytes(shots[4], 9, 24, 13), "Groups: ANOVA");
    EXPECT_EQ(shot_bytes(shots[4], 24, 0, 46), "Means of 3 to 5 groups: ANOVA, Tukey          ");
    EXPECT_EQ(shot_bytes(shots[6], 11, 24, 21), "Kaplan-Meier survival");
    EXPECT_EQ(shot_bytes(shots[6], 24, 0, 46), "Survival curves, medians, log-rank and Cox    ");
    EXPECT_EQ(shot_bytes(shots[7], 12, 24, 24), "Agreement, paired tables");
    EXPECT_EQ(shot_bytes(shots[7], 24, 0, 46), "Agreement of two ratings: kappa, McNemar test ");
    EXPECT_EQ(shot_bytes(shots[8], 13, 24, 23), "Cochran-Mantel-Haenszel");
    EXPECT_EQ(shot_bytes(shots[8], 24, 0, 46), "Stratified 2 x 2 tables                       ");
    EXPECT_EQ(shot_bytes(shots[9], 14, 24, 20), "Diagnostic ROC curve");
    EXPECT_EQ(shot_bytes(shots[9], 24, 0, 46), "ROC curves of one or two diagnostic tests     ");
    EXPECT_EQ(shot_bytes(shots[10], 15, 24, 15), "Incidence rates");
    EXPECT_EQ(shot_bytes(shots[10], 24, 0, 46), "Events per person-time in one to five groups  ");
    EXPECT_EQ(shot_bytes(shots[11], 16, 24, 29), "Regression, multiple/logistic");
    EXPECT_EQ(shot_bytes(shots[11], 24, 0, 47), "Linear and logistic models, several predictors ");
    EXPECT_EQ(shot_bytes(shots[12], 17, 24, 21), "Sample size and power");
    EXPECT_EQ(shot_bytes(shots[12], 24, 0, 47), "Number of patients a study needs, or its power ");
    EXPECT_EQ(shot_bytes(shots[13], 18, 24, 4), "Quit");
    EXPECT_EQ(shot_bytes(shots[13], 24, 0, 46), "Go back to previous menu                      ");
}

TEST_F(BiostatModule, SampleSizeMenuItsItemsAndHelp) {
    std::ofstream("ssz.hlp", std::ios::binary) << "Help on sample size\r\n";
    memory_keys({'s', key_f1, key_enter,  // help on the new item, closed
                 key_enter,               // the calculators' menu
                 key_down, key_down, key_down, key_down, key_down, key_down, key_f1,
                 key_enter,  // help on its Quit, closed
                 key_enter,  // Quit: the Biostatistics menu again
                 key_esc});
    biostat::biostat_module();
    ASSERT_EQ(shots.size(), 14u);
    EXPECT_EQ(shot_bytes(shots[2], 2, 0, 19), "Help on sample size");
    EXPECT_EQ(shot_attr(shots[3], 17, 24), ui::attr_inverse);  // the new item again
    EXPECT_EQ(shot_bytes(shots[4], 0, 0, 30), "<Esc>=Previous menu  <F1>=Help");
    EXPECT_EQ(shot_bytes(shots[4], 1, 28, 23), screen_test::cp437("─Sample Size and Power─")) << shot_text(shots[4]);
    const char* items[] = {"Two proportions",
                           "Two means",
                           "One mean or paired means",
                           "Case-control study",
                           "Time to event (log-rank)",
                           "Precision of a proportion",
                           "Quit"};
    const char* descriptions[] = {"Compare the proportions with an event in two groups",
                                  "Compare the means of two independent groups",
                                  "Compare one mean, or a mean difference, with a value",
                                  "Detect an odds ratio between cases and controls",
                                  "Events and patients to detect a hazard ratio",
                                  "Estimate one proportion within a given margin",
                                  "Go back to previous menu"};
    for (int k = 0; k < 7; ++k) {
        const std::string& shot = shots[4 + static_cast<std::size_t>(k)];
        std::string item = items[k], description = descriptions[k];
        EXPECT_EQ(shot_bytes(shot, 6 + 2 * k, 26, static_cast<int>(item.size())), item);
        EXPECT_EQ(shot_attr(shot, 6 + 2 * k, 26), ui::attr_inverse);
        EXPECT_EQ(shot_row(shot, 24), description + std::string(80 - description.size(), ' '));
    }
    EXPECT_EQ(shot_bytes(shots[11], 2, 0, 19), "Help on sample size");
    EXPECT_EQ(shot_attr(shots[12], 18, 26), ui::attr_inverse);  // Quit again
    EXPECT_EQ(shot_bytes(shots[13], 1, 33, 13), "Biostatistics");
}

TEST_F(BiostatModule, ACalculatorsValuesStayWhenTheModuleIsLeft) {
    memory_keys({'s', key_enter, key_down, key_down, key_enter});  // One mean or paired means
    type("\r\r3.5\r");                                             // the difference to detect
    memory_keys({key_esc, key_esc, key_esc});
    biostat::biostat_module();
    start();
    memory_keys({'s', key_enter, key_down, key_down, key_enter, key_esc, key_esc, key_esc});
    biostat::biostat_module();
    ASSERT_EQ(shots.size(), 8u);
    EXPECT_NE(shot_row(shots[5], 1).find("One mean or paired means"), std::string::npos);
    EXPECT_EQ(shot_bytes(shots[5], 6, 41, 10), "_______3.5") << shot_text(shots[5]);
}

TEST_F(BiostatModule, TableCreatedFromKeystrokesThenUsedEditedAndDeleted) {
    memory_keys({key_enter, key_enter});  // Table analysis, Create new data set
    type("Flu vaccine\r2\r2\rVaccine\rFlu\rYes\rNo\rIll\rWell\r");
    type("10\r20\r5\r40\r");  // the last cell: the analysis
    memory_keys({key_esc});   // results back to the menu
    biostat::biostat_module();
    std::string catalogue = file_bytes("TAB.DAT");
    ASSERT_EQ(catalogue.size(), 63u);
    EXPECT_EQ(catalogue.substr(0, 12), "Flu vaccine ");
    EXPECT_EQ(catalogue[61], 0);
    std::string data = file_bytes("TAB0.DAT");
    ASSERT_EQ(data.size(), 240u);
    EXPECT_EQ(int32_at(data, 0), 2);
    EXPECT_EQ(int32_at(data, 4), 2);
    EXPECT_EQ(data.substr(8, 11), std::string("Vaccine   \0", 11));
    EXPECT_EQ(int32_at(data, 140), 10);  // column 1: rows 1 and 2
    EXPECT_EQ(int32_at(data, 144), 5);
    EXPECT_EQ(int32_at(data, 160), 20);  // column 2
    EXPECT_EQ(int32_at(data, 164), 40);
    int results = shot_with({"Row variable: Vaccine", "Column variable: Flu"});
    ASSERT_GE(results, 0) << shot_text(shots[shots.size() - 3]);
    EXPECT_EQ(shot_bytes(shots[static_cast<std::size_t>(results)], 0, 46, 11), "<F5>=Row % ");
    // After the results, the second-level menu with Create highlighted.
    EXPECT_EQ(shot_attr(shots[static_cast<std::size_t>(results) + 1], 9, 27), ui::attr_inverse);

    start();
    memory_keys({key_enter, key_down, key_enter, key_enter});  // Use, the first title
    type("\r\r\r\r\r\r\r\r\r");                                // on to the grid
    type("7");
    memory_keys({key_f2, key_esc});
    memory_keys({key_down, key_down, key_enter, key_enter, 'n'});  // Delete, answered No
    biostat::biostat_module();
    EXPECT_TRUE(shot_has(shots[3], "Flu vaccine"));  // the list of titles
    data = file_bytes("TAB0.DAT");
    EXPECT_EQ(int32_at(data, 140), 7);
    EXPECT_EQ(int32_at(data, 144), 5);
    EXPECT_EQ(file_bytes("TAB.DAT").size(), 63u);
    EXPECT_GE(shot_with({"CONFIRM", "Are you sure you want to delete these data?"}), 0);

    start();
    memory_keys({key_enter, key_down, key_down, key_enter, key_enter, 'y'});
    biostat::biostat_module();
    EXPECT_EQ(file_bytes("TAB.DAT").size(), 0u);
    EXPECT_FALSE(fs::exists("TAB0.DAT"));
}

TEST_F(BiostatModule, ADataFileThatCannotBeWrittenLeavesNoCatalogueRecord) {
    // Where every data file could go: a folder, which a save skips to the next number.
    for (int n = 0; n < 40; ++n) fs::create_directory("TAB" + std::to_string(n) + ".DAT");
    memory_keys({key_enter, key_enter});
    type("Lost\r2\r2\r\r\r\r\r\r\r1\r2\r3\r4\r");
    memory_keys({key_enter});  // closes the message
    biostat::biostat_module();
    EXPECT_GE(shot_with({"Unable to write on the disk"}), 0);
    EXPECT_EQ(file_bytes("TAB.DAT").size(), 0u);
    EXPECT_EQ(shot_with({"Odds ratio"}), -1);  // no results for data not saved
}

// Reads the memory console's keys; while "Unable to write on the disk" is shown, the user makes
// room on the disk before pressing a key.
file_test::small_disk* full_disk = nullptr;
platform::key (*memory_read_key)() = nullptr;
platform::key key_making_room() {
    if (full_disk != nullptr && shot_has(screen_now(), "Unable to write on the disk")) {
        full_disk->make_room();
        full_disk = nullptr;
    }
    return memory_read_key();
}

TEST_F(BiostatModule, F2OnAFullDiskKeepsTheEditsAndF2AgainSavesThem) {
    file_test::small_disk disk;
    RecordProperty("tmpfs", disk.mounted ? "mounted" : "file size limit");
    disk.fill(100);  // less than the 240 bytes of the data file
    full_disk = &disk;
    memory_read_key = shooting_backend.read_key;
    shooting_backend.read_key = key_making_room;
    memory_keys({key_enter, key_enter});                                         // Table analysis, Create new data set
    type("Full disk\r2\r2\rVaccine\rFlu\rYes\rNo\rIll\rWell\r10\r20\r5\r40\r");  // the analysis
    memory_keys({key_enter, key_f2, key_esc, key_esc, key_esc});  // the message; F2 again; results, menus
    biostat::biostat_module();
    full_disk = nullptr;

    int message = shot_with({"Unable to write on the disk"});
    ASSERT_GE(message, 0);
    // The entry screen again, every cell as typed, the grid's last cell edited once more.
    const std::string& entry = shots[static_cast<std::size_t>(message) + 1];
    EXPECT_FALSE(shot_has(entry, "Unable to write on the disk")) << shot_text(entry);
    EXPECT_EQ(shot_bytes(entry, 4, 11, 9), "Full disk") << shot_text(entry);
    for (const char* typed : {"Vaccine", "Flu", "Yes", "Ill", "Well", "10", "20", "40"})
        EXPECT_TRUE(shot_has(entry, typed)) << typed << shot_text(entry);
    EXPECT_GE(shot_with({"Row variable: Vaccine", "Column variable: Flu"}, message), 0);

    std::string catalogue = file_bytes("TAB.DAT");
    ASSERT_EQ(catalogue.size(), 63u);
    EXPECT_EQ(catalogue.substr(0, 10), "Full disk ");
    std::string data = file_bytes("TAB0.DAT");
    ASSERT_EQ(data.size(), 240u);
    EXPECT_EQ(int32_at(data, 140), 10);
    EXPECT_EQ(int32_at(data, 144), 5);
    EXPECT_EQ(int32_at(data, 160), 20);
    EXPECT_EQ(int32_at(data, 164), 40);
}

TEST_F(BiostatModule, UseOfADataSetWhoseFileIsGoneStartsFromEmptyDataUnderItsTitle) {
    store::catalogue_record record;
    std::string title = "Kept title";
    title.resize(60, ' ');
    std::memcpy(record.title, title.c_str(), 61);
    ASSERT_EQ(store::catalogue_add("TAB.DAT", &record), 0);
    memory_keys({key_enter, key_down, key_enter, key_enter, key_enter});  // Use, the title, the message
    type("\r2\r2\r\r\r\r\r\r\r1\r2\r3\r4\r");
    memory_keys({key_esc});
    biostat::biostat_module();
    int gone = shot_with({"ERROR", "These data are no longer on disk!"});
    ASSERT_GE(gone, 0);
    const std::string& entry = shots[static_cast<std::size_t>(gone) + 1];
    EXPECT_EQ(shot_bytes(entry, 4, 11, 10), "Kept title") << shot_text(entry);
    EXPECT_EQ(shot_bytes(entry, 7, 24, 1), "_");     // no number of rows yet
    EXPECT_EQ(file_bytes("TAB0.DAT").size(), 240u);  // saved anew under the same number
    EXPECT_EQ(file_bytes("TAB.DAT").size(), 63u);
}

}  // namespace
