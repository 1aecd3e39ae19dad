// The four biostatistics data files byte for byte from known values, read back, and the
// missing and damaged files.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "store/catalogue.h"
#include "store/data_file_names.h"
#include "store/mean_data.h"
#include "store/missing_values.h"
#include "store/proportion_data.h"
#include "store/regression_data.h"
#include "store/table_data.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/files_fixture.h"

namespace {

using namespace files_test;

// The files these tests write, field by field as their layouts have them.
const std::string table_file = [] {
    using namespace byte_fixture;
    const std::string m = missing_i32();
    // Two 4-byte sizes fill bytes 0 to 7, twelve name fields of 11 bytes (ten characters and a
    // NUL) run to byte 139, and 25 four-byte counts end the file at 8 + 132 + 100 = 240. The
    // damaged files below are made from these offsets: rows at 0, columns at 4, names from 8.
    return i32(2) + i32(3) + name("Smoking") + name("Cancer") + names({"Yes", "No"}, 5) +
           names({"Lung", "Throat", "None"}, 5)
           // the 5 x 5 counts column by column: three columns of two rows, and the count 7 entered in
           // row 4 of column 5 outside the table's 2 x 3
           + i32(10) + i32(20) + times(3, m) + i32(30) + i32(40) + times(3, m) + i32(5) + i32(6) + times(3, m) +
           times(5, m) + times(3, m) + i32(7) + m;
}();
const std::string proportion_file = [] {
    using namespace byte_fixture;
    // The header takes 4 + 8 + 22 + 55 = 89 bytes and the ten counts 40, so the file has 129 bytes
    // and a cut at 128 loses just the last one.
    return i32(3) + f64(0.0) + name("Relapse") + name("Treatment") +
           names({"A", "B", "C"}, 5)
           // with and without the event, group by group; groups 4 and 5 empty
           + i32(12) + i32(30) + i32(8) + i32(34) + i32(15) + i32(27) + times(4, missing_i32());
}();
const std::string mean_file = [] {
    using namespace byte_fixture;
    // The group count at 0, the hypothetical mean at 4, the group names at 12 and 23 and the
    // paired answer at 34 make 45 bytes. The first count stands at 45 and its three values end at
    // 71, where the second count starts; four more values end the file at 105. Another number of
    // values in group 1 would move the second count, so offset 71 holds for this fixture alone.
    return i32(2) + f64(0.0) + name("Before") + name("After") +
           name("N")
           // each group: its count, then its present values in row order
           + i16(3) + f64(1.5) + f64(2.25) + f64(-3.0) + i16(4) + f64(10) + f64(11) + f64(12.5) + f64(13);
}();
// Two names of 11 bytes put the count at byte 22 and the first pair at 24; two pairs of 16 bytes
// then end the file at 56.
const std::string regression_file = [] {
    using namespace byte_fixture;
    // the count of pairs, then each pair x, y
    return name("Dose") + name("Response") + i16(2) + f64(1.0) + f64(2.5) + f64(4.0) + f64(-0.125);
}();

// Pads the text with blanks to ten characters and ends it with a NUL, so "Yes" becomes three
// letters, seven blanks and the NUL. The field must have 11 bytes and the text at most ten
// characters.
void set_name(char* name, const char* text) {
    std::memset(name, ' ', 10);
    std::memcpy(name, text, std::strlen(text));
    name[10] = '\0';
}

// The catalogue of the analysis with one data set, number 0, whose title the write replaces.
store::catalogue_record catalogued(const char* catalogue) {
    store::catalogue_record record;
    set_title(record.title, "Old title");
    // EXPECT is used because the ASSERT macros return without a value, which a function returning
    // a record cannot do. The number 0 decides which file the tests then look for, such as
    // TAB0.DAT, so the catalogue must have no entry before this call.
    EXPECT_EQ(store::catalogue_add(catalogue, &record), 0);
    EXPECT_EQ(record.number, 0);
    return record;
}

std::string catalogue_title(const char* catalogue) { return file_bytes(catalogue).substr(0, 61); }

// Starts from a cleared set, so names and cells not given here stay blank or missing. One count
// lies outside the 2 x 3 size to show that the write keeps such cells.
store::table_data two_by_three() {
    store::table_data data;
    store::table_data_clear(data);
    set_title(data.title, "Smoking and cancer");
    data.rows = 2;
    data.columns = 3;
    set_name(data.row_variable, "Smoking");
    set_name(data.column_variable, "Cancer");
    set_name(data.row_names[0], "Yes");
    set_name(data.row_names[1], "No");
    set_name(data.column_names[0], "Lung");
    set_name(data.column_names[1], "Throat");
    set_name(data.column_names[2], "None");
    const int cells[][3] = {{0, 0, 10}, {1, 0, 20}, {0, 1, 30}, {1, 1, 40}, {0, 2, 5}, {1, 2, 6}, {3, 4, 7}};
    // Each entry is row, column and count, with rows and columns from 0. In memory a column has
    // room for ten rows, so {3, 4, 7} goes to index 10 * 4 + 3 = 43; the file gives a column five
    // rows and has the same cell at 5 * 4 + 3 = 23.
    for (const auto& c : cells) data.counts[10 * c[1] + c[0]] = c[2];
    return data;
}

TEST_F(FilesFixture, TableFileIs240BytesWhateverTheSizeAndReadsBack) {
    store::catalogue_record record = catalogued("TAB.DAT");
    store::table_data data = two_by_three();
    ASSERT_EQ(store::table_data_write(data, record), 0);
    EXPECT_EQ(hex(file_bytes("TAB0.DAT")), hex(table_file));
    // The write also puts the new title in the catalogue and in the caller's record, which both
    // held "Old title" before.
    EXPECT_EQ(catalogue_title("TAB.DAT"), std::string(data.title, 61));
    EXPECT_EQ(std::string(record.title), std::string(data.title));

    store::table_data back;
    store::table_data_clear(back);
    // The data file has no title, so one set beforehand must survive the read.
    set_title(back.title, "Title from the catalogue");
    ASSERT_EQ(store::table_data_read(back, record), 0);
    EXPECT_EQ(std::string(back.title).substr(0, 24), "Title from the catalogue");
    EXPECT_EQ(back.rows, 2);
    EXPECT_EQ(back.columns, 3);
    EXPECT_EQ(0, std::memcmp(back.row_names, data.row_names, sizeof data.row_names));
    EXPECT_EQ(0, std::memcmp(back.column_names, data.column_names, sizeof data.column_names));
    EXPECT_STREQ(back.row_variable, "Smoking   ");
    // The whole array is compared, with the rows past the fifth that the file does not hold. These
    // match because both sets were cleared first and have the missing value there.
    EXPECT_EQ(0, std::memcmp(back.counts, data.counts, sizeof data.counts));
    EXPECT_TRUE(shots.empty()) << all_shots();
}

TEST_F(FilesFixture, ProportionFileKeepsTheHypotheticalProportionWithThreeGroups) {
    store::catalogue_record record = catalogued("PRO.DAT");
    store::proportion_data data;
    store::proportion_data_clear(data);
    set_title(data.title, "Relapse by treatment");
    data.groups = 3;
    set_name(data.event_name, "Relapse");
    set_name(data.group_variable, "Treatment");
    set_name(data.group_names[0], "A");
    set_name(data.group_names[1], "B");
    set_name(data.group_names[2], "C");
    const int cells[][2] = {{12, 30}, {8, 34}, {15, 27}};
    for (int g = 0; g < 3; ++g) {
        // A group takes a stride of ten, with the event at 10 * g and without it at 10 * g + 1, so
        // group 3 has 15 at index 20 and 27 at 21.
        data.counts[10 * g] = cells[g][0];
        data.counts[10 * g + 1] = cells[g][1];
    }
    ASSERT_EQ(store::proportion_data_write(data, record), 0);
    EXPECT_EQ(hex(file_bytes("PRO0.DAT")), hex(proportion_file));

    store::proportion_data back;
    store::proportion_data_clear(back);
    // Differs from the 0.0 in the file, so the check below shows that the read brought the value
    // in.
    back.hypothetical_proportion = 0.5;
    ASSERT_EQ(store::proportion_data_read(back, record), 0);
    EXPECT_EQ(back.groups, 3);
    EXPECT_EQ(back.hypothetical_proportion, 0.0);
    EXPECT_STREQ(back.group_variable, "Treatment ");
    EXPECT_EQ(0, std::memcmp(back.group_names, data.group_names, sizeof data.group_names));
    EXPECT_EQ(0, std::memcmp(back.counts, data.counts, sizeof data.counts));
}

TEST_F(FilesFixture, MeanFileStoresOnlyThePresentValuesCounted) {
    store::catalogue_record record = catalogued("MEA.DAT");
    store::mean_data data;
    store::mean_data_clear(data);
    EXPECT_STREQ(data.paired_answer, "No        ");
    data.groups = 2;
    set_name(data.group_names[0], "Before");
    set_name(data.group_names[1], "After");
    set_name(data.paired_answer, "N");
    data.values[0] = 1.5;  // group 1, grid rows 1, 2 and 5
    data.values[1] = 2.25;
    data.values[4] = -3.0;
    const double group2[] = {10, 11, 12.5, 13};
    for (int r = 0; r < 4; ++r) data.values[200 + r] = group2[r];
    data.count1 = 3;
    data.count2 = 4;
    ASSERT_EQ(store::mean_data_write(data, record), 0);
    // The 45-byte header and two 2-byte counts make 49; the seven values present add 8 bytes each,
    // and empty rows take no space.
    EXPECT_EQ(file_bytes("MEA0.DAT").size(), 49u + 8 * 7);
    EXPECT_EQ(hex(file_bytes("MEA0.DAT")), hex(mean_file));

    store::mean_data back;
    store::mean_data_clear(back);
    ASSERT_EQ(store::mean_data_read(back, record), 0);
    EXPECT_EQ(back.groups, 2);
    EXPECT_EQ(back.count1, 3);
    EXPECT_EQ(back.count2, 4);
    EXPECT_EQ(back.paired, 0);
    const double rows1[] = {1.5, 2.25, -3.0};
    // The gap is not recorded: -3.0 was in row 5 (index 4) and comes back in row 3 (index 2), with
    // missing values in the rows after it.
    for (int r = 0; r < 3; ++r) EXPECT_EQ(back.values[r], rows1[r]) << r;
    for (int r = 3; r < 200; ++r) ASSERT_TRUE(store::is_missing(back.values[r])) << r;
    for (int r = 0; r < 4; ++r) EXPECT_EQ(back.values[200 + r], group2[r]) << r;
    for (int r = 4; r < 200; ++r) ASSERT_TRUE(store::is_missing(back.values[200 + r])) << r;
}

TEST_F(FilesFixture, MeanWithOneGroupWritesNoSecondGroup) {
    store::catalogue_record record = catalogued("MEA.DAT");
    store::mean_data data;
    store::mean_data_clear(data);
    data.groups = 1;
    data.hypothetical_mean = store::missing_real();  // an emptied field: the missing value's bits
    data.values[0] = 4.0;
    data.values[200] = 9.0;  // left over from when the data set had two groups
    data.count1 = 1;
    data.count2 = 0;
    ASSERT_EQ(store::mean_data_write(data, record), 0);
    std::string bytes = file_bytes("MEA0.DAT");
    // Header, count, one value and second count: 45 + 2 + 8 + 2 = 57. The 9.0 left in group 2 must
    // not reach the file, but the count of 0 for that group is still written.
    ASSERT_EQ(bytes.size(), 49u + 8);
    using namespace byte_fixture;
    // The missing mean is compared by its bytes, which shows that it is stored as it is and not
    // turned into 0.0.
    EXPECT_EQ(hex(bytes.substr(0, 12)), hex(i32(1) + missing_f64()));
    EXPECT_EQ(hex(bytes.substr(45)), hex(i16(1) + f64(4.0) + i16(0)));

    store::mean_data back;
    store::mean_data_clear(back);
    ASSERT_EQ(store::mean_data_read(back, record), 0);
    EXPECT_TRUE(store::is_missing(back.hypothetical_mean));
    EXPECT_EQ(back.count2, 0);
    EXPECT_TRUE(store::is_missing(back.values[200]));
}

// A first letter Y or y sets paired to 1 and N or n sets it to 0; with "?" or a blank in front it
// keeps the value from before the read. The "?" cases start from both 1 and 0 to show this, and "
// Y" shows that a leading blank is not skipped.
TEST_F(FilesFixture, PairedAnswerDecidesPairedOnItsFirstCharacter) {
    struct paired_case {
        const char* answer;
        int paired_before;
        int paired_after;
    };
    const paired_case cases[] = {{"Y", 0, 1},  {"y", 0, 1}, {"yes", 0, 1}, {"N", 1, 0},
                                 {"no", 1, 0}, {"?", 1, 1}, {"?", 0, 0},   {" Y", 0, 0}};
    std::string fixture = mean_file;
    for (const paired_case& c : cases) {
        std::string bytes = fixture;
        char answer[11];
        set_name(answer, c.answer);
        // Bytes 34 to 44 are the answer with its NUL. Putting 11 bytes in place of 11 keeps the
        // counts after it at their offsets.
        bytes.replace(34, 11, answer, 11);
        file_put("MEA4.DAT", bytes);
        store::mean_data data;
        store::mean_data_clear(data);
        data.paired = c.paired_before;
        store::catalogue_record record;
        record.number = 4;
        ASSERT_EQ(store::mean_data_read(data, record), 0) << c.answer;
        EXPECT_EQ(data.paired, c.paired_after) << c.answer;
        EXPECT_STREQ(data.paired_answer, answer);
    }
}

TEST_F(FilesFixture, RegressionFileHoldsThePairsOfTheFilledRows) {
    store::catalogue_record record = catalogued("REG.DAT");
    store::regression_data data;
    store::regression_data_clear(data);
    set_name(data.x_name, "Dose");
    set_name(data.y_name, "Response");
    // Counted from 0, the x of grid row r is at index r and its y at 200 + r, so row 3 is the pair
    // at 2 and 202.
    data.points[2] = 1.0;  // grid rows 3 and 7
    data.points[202] = 2.5;
    data.points[6] = 4.0;
    data.points[206] = -0.125;
    data.count = 2;
    ASSERT_EQ(store::regression_data_write(data, record), 0);
    EXPECT_EQ(file_bytes("REG0.DAT").size(), 24u + 32);
    EXPECT_EQ(hex(file_bytes("REG0.DAT")), hex(regression_file));

    store::regression_data back;
    store::regression_data_clear(back);
    ASSERT_EQ(store::regression_data_read(back, record), 0);
    EXPECT_EQ(back.count, 2);
    // The filled rows close up on reading: rows 3 and 7 become rows 1 and 2, and each y stays with
    // its x.
    EXPECT_EQ(back.points[0], 1.0);
    EXPECT_EQ(back.points[200], 2.5);
    EXPECT_EQ(back.points[1], 4.0);
    EXPECT_EQ(back.points[201], -0.125);
    for (int r = 2; r < 200; ++r) {
        ASSERT_TRUE(store::is_missing(back.points[r])) << r;
        ASSERT_TRUE(store::is_missing(back.points[200 + r])) << r;
    }
    EXPECT_STREQ(back.y_name, "Response  ");
}

TEST_F(FilesFixture, NewDataSetsStartMissingAndBlank) {
    store::table_data t;
    store::table_data_clear(t);
    EXPECT_EQ(std::string(t.title), std::string(60, ' '));
    EXPECT_EQ(t.rows, store::missing_integer);
    EXPECT_STREQ(t.column_names[4], "          ");
    for (std::int32_t cell : t.counts) ASSERT_EQ(cell, store::missing_integer);
    store::regression_data r;
    store::regression_data_clear(r);
    EXPECT_EQ(r.count, 0);
    for (double v : r.points) ASSERT_TRUE(store::is_missing(v));
    unsigned char bytes[store::regression_file_limit];
    // With no pairs the encoder gives the two names and a count of 0, which is 22 + 2 = 24 bytes.
    EXPECT_EQ(store::regression_data_encode(r, bytes), 24);
}

// With no TAB7.DAT the read shows its message and leaves the caller's values alone. For a damaged
// file it clears the data set and keeps the title. The result is -1 in both cases, so the message
// and the state of the data set are what tells them apart here.
TEST_F(FilesFixture, MissingDataFileLeavesTheDataSetAsItWas) {
    store::table_data data = two_by_three();
    store::catalogue_record record;
    record.number = 7;
    EXPECT_EQ(store::table_data_read(data, record), -1);
    EXPECT_TRUE(shown("ERROR"));
    EXPECT_TRUE(shown("These data are no longer on disk!")) << all_shots();
    EXPECT_EQ(data.rows, 2);
    EXPECT_EQ(data.counts[0], 10);
}

// A damaged file: the kind, its name, the bytes in it.
struct damaged_case {
    const char* what;
    const char* file;
    std::string bytes;
};

// Overwrites four bytes of a copy, lowest byte first as in the files; the offset must leave room
// for them. The cast to unsigned gives the shifts a defined result for negative numbers: -5
// becomes FB FF FF FF.
std::string with_i32(std::string bytes, std::size_t at, std::int32_t v) {
    for (int k = 0; k < 4; ++k) bytes[at + k] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xFF);
    return bytes;
}
std::string with_i16(std::string bytes, std::size_t at, std::int16_t v) {
    bytes[at] = static_cast<char>(v & 0xFF);
    bytes[at + 1] = static_cast<char>((v >> 8) & 0xFF);
    return bytes;
}

// Reads the file of the case into a data set of its kind that holds values and a title; gives
// the result and whether the data set was cleared with the title kept.
int read_case(const damaged_case& c, bool& cleared) {
    store::catalogue_record record;
    record.number = 1;
    const char title[] = "Kept title";
    // The first letter of the file name picks the kind, and whatever is not T, P or M is read as
    // regression. The record number is fixed at 1, so a case must use a name such as TAB1.DAT.
    if (c.file[0] == 'T') {
        store::table_data d = two_by_three();
        set_title(d.title, title);
        int result = store::table_data_read(d, record);
        cleared = d.rows == store::missing_integer && d.counts[0] == store::missing_integer &&
                  d.row_names[0][0] == ' ' && std::strncmp(d.title, title, std::strlen(title)) == 0;
        return result;
    }
    if (c.file[0] == 'P') {
        store::proportion_data d;
        store::proportion_data_clear(d);
        set_title(d.title, title);
        // Values go in first, because a set that was still blank would pass as cleared even if the
        // read had done nothing.
        d.groups = 2;
        d.counts[0] = 5;
        int result = store::proportion_data_read(d, record);
        cleared = d.groups == store::missing_integer && d.counts[0] == store::missing_integer &&
                  std::strncmp(d.title, title, std::strlen(title)) == 0;
        return result;
    }
    if (c.file[0] == 'M') {
        store::mean_data d;
        store::mean_data_clear(d);
        set_title(d.title, title);
        d.groups = 1;
        d.values[0] = 3.0;
        d.count1 = 1;
        int result = store::mean_data_read(d, record);
        cleared = d.groups == store::missing_integer && store::is_missing(d.values[0]) && d.count1 == 0 &&
                  std::strncmp(d.title, title, std::strlen(title)) == 0;
        return result;
    }
    store::regression_data d;
    store::regression_data_clear(d);
    set_title(d.title, title);
    d.points[0] = 1.0;
    d.count = 1;
    int result = store::regression_data_read(d, record);
    cleared = store::is_missing(d.points[0]) && d.count == 0 && std::strncmp(d.title, title, std::strlen(title)) == 0;
    return result;
}

TEST_F(FilesFixture, DamagedDataFilesAreReportedAndTreatedAsMissing) {
    const std::string table = table_file, proportion = proportion_file, mean = mean_file, regression = regression_file;
    // The cases cover rows outside 2 to 5, columns of 0 or less, group numbers that the kind does
    // not have, counts below 0 or above 200, and files with fewer bytes than their counts
    // announce. A count1 of 12 would need values up to byte 47 + 96 = 143 of 105, and three pairs
    // would need 24 + 48 = 72 bytes of 56.
    const damaged_case cases[] = {
        {"table empty", "TAB1.DAT", ""},
        {"table one byte short", "TAB1.DAT", table.substr(0, 239)},
        {"table of 6 rows", "TAB1.DAT", with_i32(table, 0, 6)},
        {"table of 1 row", "TAB1.DAT", with_i32(table, 0, 1)},
        {"table of -5 columns", "TAB1.DAT", with_i32(table, 4, -5)},
        {"table of 0 columns", "TAB1.DAT", with_i32(table, 4, 0)},
        {"proportion short", "PRO1.DAT", proportion.substr(0, 128)},
        {"proportion of 0 groups", "PRO1.DAT", with_i32(proportion, 0, 0)},
        {"proportion of 6 groups", "PRO1.DAT", with_i32(proportion, 0, 6)},
        {"mean shorter than its header", "MEA1.DAT", mean.substr(0, 48)},
        {"mean of 3 groups", "MEA1.DAT", with_i32(mean, 0, 3)},
        {"mean count1 201", "MEA1.DAT", with_i16(mean, 45, 201)},
        {"mean count1 -1", "MEA1.DAT", with_i16(mean, 45, -1)},
        {"mean count1 beyond the file", "MEA1.DAT", with_i16(mean, 45, 12)},
        {"mean count2 201", "MEA1.DAT", with_i16(mean, 71, 201)},
        {"mean count2 -3", "MEA1.DAT", with_i16(mean, 71, -3)},
        {"mean last value cut short", "MEA1.DAT", mean.substr(0, mean.size() - 1)},
        {"mean without count2", "MEA1.DAT", mean.substr(0, 71)},
        {"regression shorter than its header", "REG1.DAT", regression.substr(0, 23)},
        {"regression count 201", "REG1.DAT", with_i16(regression, 22, 201)},
        {"regression count -1", "REG1.DAT", with_i16(regression, 22, -1)},
        {"regression count 3 with 2 pairs", "REG1.DAT", with_i16(regression, 22, 3)},
    };
    for (const damaged_case& c : cases) {
        file_put(c.file, c.bytes);
        shots.clear();
        bool cleared = false;
        EXPECT_EQ(read_case(c, cleared), -1) << c.what;
        EXPECT_TRUE(cleared) << c.what;
        EXPECT_TRUE(shown("These data are damaged on disk!")) << c.what << "\n" << all_shots();
        EXPECT_TRUE(shown("ERROR")) << c.what;
        EXPECT_FALSE(shown("These data are no longer on disk!")) << c.what;
        // A refused file stays on disk byte for byte; the read neither repairs nor deletes it.
        EXPECT_EQ(file_bytes(c.file), c.bytes) << c.what;
        std::filesystem::remove(c.file);
    }
}

TEST_F(FilesFixture, FilesAtTheLimitsAreNotDamaged) {
    // Missing sizes, the smallest and largest sizes, 200 values and a file longer than its layout.
    std::string mean200 = mean_file.substr(0, 45);
    mean200 += byte_fixture::i16(200) + std::string(8 * 200, '\0') + byte_fixture::i16(0);
    std::string regression200 = regression_file.substr(0, 22) + byte_fixture::i16(200) + std::string(16 * 200, '\0');
    // A size of -1000000 is the missing value, as in a new data set, and is no damage, whereas -5
    // is. A byte after the end of the table is ignored, while a byte too few is refused.
    const damaged_case cases[] = {
        {"table of missing size", "TAB1.DAT", with_i32(with_i32(table_file, 0, -1000000), 4, -1000000)},
        {"table 5 by 2", "TAB1.DAT", with_i32(with_i32(table_file, 0, 5), 4, 2)},
        {"table with a byte more", "TAB1.DAT", table_file + "x"},
        {"proportion of 1 group", "PRO1.DAT", with_i32(proportion_file, 0, 1)},
        {"proportion of missing groups", "PRO1.DAT", with_i32(proportion_file, 0, -1000000)},
        {"mean of 200 values", "MEA1.DAT", mean200},
        {"mean of missing groups", "MEA1.DAT", with_i32(mean_file, 0, -1000000)},
        {"regression of 200 pairs", "REG1.DAT", regression200},
        {"regression of none", "REG1.DAT", regression_file.substr(0, 22) + byte_fixture::i16(0)},
    };
    for (const damaged_case& c : cases) {
        file_put(c.file, c.bytes);
        shots.clear();
        bool cleared = false;
        EXPECT_EQ(read_case(c, cleared), 0) << c.what;
        EXPECT_TRUE(shots.empty()) << c.what << "\n" << all_shots();
    }
}

TEST_F(FilesFixture, NameFieldsWithoutTheirNulReadAsTenCharacters) {
    std::string bytes = table_file;
    // Offsets 8 to 139 are twelve fields of 11 bytes. The read has to put a NUL in the eleventh
    // place itself; if it kept the file's byte, the name would run on into the field after it.
    for (std::size_t k = 8; k < 140; ++k) bytes[k] = 'Z';  // every name field, its NUL too
    file_put("TAB1.DAT", bytes);
    store::table_data data;
    store::table_data_clear(data);
    store::catalogue_record record;
    record.number = 1;
    ASSERT_EQ(store::table_data_read(data, record), 0);
    EXPECT_STREQ(data.row_variable, "ZZZZZZZZZZ");
    EXPECT_STREQ(data.column_names[4], "ZZZZZZZZZZ");
}

}  // namespace

namespace {

// Both ends of the number range are tried: 0 and 39 give a name, -1 and 40 an empty string. A
// prefix of four letters gives an empty string too.
TEST(DataFileNames, BuiltFromPrefixAndNumber) {
    struct name_case {
        const char* prefix;
        int number;
        const char* data;
        const char* print;
    };
    const name_case cases[] = {{"TAB", 0, "TAB0.DAT", "TAB0.PRT"},
                               {"REG", 39, "REG39.DAT", "REG39.PRT"},
                               {"MEA", 12, "MEA12.DAT", "MEA12.PRT"},
                               {"PRO", 40, "", ""},
                               {"PRO", -1, "", ""},
                               {"LONG", 1, "", ""}};
    for (const name_case& c : cases) {
        char data[store::data_file_name_size], print[store::print_file_name_size];
        EXPECT_STREQ(store::data_file_name(data, c.prefix, c.number), c.data);
        EXPECT_STREQ(store::print_file_name(print, c.prefix, c.number), c.print);
    }
    char catalogue[store::catalogue_name_size];
    // The prefixes used start at index 1, not 0. A catalogue's name has no number, so TAB.DAT
    // stands beside TAB0.DAT.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(std::string(store::catalogue_file_name(catalogue, store::analysis_prefixes[k])),
                  std::string(store::analysis_prefixes[k]) + ".DAT");
    }
}

}  // namespace
