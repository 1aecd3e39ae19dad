// The survival data set: SURn.DAT byte for byte and read back with its rows closed up, the files
// refused as damaged (another version among them), and the check of the entry screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "store/catalogue.h"
#include "store/missing_values.h"
#include "store/sur_data.h"
#include "tests/support/files_fixture.h"

namespace {

using namespace files_test;

// Builds small survival data sets in memory, writes them to disk or encodes them into a buffer,
// and compares the bytes and the values read back. The helpers start from a cleared set and fill
// single rows; two_rows is the common starting point, which the damage and check tests then alter
// in one respect per case. Names are fields of ten characters padded with blanks and a terminator
// in the eleventh, so set_name must get a text of at most ten characters. The damage cases edit
// encoded bytes at fixed offsets and therefore depend on the layout that the first test pins down.
void set_name(char* name, const char* text) {
    std::memset(name, ' ', 10);
    std::memcpy(name, text, std::strlen(text));
    name[10] = '\0';
}

// Clearing gives the unused rows and reporting times their missing values; without it a test that
// fills a few rows could not count on the others being empty.
std::unique_ptr<store::sur_data> cleared() {
    auto data = std::make_unique<store::sur_data>();
    store::sur_data_clear(*data);
    return data;
}

// The row index r counts from 0. An empty group text gives ten blanks, which the check takes as a
// missing group.
void set_row(store::sur_data& d, int r, double time, int event, const char* group) {
    d.time[r] = time;
    d.event[r] = static_cast<std::int8_t>(event);
    set_name(d.group[r], group);
}

// Names Weeks, Relapse and Arm, reporting times 12 and 24, and two rows (grid rows 4 and 10):
// 9 weeks, a relapse, Maintained; 13.5 weeks, censored, Control.
std::unique_ptr<store::sur_data> two_rows() {
    auto d = cleared();
    set_name(d->time_name, "Weeks");
    set_name(d->event_name, "Relapse");
    set_name(d->group_name, "Arm");
    // The other three of the five reporting times stay missing.
    d->times[0] = 12;
    d->times[1] = 24;
    set_row(*d, 3, 9, 1, "Maintained");  // closed up on disk
    set_row(*d, 9, 13.5, 0, "Control");
    return d;
}

TEST_F(FilesFixture, SurvivalFileHoldsTheRowsThatAreNotEmptyInOrder) {
    store::catalogue_record record;
    set_title(record.title, "Old title");
    // The first record of a new catalogue gets number 0, which is why the data go to SUR0.DAT.
    ASSERT_EQ(store::catalogue_add("SUR.DAT", &record), 0);
    auto d = two_rows();
    set_title(d->title, "Maintenance");
    ASSERT_EQ(store::sur_data_write(*d, record), 0);
    std::string bytes = file_bytes("SUR0.DAT");
    // 79 bytes of head and two rows of 20 make 119. The head is 4 bytes of magic and version,
    // three names of 11, five times of 8 and a count of 2; a row is a time of 8, an event of 1 and
    // a group of 11.
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(store::sur_file_base + 2 * store::sur_row_bytes));
    EXPECT_EQ(store::sur_file_base, 79);
    EXPECT_EQ(store::sur_row_bytes, 20);
    EXPECT_EQ(bytes.substr(0, 4), "SUR\x01");
    // The length is given explicitly because a string built from the literal alone would end
    // before the zero byte.
    EXPECT_EQ(bytes.substr(4, 11), std::string("Weeks     \0", 11));
    EXPECT_EQ(bytes.substr(26, 11), std::string("Arm       \0", 11));
    // Doubles are stored with the low byte first: 12 is 4028000000000000 in hex, so its bytes end
    // in 28 40.
    EXPECT_EQ(hex(bytes.substr(37, 16)), "00000000000028400000000000003840");  // 12 and 24
    EXPECT_EQ(hex(bytes.substr(53, 8)), "E48CA039593E39C6");                   // the missing value
    EXPECT_EQ(hex(bytes.substr(77, 2)), "0200");                               // two rows
    EXPECT_EQ(hex(bytes.substr(79, 9)), "000000000000224001");                 // 9, event 1
    EXPECT_EQ(bytes.substr(88, 11), std::string("Maintained\0", 11));
    // The second row starts at 79 + 20 = 99; its last byte here, 00, is the event.
    EXPECT_EQ(hex(bytes.substr(99, 9)), "0000000000002B4000");  // 13.5, censored
    // Writing the data also replaced "Old title" in the catalogue.
    EXPECT_EQ(file_bytes("SUR.DAT").substr(0, 11), "Maintenance");

    auto back = cleared();
    // A row far beyond the two in the file, to show that reading clears what the set held before.
    // The loop at the end of the test would find it.
    set_row(*back, 1500, 4, 1, "Stale");
    ASSERT_EQ(store::sur_data_read(*back, record), 0);
    EXPECT_STREQ(back->event_name, "Relapse   ");
    EXPECT_EQ(back->times[1], 24);
    EXPECT_TRUE(store::is_missing(back->times[2]));
    // Grid rows 3 and 9, counted from 0, come back as 0 and 1: the gaps are not kept on disk.
    EXPECT_EQ(back->time[0], 9);
    EXPECT_EQ(back->event[0], 1);
    EXPECT_STREQ(back->group[0], "Maintained");
    EXPECT_EQ(back->time[1], 13.5);
    EXPECT_EQ(back->event[1], 0);
    EXPECT_STREQ(back->group[1], "Control   ");
    for (int r = 2; r < store::sur_row_limit; ++r) ASSERT_TRUE(store::sur_row_empty(*back, r)) << r;
}

TEST_F(FilesFixture, TwoThousandRowsReadBackAndANewDataSetIsEmpty) {
    auto d = cleared();
    // The products can differ in the last bit from the decimal they stand for, so the limit of
    // four decimals must allow for rounding. Events alternate, and every fifth row is in group A.
    for (int r = 0; r < store::sur_row_limit; ++r) set_row(*d, r, r * 0.0001, r % 2, r % 5 == 0 ? "A" : "B");
    std::vector<unsigned char> bytes(store::sur_file_limit);
    // A full set fills the buffer exactly: 79 + 2000 x 20 = 40079 bytes.
    ASSERT_EQ(store::sur_data_encode(*d, bytes.data()), store::sur_file_limit);
    auto back = cleared();
    ASSERT_EQ(store::sur_data_decode(*back, bytes.data(), store::sur_file_limit), 0);
    // Compared exactly, since the same product was stored and its bits must survive the round
    // trip.
    EXPECT_EQ(back->time[1999], 1999 * 0.0001);
    EXPECT_EQ(back->event[1999], 1);
    EXPECT_EQ(std::memcmp(back->group, d->group, sizeof d->group), 0);

    auto empty = cleared();
    EXPECT_EQ(std::string(empty->title), std::string(60, ' '));
    // Not 0, which would mean a censored patient.
    EXPECT_EQ(empty->event[7], store::missing_code);
    // Without rows only the head is written.
    EXPECT_EQ(store::sur_data_encode(*empty, bytes.data()), store::sur_file_base);
    EXPECT_EQ(store::sur_check(*empty).outcome, store::check_outcome::incomplete);
}

// Takes the bytes by value, so the good file stays unchanged and calls can be nested to alter two
// bytes.
std::string with_byte(std::string bytes, std::size_t at, unsigned char v) {
    bytes[at] = static_cast<char>(v);
    return bytes;
}

// Writes the low byte first by shifting, which matches the file's layout whatever the byte order
// of the machine.
std::string with_f64(std::string bytes, std::size_t at, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    for (int k = 0; k < 8; ++k) bytes[at + k] = static_cast<char>((bits >> (8 * k)) & 0xFF);
    return bytes;
}

TEST_F(FilesFixture, SurvivalFilesOfAnotherVersionOrDamagedAreRefused) {
    auto d = two_rows();
    std::vector<unsigned char> buffer(store::sur_file_limit);
    int size = store::sur_data_encode(*d, buffer.data());
    const std::string good(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(size));
    // Offsets into the good file: 37 and 45 are the first two reporting times, 77 the low byte of
    // the count, and 79, 87 and 88 the time, event and group of the first row. The count 2001 is
    // 07D1 in hex, so D1 goes first; FF FF reads as -1 in a signed 16-bit number. 1e10 takes
    // eleven digits, one more than a time may have.
    struct damaged {
        const char* what;
        std::string bytes;
    } const cases[] = {
        {"empty", ""},
        {"another kind's magic", with_byte(good, 0, 'T')},
        {"version 2", with_byte(good, 3, 2)},
        {"version 0", with_byte(good, 3, 0)},
        {"shorter than its head", good.substr(0, 78)},
        {"the last row cut short", good.substr(0, good.size() - 1)},
        {"a byte more", good + "x"},
        {"count 2001", with_byte(with_byte(good, 77, 0xD1), 78, 0x07)},
        {"count -1", with_byte(with_byte(good, 77, 0xFF), 78, 0xFF)},
        {"a negative time", with_f64(good, 79, -1)},
        {"a time that is not a number", with_f64(good, 79, NAN)},
        {"a time too wide for its field", with_f64(good, 79, 1e10)},
        {"a time of eleven characters", with_f64(good, 79, 1234567.125)},
        {"a time of five decimals", with_f64(good, 79, 0.00001)},
        {"a missing time", with_f64(good, 79, store::missing_real())},
        {"event 2", with_byte(good, 87, 2)},
        {"a missing event", with_byte(good, 87, 0xFF)},
        {"a blank group", good.substr(0, 88) + std::string("          \0", 11) + good.substr(99)},
        {"a negative reporting time", with_f64(good, 45, -0.5)},
        {"an infinite reporting time", with_f64(good, 37, INFINITY)},
    };
    store::catalogue_record record;
    record.number = 1;
    for (const damaged& c : cases) {
        file_put("SUR1.DAT", c.bytes);
        // Dropped so that the message found below comes from this case and not an earlier one.
        shots.clear();
        // Starts with rows in it, so that finding row 3 empty afterwards proves the refused read
        // cleared them.
        auto kept = two_rows();
        set_title(kept->title, "Kept title");
        EXPECT_EQ(store::sur_data_read(*kept, record), -1) << c.what;
        EXPECT_TRUE(shown("These data are damaged on disk!")) << c.what << "\n" << all_shots();
        EXPECT_TRUE(store::sur_row_empty(*kept, 3)) << c.what;            // cleared,
        EXPECT_EQ(std::string(kept->title, 10), "Kept title") << c.what;  // the title kept
        // A refused file is left on disk byte for byte.
        EXPECT_EQ(file_bytes("SUR1.DAT"), c.bytes) << c.what;
    }
    // The unaltered bytes under the same name are read without a message, so the refusals above
    // come from the damage alone.
    file_put("SUR1.DAT", good);
    shots.clear();
    auto read = cleared();
    EXPECT_EQ(store::sur_data_read(*read, record), 0);
    EXPECT_TRUE(shots.empty()) << all_shots();
}

TEST(SurvivalCheck, RowsTimesAndGroupsAsTheEntryScreenChecksThem) {
    // The lambdas capture nothing, so they convert to plain function pointers. The field at is the
    // row index counted from 0, -1 where nothing is wrong, and -3 for the reporting time times[2].
    struct check_case {
        const char* what;
        void (*prepare)(store::sur_data&);
        store::check_outcome outcome;
        int at;
    } const cases[] = {
        {"two rows with gaps between them", [](store::sur_data& d) { set_row(d, 4, 0, 0, "A"); },
         store::check_outcome::complete, -1},
        {"a row without its event",
         [](store::sur_data& d) {
             // The row is filled whole first and then loses one field, so only that field can be
             // the reason.
             set_row(d, 12, 5, 1, "A");
             d.event[12] = store::missing_code;
         },
         store::check_outcome::row_incomplete, 12},
        {"a row without its time",
         [](store::sur_data& d) {
             set_row(d, 7, 5, 1, "A");
             d.time[7] = store::missing_real();
         },
         store::check_outcome::row_incomplete, 7},
        {"a row without its group", [](store::sur_data& d) { set_row(d, 5, 5, 1, ""); },
         store::check_outcome::row_incomplete, 5},
        {"a group name alone", [](store::sur_data& d) { set_name(d.group[8], "Lone"); },
         store::check_outcome::row_incomplete, 8},
        {"a negative time", [](store::sur_data& d) { set_row(d, 6, -2, 1, "A"); }, store::check_outcome::negative_time,
         6},
        {"a negative reporting time", [](store::sur_data& d) { d.times[2] = -1; }, store::check_outcome::negative_time,
         -3},
        {"five groups with the two of the rows above",
         [](store::sur_data& d) {
             // With Maintained and Control these make five groups, the most allowed; the repeated
             // names add none.
             const char* names[] = {"B", "C", "D", "B", "C", "D"};
             for (int k = 0; k < 6; ++k) set_row(d, 20 + k, k, 1, names[k]);
         },
         store::check_outcome::complete, -1},
        {"a sixth group",
         [](store::sur_data& d) {
             // E is the sixth group and stands at k = 4, so row 20 + 4 = 24 is reported, not the
             // later row of C.
             const char* names[] = {"B", "C", "D", "B", "E", "C"};
             for (int k = 0; k < 6; ++k) set_row(d, 20 + k, k, 1, names[k]);
         },
         store::check_outcome::too_many_groups, 24},
    };
    for (const check_case& c : cases) {
        auto d = two_rows();
        c.prepare(*d);
        store::data_check check = store::sur_check(*d);
        EXPECT_EQ(check.outcome, c.outcome) << c.what;
        EXPECT_EQ(check.study, c.at) << c.what;
    }
    auto d = two_rows();
    // Row 0 now comes before Maintained in row 3, which turns the order round; Control in row 9 is
    // not counted again.
    set_row(*d, 0, 1, 1, "Control");
    store::sur_groups groups = store::sur_groups_of(*d);
    ASSERT_EQ(groups.count, 2);
    EXPECT_STREQ(groups.names[0], "Control   ");  // the first row's group first
    EXPECT_STREQ(groups.names[1], "Maintained");
    // Group indexes count from 0, so the second group is 1.
    EXPECT_EQ(store::sur_group_index(groups, d->group[3]), 1);
}

}  // namespace
