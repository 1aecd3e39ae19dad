// The module menu and its Create, Use and Delete actions on DCS.DAT and DCS<n>.DAT.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "decision/decision_module.h"
#include "decision_fixture.h"
#include "platform/key_codes.h"

namespace decision {
namespace {

using decision_test::catalogue_bytes;
using decision_test::file_bytes;
using decision_test::keys;
using decision_test::typed;
using decision_test::operator+;
using file_test::file_put;
using platform::key_down;
using platform::key_enter;
using platform::key_esc;
using platform::key_f2;
using screen_test::shot_bytes;
using screen_test::shots_showing;

const std::string& worked_file = decision_test::worked_example_file;

// Twelve fields with an Enter each: title, three names, pre-test probability, two test values and
// five utilities. The values are those of the worked example, so the saved file can be compared
// with worked_file. The last Enter leaves the final group and, the data being complete, finishes
// the entry.
const keys worked_entry = typed("Worked example") + keys{key_enter} + typed("Appendicitis") + keys{key_enter} +
                          typed("Ultrasound") + keys{key_enter} + typed("Surgery") + keys{key_enter} + typed("0.3") +
                          keys{key_enter} + typed("0.9") + keys{key_enter} + typed("0.8") + keys{key_enter} +
                          typed("1") + keys{key_enter} + typed("0.5") + keys{key_enter} + typed("0.9") +
                          keys{key_enter} + typed("0.01") + keys{key_enter} + typed("0.05") + keys{key_enter};

// Agrees with the worked example, the gain from treatment being 0.9 - 0.5 = 0.4: (0.2 x 0.05 +
// 0.01) / (0.2 x 0.05 + 0.9 x 0.4) = 0.054, and (0.8 x 0.05 - 0.01) / (0.8 x 0.05 + 0.1 x 0.4) =
// 0.375. The tests below take this line as the sign that the results were shown.
const char* const threshold_line = "      Testing threshold: 0.054        Test-treatment threshold: 0.375";

// Drives the whole module from the keyboard and judges it by the files in a scratch directory and
// by the pictures.
class DecisionModule : public testing::Test {
protected:
    void SetUp() override {
        screen_test::start();
        decision_test::clock_fixed();
    }
    // The fixed clock is global to the program, so it is put back for the tests that follow.
    void TearDown() override { platform::clock_real(); }
    // Queues the whole script, then runs the module until it returns; a script therefore ends with
    // the Esc that leaves the menu.
    void run(const keys& script) {
        for (int key : script) platform::memory_keys({key});
        decision_module();
    }
    file_test::scratch_dir dir;
};

TEST_F(DecisionModule, Menu) {
    run({key_esc});
    const std::string& shot = screen_test::shots.at(0);
    EXPECT_EQ(shot_bytes(shot, 0, 0, 31), "<Esc>=Previous menu  <F1>=Help ");
    EXPECT_EQ(shot_bytes(shot, 1, 31, 17), "Decision analysis");
    const char* items[] = {"Create new data set", "Use existing data set", "Delete existing data set", "Quit"};
    // Items stand on every second row from 9. The longest has 24 characters, and find giving 0
    // means that the row starts with the item.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(shot_bytes(shot, 9 + 2 * i, 27, 24).find(items[i]), 0u) << i;
    // The hint has 39 characters; the 13 blanks after it show that nothing else is left on the
    // line.
    EXPECT_EQ(shot_bytes(shot, 24, 0, 52), "Create a new data set for this analysis" + std::string(13, ' '));
}

// F1 shows "men.hlp"; the menu comes back with the item that was highlighted, else the first.
TEST_F(DecisionModule, MenuHelpKeepsTheHighlight) {
    file_put("men.hlp", "Help on the data-set menu\r\n");
    // One picture for each key: the menu, the menu after Down, the help page, and the menu again.
    run({key_down, platform::key_f1, ' ', key_esc});
    ASSERT_EQ(screen_test::shots.size(), 4u);
    EXPECT_EQ(shot_bytes(screen_test::shots[2], 2, 0, 25), "Help on the data-set menu");
    const std::string& back = screen_test::shots[3];
    EXPECT_TRUE(screen_test::shot_attrs(back, 11, 27, 21, 0x70)) << screen_test::shot_text(back);
    EXPECT_EQ(shot_bytes(back, 11, 27, 21), "Use existing data set");
    EXPECT_EQ(shot_bytes(back, 24, 0, 51), "Update and/or analyse a previously entered data set");
}

TEST_F(DecisionModule, CreateWritesCatalogueAndDataAndShowsTheResults) {
    // Enter takes Create, the first item. Of the two Escs at the end, one leaves the results and
    // one the menu.
    run(keys{key_enter} + worked_entry + keys{key_esc, key_esc});
    EXPECT_EQ(file_bytes("DCS.DAT"), catalogue_bytes("Worked example", 0));
    EXPECT_EQ(file_bytes("DCS0.DAT"), worked_file);
    EXPECT_EQ(shots_showing(threshold_line), 1);
}

// Esc and 'y' leave the entry with a title and a name already typed, which shows that nothing
// reaches the disk before the entry is finished.
TEST_F(DecisionModule, CreateAbandonedWithEscWritesNothing) {
    run(keys{key_enter} + typed("Abandoned") + keys{key_enter} + typed("Angina") + keys{key_esc, 'y', key_esc});
    EXPECT_EQ(file_bytes("DCS.DAT"), "<missing>");
    EXPECT_EQ(file_bytes("DCS0.DAT"), "<missing>");
}

// A data file that cannot be written (here a directory stands in its way): the message, no
// results, and no catalogue record left pointing at data that were never saved.
TEST_F(DecisionModule, CreateWithUnwritableDataFileSavesNothing) {
    // Where every data file could go: a folder, which a save skips to the next number.
    for (int n = 0; n < 40; ++n) std::filesystem::create_directory("DCS" + std::to_string(n) + ".DAT");
    // The space closes the message and Esc leaves the menu; there is no Esc for the results, as
    // they must not appear.
    run(keys{key_enter} + worked_entry + keys{' ', key_esc});
    EXPECT_EQ(shots_showing("Unable to write on the disk"), 1);
    EXPECT_EQ(shots_showing(threshold_line), 0);
    // An absent catalogue and an empty one are both right, since neither holds a record.
    std::string catalogue = file_bytes("DCS.DAT");
    EXPECT_TRUE(catalogue.empty() || catalogue == "<missing>") << catalogue.size();
}

// Two data sets whose second has number 5, so that taking its place in the list for its number
// would pick the wrong file. The first has a catalogue record but no data file.
class ExistingDataSet : public DecisionModule {
protected:
    void SetUp() override {
        // Comes first, to start the console and fix the clock.
        DecisionModule::SetUp();
        catalogue = catalogue_bytes("First set", 0) + catalogue_bytes("Worked example", 5);
        file_put("DCS.DAT", catalogue);
        file_put("DCS5.DAT", worked_file);
    }
    // Use, then the second title of the list.
    const keys use_second = {key_down, key_enter, key_down, key_enter};
    // The bytes as first written, for the tests that expect an unchanged catalogue.
    std::string catalogue;
};

TEST_F(ExistingDataSet, EscInTheEntryLeavesTheFilesUnchanged) {
    run(use_second + typed("Changed title") + keys{key_enter} + typed("Other disease") + keys{key_down, key_down} +
        typed("0.7") + keys{key_esc, 'y', key_esc});
    EXPECT_EQ(file_bytes("DCS.DAT"), catalogue);
    EXPECT_EQ(file_bytes("DCS5.DAT"), worked_file);
}

// The new title has 14 characters, as many as the old one, so no end of the old title can remain.
// F2 finishes from the title group with the other data untouched, and the data file is the same as
// before.
TEST_F(ExistingDataSet, FinishingRenamesTheTitleInPlace) {
    run(use_second + typed("Renamed set!!!") + keys{key_f2, key_esc, key_esc});
    EXPECT_EQ(file_bytes("DCS.DAT"), catalogue_bytes("First set", 0) + catalogue_bytes("Renamed set!!!", 5));
    EXPECT_EQ(file_bytes("DCS5.DAT"), worked_file);
    EXPECT_EQ(shots_showing(threshold_line), 1);
}

TEST_F(ExistingDataSet, EditAgainFromTheResultsWritesAgain) {
    // The first F2 finishes the entry and the second, pressed in the results, opens it again. Four
    // Downs lead to the pre-test field, and the third F2 saves and shows the results anew.
    run(use_second + keys{key_f2, key_f2} + keys{key_down, key_down, key_down, key_down} + typed("0.5") +
        keys{key_f2, key_esc, key_esc});
    std::string written = file_bytes("DCS5.DAT");
    // The pre-test probability follows the 63 bytes of the names.
    EXPECT_EQ(written.substr(63, 8), byte_fixture::f64(0.5));
    EXPECT_EQ(written.substr(0, 63), worked_file.substr(0, 63));
}

// A data file gone from the disk: its message, then empty fields under the catalogue's title,
// not the numbers of the data set used before.
TEST_F(ExistingDataSet, MissingDataFileShowsNoOldNumbers) {
    // Gives the first set a data file, so that its numbers are in memory when the second set fails
    // to load.
    file_put("DCS0.DAT", worked_file);
    std::remove("DCS5.DAT");
    const keys use_first = {key_down, key_enter, key_enter};
    // use_second begins with Down, so it counts on the menu coming back with its first item
    // highlighted. The space closes the message, then one Esc leaves the entry and one the menu.
    run(use_first + keys{key_esc} + use_second + keys{' ', key_esc, key_esc});
    EXPECT_GT(shots_showing("Appendicitis"), 0);  // the first set's numbers were in hand
    EXPECT_EQ(shots_showing("These data are no longer on disk!"), 1);
    // The last picture is the menu's; the one before it is the entry, left without a question
    // because nothing was changed.
    const std::string& entry = screen_test::shots.at(screen_test::shots.size() - 2);
    EXPECT_EQ(shot_bytes(entry, 4, 11, 16), "Worked example  ") << screen_test::shot_text(entry);
    EXPECT_EQ(shot_bytes(entry, 8, 29, 12), std::string(12, ' '));
    // The six cells after the first one of the field, which starts at column 36.
    EXPECT_EQ(shot_bytes(entry, 13, 37, 6), "______");
    EXPECT_EQ(shot_bytes(entry, 17, 20, 6), "______");
}

// Two Downs reach Delete, the third item. The record is taken out of the catalogue, which shrinks
// to the first set's 63 bytes.
TEST_F(ExistingDataSet, DeleteRemovesRecordAndFile) {
    run({key_down, key_down, key_enter, key_down, key_enter, 'y', key_esc});
    EXPECT_EQ(file_bytes("DCS.DAT"), catalogue_bytes("First set", 0));
    EXPECT_EQ(file_bytes("DCS5.DAT"), "<missing>");
}

// Enter in place of 'y' counts as No, so a repeated Enter cannot delete anything.
TEST_F(ExistingDataSet, DeleteAnsweredNoKeepsBoth) {
    run({key_down, key_down, key_enter, key_down, key_enter, key_enter, key_esc});
    EXPECT_EQ(shots_showing("Are you sure you want to delete these data?"), 1);
    EXPECT_EQ(file_bytes("DCS.DAT"), catalogue);
    EXPECT_EQ(file_bytes("DCS5.DAT"), worked_file);
}

}  // namespace
}  // namespace decision
