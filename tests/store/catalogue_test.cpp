// The catalogue file byte for byte, the four operations on it, damaged catalogues, and the
// list screen of catalogue_select with its scrolling.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/key_codes.h"
#include "platform/video.h"
#include "store/catalogue.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/files_fixture.h"
#include "ui/catalogue_select.h"

namespace {

using namespace files_test;
using platform::key_down;
using platform::key_enter;
using platform::key_up;

// Two catalogue records, each a title of 60 characters and its NUL, then the data-set number.
const std::string two_records = byte_fixture::title("First trial of aspirin") + byte_fixture::i16(0) +
                                byte_fixture::title(std::string(60, 'B')) + byte_fixture::i16(1);

// Builds a whole catalogue whose records stand in the order of the arguments, each titled after
// its number, so a moved or changed record shows up in a byte comparison.
std::string catalogue_of(std::initializer_list<int> numbers) {
    std::string bytes;
    for (int n : numbers) bytes += record_bytes(("Data set " + std::to_string(n)).c_str(), n);
    return bytes;
}

// Returns the number given to the new record, or the negative result of a failed add, so one
// comparison checks both.
int add(const char* title) {
    store::catalogue_record record;
    set_title(record.title, title);
    // No add hands out -7, so a success that forgot to set the number cannot pass for a real one.
    record.number = -7;
    int result = store::catalogue_add("TAB.DAT", &record);
    return result == 0 ? record.number : result;
}

TEST_F(FilesFixture, CatalogueRecordsAreSixtyThreeBytes) {
    EXPECT_EQ(add("First trial of aspirin"), 0);
    store::catalogue_record second;
    std::memset(second.title, 'B', sizeof second.title);  // byte 60 too: add puts the NUL there
    // The number is not set here because add picks it: 0 is taken by the first record, so this one
    // gets 1.
    ASSERT_EQ(store::catalogue_add("TAB.DAT", &second), 0);
    EXPECT_EQ(second.number, 1);
    EXPECT_EQ(second.title[60], '\0');
    EXPECT_EQ(hex(file_bytes("TAB.DAT")), hex(two_records));

    // Keys are queued before the call that reads them. Down moves to the second entry and Enter
    // chooses it; the return value is the position counted from 1, while the record carries the
    // data-set number, here 1.
    platform::memory_keys({key_down, key_enter});
    store::catalogue_record chosen;
    EXPECT_EQ(ui::catalogue_select("TAB.DAT", &chosen), 2);
    EXPECT_EQ(chosen.number, 1);
    EXPECT_EQ(std::string(chosen.title), std::string(60, 'B'));
}

TEST_F(FilesFixture, MissingCatalogueIsAnEmptyOne) {
    store::catalogue_record record;
    record.number = 0;
    EXPECT_EQ(ui::catalogue_select("TAB.DAT", &record), -1);
    EXPECT_TRUE(shown("  This list is empty.")) << all_shots();
    EXPECT_TRUE(shown("Use option CREATE first."));
    // Cleared between calls so that each message found below comes from the call just before it,
    // not from an earlier one.
    shots.clear();
    EXPECT_EQ(store::catalogue_remove("TAB.DAT", &record), -1);
    EXPECT_TRUE(shown("  This list is empty."));
    shots.clear();
    EXPECT_EQ(store::catalogue_update("TAB.DAT", &record), -1);
    EXPECT_TRUE(shown("  This list is empty."));
    // None of the three calls may create the file as a side effect; only the add that follows
    // does.
    EXPECT_FALSE(file_exists("TAB.DAT"));
    EXPECT_EQ(add("New"), 0);
    EXPECT_EQ(file_bytes("TAB.DAT"), record_bytes("New", 0));
}

TEST_F(FilesFixture, PartialRecordAtTheEndIsNotCountedAndIsWrittenOver) {
    // The run with 0 extra bytes is the plain case; the run with 4 must give the same list and the
    // same file after the add.
    for (int extra : {0, 4}) {
        file_put("TAB.DAT", catalogue_of({0, 1}) + std::string(static_cast<std::size_t>(extra), 'x'));
        platform::memory_keys({key_down, key_down, key_enter});
        store::catalogue_record record;
        // The second Down has nowhere to go, since the stray bytes make no third entry, so the
        // position stays 2.
        EXPECT_EQ(ui::catalogue_select("TAB.DAT", &record), 2) << extra;
        EXPECT_EQ(platform::screen_bytes(4, 1, 6), "  2 - ");
        EXPECT_EQ(platform::screen_bytes(5, 1, 6), "      ");
        EXPECT_EQ(add("Third"), 2);
        // The new record starts at byte 2 * 63 = 126, where the stray bytes began, and covers all
        // four of them.
        EXPECT_EQ(file_bytes("TAB.DAT"), catalogue_of({0, 1}) + record_bytes("Third", 2)) << extra;
    }
}

TEST_F(FilesFixture, FortyRecordsRefuseTheFortyFirst) {
    std::string full;
    // Numbers run from 39 down to 0, so every number is in use as well as every place.
    for (int n = 39; n >= 0; --n) full += record_bytes("x", n);
    file_put("TAB.DAT", full);
    store::catalogue_record record;
    set_title(record.title, "One too many");
    record.number = 17;
    EXPECT_EQ(store::catalogue_add("TAB.DAT", &record), -3);
    // A refused add leaves the caller's number as it was, and the file keeps its 40 * 63 = 2520
    // bytes.
    EXPECT_EQ(record.number, 17);
    EXPECT_EQ(file_bytes("TAB.DAT").size(), 2520u);
    EXPECT_EQ(file_bytes("TAB.DAT"), full);
    EXPECT_TRUE(shown("There are too many data sets for")) << all_shots();
    EXPECT_TRUE(shown(" this option. Please delete one"));
    EXPECT_TRUE(shown("   before creating a new one."));
}

TEST_F(FilesFixture, NewNumbersAreTheLowestFree) {
    file_put("TAB.DAT", catalogue_of({0, 2, 5}));
    // With 0, 2 and 5 taken the gaps fill in the order 1, 3, 4, and then 6 follows the highest.
    // Each record still goes to the end of the file, so file order is order of creation, not of
    // number.
    EXPECT_EQ(add("a"), 1);
    EXPECT_EQ(add("b"), 3);
    EXPECT_EQ(add("c"), 4);
    EXPECT_EQ(add("d"), 6);
    std::string expected = catalogue_of({0, 2, 5}) + record_bytes("a", 1) + record_bytes("b", 3) +
                           record_bytes("c", 4) + record_bytes("d", 6);
    EXPECT_EQ(file_bytes("TAB.DAT"), expected);

    // 0, 1, 2 saved and 1 deleted: 1 again, after the record of 2.
    file_put("TAB.DAT", catalogue_of({0, 1, 2}));
    // Only the number is filled in: remove finds its record by that alone.
    store::catalogue_record one;
    one.number = 1;
    ASSERT_EQ(store::catalogue_remove("TAB.DAT", &one), 0);
    EXPECT_EQ(add("again"), 1);
    EXPECT_EQ(file_bytes("TAB.DAT"), catalogue_of({0, 2}) + record_bytes("again", 1));
}

TEST_F(FilesFixture, RemovingKeepsTheOrderOfTheOthers) {
    file_put("TAB.DAT", catalogue_of({3, 0, 7, 1}));
    store::catalogue_record record;
    record.number = 7;
    EXPECT_EQ(store::catalogue_remove("TAB.DAT", &record), 0);
    EXPECT_EQ(file_bytes("TAB.DAT"), catalogue_of({3, 0, 1}));
    record.number = 3;
    // This takes the first record of the file, where the removal before took one from the middle;
    // the rest close up in both cases.
    EXPECT_EQ(store::catalogue_remove("TAB.DAT", &record), 0);
    EXPECT_EQ(file_bytes("TAB.DAT"), catalogue_of({0, 1}));
    record.number = 9;  // not there: nothing changes
    EXPECT_EQ(store::catalogue_remove("TAB.DAT", &record), 0);
    EXPECT_EQ(file_bytes("TAB.DAT"), catalogue_of({0, 1}));

    file_put("TAB.DAT", catalogue_of({4}));
    record.number = 4;
    EXPECT_EQ(store::catalogue_remove("TAB.DAT", &record), 0);
    // Removing the last record leaves a catalogue of no bytes rather than deleting the file.
    EXPECT_TRUE(file_exists("TAB.DAT"));
    EXPECT_EQ(file_bytes("TAB.DAT").size(), 0u);
    EXPECT_TRUE(shots.empty()) << all_shots();
    // The directory holds the catalogue alone, so no temporary file is left from the rewriting.
    EXPECT_EQ(directory_names(), "TAB.DAT ");
}

TEST_F(FilesFixture, UpdateRewritesOnlyItsRecordInPlace) {
    // The three bytes at the end are less than a record; update must carry them through unchanged.
    file_put("TAB.DAT", catalogue_of({2, 0, 1}) + "xyz");
    store::catalogue_record record;
    std::memset(record.title, 'T', sizeof record.title);  // 60 characters and a non-NUL byte 60
    record.number = 0;
    EXPECT_EQ(store::catalogue_update("TAB.DAT", &record), 0);
    EXPECT_EQ(record.title[60], '\0');
    // Number 0 is the second record, so only bytes 63 to 125 may differ from the file put above.
    EXPECT_EQ(file_bytes("TAB.DAT"),
              catalogue_of({2}) + record_bytes(std::string(60, 'T').c_str(), 0) + catalogue_of({1}) + "xyz");
    record.number = 5;
    // An absent number is an error for update, whereas remove returns 0 for it; neither shows a
    // message.
    EXPECT_EQ(store::catalogue_update("TAB.DAT", &record), -3);
    EXPECT_TRUE(shots.empty()) << all_shots();
}

TEST_F(FilesFixture, WithdrawTakesBackARecordWithoutAMessage) {
    file_put("TAB.DAT", catalogue_of({0, 1}));
    store::catalogue_record record;
    record.number = 1;
    EXPECT_EQ(store::catalogue_withdraw("TAB.DAT", &record), 0);
    EXPECT_EQ(file_bytes("TAB.DAT"), catalogue_of({0}));
    // The record is already gone: withdraw reports -3 where remove would return 0.
    EXPECT_EQ(store::catalogue_withdraw("TAB.DAT", &record), -3);
    // A catalogue that does not exist gives the same silent -3, where remove gives -1 and the
    // empty-list message.
    EXPECT_EQ(store::catalogue_withdraw("PRO.DAT", &record), -3);
    EXPECT_TRUE(shots.empty()) << all_shots();
}

// Numbers out of range and repeated numbers: hidden from the list, kept in the file, counted.
TEST_F(FilesFixture, DamagedRecordsAreHiddenButKept) {
    // 40 and -1 lie just outside the valid numbers 0 to 39. The repeat has a valid number that an
    // earlier record already holds.
    const std::string bad_high = record_bytes("Forty", 40), bad_low = record_bytes("Minus", -1),
                      repeat = record_bytes("Second two", 2);
    const std::string file = catalogue_of({2}) + bad_high + repeat + catalogue_of({0}) + bad_low;
    file_put("TAB.DAT", file);

    platform::memory_keys({key_down, key_down, key_enter});
    store::catalogue_record chosen;
    // Five records are in the file but two are listed, so the second Down does nothing. Position 2
    // is the fourth record of the file, the one numbered 0: positions count listed entries, not
    // records.
    EXPECT_EQ(ui::catalogue_select("TAB.DAT", &chosen), 2);
    EXPECT_EQ(chosen.number, 0);
    EXPECT_EQ(platform::screen_bytes(3, 1, 16), "  1 - Data set 2");
    EXPECT_EQ(platform::screen_bytes(4, 1, 16), "  2 - Data set 0");
    EXPECT_EQ(platform::screen_bytes(5, 1, 6), "      ");

    EXPECT_EQ(add("New"), 1);  // 2 is taken once, 40 and -1 take no number
    EXPECT_EQ(file_bytes("TAB.DAT"), file + record_bytes("New", 1));

    store::catalogue_record two;
    two.number = 2;
    set_title(two.title, "Renamed");
    EXPECT_EQ(store::catalogue_update("TAB.DAT", &two), 0);  // the listed one, the first
    EXPECT_EQ(store::catalogue_remove("TAB.DAT", &two), 0);
    // Only the first record numbered 2 is gone. The repeat and both bad records keep their bytes
    // and their order.
    EXPECT_EQ(file_bytes("TAB.DAT"), bad_high + repeat + catalogue_of({0}) + bad_low + record_bytes("New", 1));

    // The damaged records count towards the 40.
    std::string full = file;
    // The five records of file and these 35, numbered 3 to 37, make 40. Number 1 is free, yet the
    // add is refused because the count of records decides.
    for (int n = 3; n < 38; ++n) full += record_bytes("x", n);
    file_put("TAB.DAT", full);
    EXPECT_EQ(add("Refused"), -3);
    EXPECT_EQ(file_bytes("TAB.DAT"), full);

    // Nothing but damaged records is an empty list.
    file_put("TAB.DAT", bad_high + bad_low);
    shots.clear();
    EXPECT_EQ(ui::catalogue_select("TAB.DAT", &chosen), -1);
    EXPECT_TRUE(shown("  This list is empty."));
}

TEST_F(FilesFixture, RecordsAfterTheFortiethAreNotReadButKept) {
    std::string file;
    for (int n = 0; n < 40; ++n) file += record_bytes("x", n);
    // The forty-first record repeats number 39, so a remove that looked past the fortieth could
    // take out the wrong one or both.
    const std::string tail = record_bytes("Forty-first", 39) + "tail";
    file_put("TAB.DAT", file + tail);
    store::catalogue_record record;
    record.number = 39;
    EXPECT_EQ(store::catalogue_remove("TAB.DAT", &record), 0);
    // The record removed is the fortieth, at byte 39 * 63 = 2457; what followed it moves up
    // unchanged.
    EXPECT_EQ(file_bytes("TAB.DAT"), file.substr(0, 39 * 63) + tail);
}

// The list screen: 25 records, positions 1 to 19 on rows 3 to 21, scrolling one line at a time.
class CatalogueList : public FilesFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, as the file and the screen written below belong to
        // the surroundings it prepares.
        FilesFixture::SetUp();
        std::string file;
        for (int n = 0; n < 25; ++n) {
            char title[40];
            std::snprintf(title, sizeof title, "Title %02d", n + 1);
            // Since 7 and 40 share no factor, the 25 numbers are all different, and they do not
            // follow the positions: position 6 has number 5 * 7 = 35. A mix-up of position and
            // number therefore shows.
            file += record_bytes(title, (n * 7) % 40);
        }
        file_put("TAB.DAT", file);
        // Every cell is filled with # so that the tests can tell cells the list blanked from cells
        // it never touched.
        for (int row = 0; row < 25; ++row) {
            ui::cursor_to(row, 0);
            ui::put_string("################################################################################");
        }
    }
    // The line at row: "%3d - " and the title, the whole line in one attribute.
    void expect_line(int row, int position, std::uint8_t attr) {
        char text[40];
        std::snprintf(text, sizeof text, "%3d - Title %02d", position, position);
        // Fourteen characters: six for the position and dash, eight for the title. Titles were
        // numbered by position, so one argument gives both parts.
        EXPECT_EQ(platform::screen_bytes(row, 1, 14), text) << platform::screen_dump();
        // The attribute must hold for columns 1 to 66, well past the text. ASSERT leaves at the
        // first wrong cell instead of reporting each one.
        for (int col = 1; col < 67; ++col) ASSERT_EQ(platform::attr_at(row, col), attr) << row << "," << col;
    }
};

TEST_F(CatalogueList, ShowsNineteenEntriesAndTheFrame) {
    store::catalogue_record record;
    // No keys are queued, and the call ends as Esc does, with -1; the screen stays as drawn for
    // the checks below.
    EXPECT_EQ(ui::catalogue_select("TAB.DAT", &record), -1);  // Esc
    EXPECT_EQ(platform::screen_bytes(0, 0, 32), "<Esc>=Previous menu  <F1>=Help  ");
    EXPECT_EQ(platform::screen_bytes(0, 32, 48), std::string(48, ' '));
    EXPECT_EQ(platform::screen_bytes(24, 0, 24), "Select title from list  ");
    EXPECT_EQ(platform::screen_bytes(1, 0, 80), std::string(80, '#'));  // title line left alone
    EXPECT_EQ(platform::screen_bytes(23, 0, 80), std::string(80, '#'));
    EXPECT_EQ(platform::screen_bytes(2, 0, 80), std::string(80, ' '));
    // Attribute 0x70 marks the chosen line and 0x07 the others. Position k stands on row k + 2
    // until the list scrolls.
    expect_line(3, 1, 0x70);
    for (int k = 2; k <= 19; ++k) expect_line(2 + k, k, 0x07);
    EXPECT_EQ(platform::screen_bytes(22, 0, 80), std::string(80, ' '));
}

TEST_F(CatalogueList, DownScrollsAtTheNineteenthPressAndUpScrollsBack) {
    // Eighteen presses lead from position 1 to 19, the last row of the window, with no scrolling
    // yet.
    for (int k = 0; k < 18; ++k) platform::memory_keys({key_down});
    platform::memory_keys({platform::key_esc});
    store::catalogue_record record;
    ui::catalogue_select("TAB.DAT", &record);
    expect_line(21, 19, 0x70);
    expect_line(3, 1, 0x07);
    expect_line(20, 18, 0x07);

    // The call starts again at position 1. The nineteenth press reaches 20, so the window moves by
    // one: row 3 now shows position 2 and row 21 shows 20.
    for (int k = 0; k < 19; ++k) platform::memory_keys({key_down});
    platform::memory_keys({platform::key_esc});
    ui::catalogue_select("TAB.DAT", &record);
    expect_line(21, 20, 0x70);
    expect_line(20, 19, 0x07);
    expect_line(3, 2, 0x07);

    // To the last entry; one more Down does nothing; then Up 19 times scrolls down once at row 3.
    for (int k = 0; k < 30; ++k) platform::memory_keys({key_down});
    // The 30 presses of Down stop at 25, with 7 to 25 in the window. Eighteen presses of Up reach
    // 7 on row 3, and the nineteenth scrolls to show 6 to 24.
    for (int k = 0; k < 19; ++k) platform::memory_keys({key_up});
    platform::memory_keys({key_enter});
    int position = ui::catalogue_select("TAB.DAT", &record);
    EXPECT_EQ(position, 25 - 19);
    // Position 6 was written with n = 5, so its number is 35.
    EXPECT_EQ(record.number, ((25 - 19 - 1) * 7) % 40);
    expect_line(3, 6, 0x70);
    expect_line(4, 7, 0x07);
    expect_line(21, 24, 0x07);
}

TEST_F(CatalogueList, UpAtTheFirstEntryAndOtherKeysDoNothing) {
    // Up has nothing above it, and the letter, Left and PgDn are ignored, so Enter still chooses
    // position 1.
    platform::memory_keys({key_up, 'x', platform::key_left, platform::key_pgdn, key_enter});
    store::catalogue_record record;
    EXPECT_EQ(ui::catalogue_select("TAB.DAT", &record), 1);
    EXPECT_EQ(record.number, 0);
    expect_line(3, 1, 0x70);
    expect_line(4, 2, 0x07);
}

TEST_F(CatalogueList, F1ShowsTheHelpAndTheListStays) {
    file_put("sel.hlp", "\r\n\r\nHow to choose a title\r\n");
    // The space is taken by the help screen and closes it; Enter then goes to the list, which must
    // still be on position 2.
    platform::memory_keys({key_down, platform::key_f1, ' ', key_enter});
    store::catalogue_record record;
    EXPECT_EQ(ui::catalogue_select("TAB.DAT", &record), 2);
    EXPECT_TRUE(shown("How to choose a title")) << all_shots();
    expect_line(4, 2, 0x70);
}

}  // namespace
