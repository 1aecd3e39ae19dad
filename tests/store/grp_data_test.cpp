// The data file of several groups: the layout field by field, the values present packed in row
// order, and the files that are refused as damaged (another version, a size or a number that the
// entry screen could not have written), the data set then left as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "store/byte_order.h"
#include "store/grp_data.h"
#include "store/missing_values.h"
#include "tests/support/files_fixture.h"

namespace {

using store::grp_value;

// The memcpy calls bring no NUL and keep the blanks that the clear put in, so the variable reads
// as DBP and seven blanks, and the second group's name stays blank. 99999999 and -9999999 are the
// outermost whole numbers a file may hold.
std::unique_ptr<store::grp_data> three_groups() {
    auto d = std::make_unique<store::grp_data>();
    store::grp_data_clear(*d);
    d->groups = 3;
    std::memcpy(d->variable, "DBP", 3);
    std::memcpy(d->group_names[0], "Placebo", 7);
    std::memcpy(d->group_names[2], "High \x81", 6);  // code page 437 u with diaeresis
    grp_value(*d, 0, 0) = 1.5;
    grp_value(*d, 0, 4) = -2.25;  // rows 2 to 4 empty
    grp_value(*d, 1, 0) = 3;
    grp_value(*d, 1, 1) = 99999999;
    grp_value(*d, 1, 2) = -9999999;
    // Set before row 999, yet the file has the 7 first, since values are packed by row and not in
    // the order they were entered.
    grp_value(*d, 2, 999) = 0.0001;  // the last row
    grp_value(*d, 2, 998) = 7;
    return d;
}

std::string encoded(const store::grp_data& d) {
    std::vector<unsigned char> bytes(store::grp_file_limit);
    int size = store::grp_data_encode(d, bytes.data());
    return std::string(reinterpret_cast<const char*>(bytes.data()), static_cast<std::size_t>(size));
}

// The size goes along so that the decoder can refuse a file that is a byte too short or too long.
int decoded(store::grp_data& d, const std::string& bytes) {
    return store::grp_data_decode(d, reinterpret_cast<const unsigned char*>(bytes.data()),
                                  static_cast<int>(bytes.size()));
}

std::string f64(double v) {
    unsigned char b[8];
    store::put_f64(b, v);
    return std::string(reinterpret_cast<const char*>(b), 8);
}
// The low byte comes first. The braces make a string of exactly two characters, so a zero byte is
// kept and does not end it.
std::string i16(std::int16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)}; }

TEST(GroupsFile, LayoutFieldByFieldWithThePresentValuesPacked) {
    auto d = three_groups();
    // Six fields of 11 bytes: the variable and five group names, with unused ones blank. The 4
    // bytes of magic and version and the 4 of the group count before them bring the total to 74,
    // the base checked below.
    std::string name_fields = std::string("DBP       ") + '\0' + "Placebo   " + '\0' + std::string(10, ' ') + '\0' +
                              "High \x81    " + '\0' + std::string(10, ' ') + '\0' + std::string(10, ' ') + '\0';
    std::string want = std::string("GRP\x01", 4) + std::string("\x03\0\0\0", 4) + name_fields + i16(2) + f64(1.5) +
                       f64(-2.25) + i16(3) + f64(3) + f64(99999999) + f64(-9999999) + i16(2) + f64(7) + f64(0.0001);
    EXPECT_EQ(files_test::hex(encoded(*d)), files_test::hex(want));
    EXPECT_EQ(store::grp_file_base, 74);

    auto back = std::make_unique<store::grp_data>();
    store::grp_data_clear(*back);
    ASSERT_EQ(decoded(*back, want), 0);
    EXPECT_EQ(back->groups, 3);
    EXPECT_EQ(std::string(back->group_names[2]), "High \x81    ");
    const std::vector<std::vector<double>> rows = {{1.5, -2.25}, {3, 99999999, -9999999}, {7, 0.0001}};
    for (int g = 0; g < 3; ++g) {
        std::vector<double> present(store::grp_values_most);
        int n = store::grp_values_of(*back, g, present.data());
        present.resize(static_cast<std::size_t>(n));
        EXPECT_EQ(present, rows[static_cast<std::size_t>(g)]) << "group " << g + 1;
        EXPECT_TRUE(store::is_missing(grp_value(*back, g, n))) << "the rows after the values are empty";
    }
    // The gaps between rows are gone after reading, but packing gives the same bytes again, so a
    // file that is read and saved does not change.
    EXPECT_EQ(encoded(*back), want) << "written again, the same bytes";
}

TEST(GroupsFile, FiveFullGroupsFillTheLargestFile) {
    auto d = std::make_unique<store::grp_data>();
    store::grp_data_clear(*d);
    d->groups = 5;
    for (int g = 0; g < 5; ++g)
        for (int r = 0; r < store::grp_values_most; ++r) grp_value(*d, g, r) = g * 1000 + r / 8.0;
    std::string bytes = encoded(*d);
    // The size is 74 + 5 * (2 + 1000 * 8) = 40084 bytes. The values are eighths, which a double
    // holds exactly, so the last one, 4124.875, can be compared for equality.
    EXPECT_EQ(static_cast<int>(bytes.size()), store::grp_file_limit);
    auto back = std::make_unique<store::grp_data>();
    ASSERT_EQ(decoded(*back, bytes), 0);
    EXPECT_EQ(grp_value(*back, 4, 999), 4000 + 999 / 8.0);
}

TEST(GroupsFile, FilesThatNoEntryScreenWroteAreRefusedAndTheDataKept) {
    const std::string good = encoded(*three_groups());
    const std::size_t first_value = 74 + 2;  // group 1's first value; group 3's count at 118
    // Replaces as many bytes as it is given, so the file keeps its 136 bytes and is refused for
    // its content and not for a changed length. A count of 3 at 118, for example, would need
    // values up to 120 + 24 = 144.
    auto changed = [&](std::size_t at, const std::string& bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    struct damaged {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"another kind's magic", changed(0, "MEA")},
        {"another version", changed(3, std::string(1, '\x02'))},
        {"two groups", changed(4, std::string("\x02\0\0\0", 4))},
        {"six groups", changed(4, std::string("\x06\0\0\0", 4))},
        {"groups missing", changed(4, std::string("\xC0\xBD\xF0\xFF", 4))},
        {"a count of 1001", changed(74, i16(1001))},
        {"a negative count", changed(74, i16(-1))},
        {"a count beyond the file", changed(118, i16(3))},  // the last group's
        {"a value NaN", changed(first_value, f64(std::nan("")))},
        {"a value infinite", changed(first_value, f64(INFINITY))},
        {"a value of nine digits", changed(first_value, f64(100000000))},
        {"the missing value itself", changed(first_value, f64(store::missing_real()))},
        {"a byte too few", good.substr(0, good.size() - 1)},
        {"a byte too many", good + '\0'},
        {"the head only", good.substr(0, 74)},
        {"empty", ""},
    };
    for (const damaged& c : cases) {
        // A new set for each case, so that a decoder that stored something before refusing would
        // be caught by the second check.
        auto d = three_groups();
        EXPECT_EQ(decoded(*d, c.bytes), -1) << c.what;
        EXPECT_EQ(encoded(*d), good) << c.what << ": the data set as it was";
    }
}

TEST(GroupsFile, WrittenAndReadThroughTheCatalogue) {
    file_test::scratch_dir dir;
    // There is no fixture here, so the test sets up its own directory and screen; the damaged file
    // below puts a message on that screen.
    screen_test::start();
    auto d = three_groups();
    files_test::set_title(d->title, "Blood pressure");
    store::catalogue_record record;
    // This number makes the write add a catalogue entry and store the number given, 0, in the
    // record; the file is then GRP0.DAT.
    record.number = store::number_new;
    ASSERT_EQ(store::grp_data_write(*d, record), 0);
    EXPECT_EQ(record.number, 0);
    EXPECT_EQ(files_test::file_bytes("GRP0.DAT"), encoded(*d));

    auto back = std::make_unique<store::grp_data>();
    store::grp_data_clear(*back);
    files_test::set_title(back->title, "Blood pressure");
    ASSERT_EQ(store::grp_data_read(*back, record), 0);
    EXPECT_EQ(encoded(*back), encoded(*d));

    // Just the version byte differs. The decoder by itself leaves the data set alone, but this
    // read clears it and keeps the title.
    files_test::file_put("GRP0.DAT", std::string("GRP\x02", 4) + encoded(*d).substr(4));
    EXPECT_EQ(store::grp_data_read(*back, record), store::data_missing);
    EXPECT_TRUE(files_test::shown("These data are damaged on disk!"));
    EXPECT_EQ(back->groups, store::missing_integer) << "cleared";
    EXPECT_EQ(std::string(back->title).substr(0, 14), "Blood pressure") << "under its title";
}

// The group reported counts from 0 and is -1 when the number of groups itself is wrong. Taking
// away row 1000 leaves group 3 with the 7 alone, and raising the number to 4 brings in a group
// without values.
TEST(GroupsCheck, ThreeToFiveGroupsOfTwoValuesOrMore) {
    auto d = three_groups();
    EXPECT_TRUE(store::grp_check(*d).complete());
    struct case_ {
        const char* what;
        void (*change)(store::grp_data&);
        store::check_outcome outcome;
        int group;
    } cases[] = {
        {"groups missing", [](store::grp_data& g) { g.groups = store::missing_integer; },
         store::check_outcome::incomplete, -1},
        {"two groups", [](store::grp_data& g) { g.groups = 2; }, store::check_outcome::incomplete, -1},
        {"six groups", [](store::grp_data& g) { g.groups = 6; }, store::check_outcome::incomplete, -1},
        {"group 3 with one value", [](store::grp_data& g) { grp_value(g, 2, 999) = store::missing_real(); },
         store::check_outcome::too_few_values, 2},
        {"group 4 of four empty", [](store::grp_data& g) { g.groups = 4; }, store::check_outcome::too_few_values, 3},
        {"groups 1 and 2 with one value: the first named",
         [](store::grp_data& g) {
             // Leaves 1.5 alone in group 1 and -9999999 alone in group 2; the check stops at the
             // first, index 0.
             grp_value(g, 0, 4) = store::missing_real();
             grp_value(g, 1, 0) = grp_value(g, 1, 1) = store::missing_real();
         },
         store::check_outcome::too_few_values, 0},
    };
    for (const case_& c : cases) {
        auto g = three_groups();
        c.change(*g);
        store::data_check check = store::grp_check(*g);
        EXPECT_EQ(check.outcome, c.outcome) << c.what;
        EXPECT_EQ(check.study, c.group) << c.what;
    }
}

}  // namespace
