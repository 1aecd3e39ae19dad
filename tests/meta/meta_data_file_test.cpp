// The 442-byte meta-analysis data file: a byte-exact fixture, reading back, damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "store/meta_data_file.h"
#include "store/missing_values.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

namespace {

using byte_fixture::i32;
using file_test::to_hex;

// Two studies, as the file lays them out: the number of studies, the three names, the fifteen
// study names (the thirteen unused blank), then each study's treated events and total and control
// events and total (the unused missing).
const std::string fixture_file = [] {
    using namespace byte_fixture;
    // The parts add up to 442 bytes: 4 for the number of studies, 18 names of 11 bytes (198), two
    // rows of four counts (32) and thirteen rows of missing counts (208).
    return i32(2) + name("Death") + name("Drug") + name("Placebo") + names({"Alpha", "Beta"}, 15) + i32(3) + i32(50) +
           i32(5) + i32(50) + i32(1) + i32(20) + i32(2) + i32(21) + times(13 * 4, missing_i32());
}();

// Where the first study's counts begin: after the number of studies and the eighteen names.
constexpr std::size_t counts_at = 4 + 18 * (store::name_width + 1);

// The same two studies in memory. The names and counts not set here keep what meta_data_clear
// left, and the writer must turn them into the blank names and missing counts of fixture_file, so
// the two have to be changed together.
store::meta_data fixture_data() {
    store::meta_data d;
    store::meta_data_clear(d);
    // The title is not among the bytes of fixture_file; the damaged-file test uses it to see what
    // a failed read leaves alone.
    std::snprintf(d.title, sizeof d.title, "%-60s", "Sixty characters or fewer");
    d.studies = 2;
    // Ten characters padded with blanks and the terminating null make 11 bytes; a shorter literal
    // would be read past its end.
    std::memcpy(d.outcome_name, "Death     ", 11);
    std::memcpy(d.treatment_name, "Drug      ", 11);
    std::memcpy(d.control_name, "Placebo   ", 11);
    std::memcpy(d.study_names[0], "Alpha     ", 11);
    std::memcpy(d.study_names[1], "Beta      ", 11);
    const std::int32_t counts[2][4] = {{3, 50, 5, 50}, {1, 20, 2, 21}};
    std::memcpy(d.counts, counts, sizeof counts);
    return d;
}

TEST(MetaDataFile, WritesTheFixtureByteForByteAndReadsItBack) {
    file_test::scratch_dir dir;
    screen_test::start();
    ASSERT_EQ(fixture_file.size(), std::size_t{store::meta_file_size});
    store::meta_data d = fixture_data();
    store::catalogue_record record;
    std::snprintf(record.title, sizeof record.title, "%s", d.title);
    // The write replaces number_new by the number it gives the data, 0 in the empty folder, and
    // the read below finds MET0.DAT through the same record.
    record.number = store::number_new;
    ASSERT_EQ(store::meta_data_write(d, record), 0);
    EXPECT_EQ(record.number, 0);
    EXPECT_EQ(to_hex(file_test::file_bytes("MET0.DAT")), to_hex(fixture_file));
    store::meta_data back;
    store::meta_data_clear(back);
    ASSERT_EQ(store::meta_data_read(back, record), 0);
    EXPECT_EQ(back.studies, 2);
    EXPECT_STREQ(back.control_name, "Placebo   ");
    EXPECT_STREQ(back.study_names[1], "Beta      ");
    EXPECT_EQ(back.counts[1][3], 21);
    EXPECT_EQ(back.counts[14][0], store::missing_integer);
}

TEST(MetaDataFile, DamagedFilesGiveTheirMessageAndClearedData) {
    struct damage {
        const char* what;
        std::string bytes;
    };
    std::string too_many = fixture_file;
    // One study more than the file has room for. The length stays 442 bytes, so only the value
    // gives the damage away.
    too_many.replace(0, 4, i32(16));
    std::string negative = fixture_file;
    negative.replace(counts_at, 4, i32(-1));  // the first count
    std::string huge = fixture_file;
    huge.replace(counts_at + 4, 4, i32(2147483647));  // more than five digits
    std::string six_digits = fixture_file;
    // Byte 210, the first study's control events; 100000 is the smallest number of six digits.
    six_digits.replace(counts_at + 8, 4, i32(100000));
    const damage cases[] = {
        {"441 bytes", fixture_file.substr(0, 441)},
        {"16 studies", too_many},
        {"a negative count", negative},
        {"a count of 2147483647", huge},
        {"a count of six digits", six_digits},
    };
    for (const damage& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and a restarted console for each case, so that no file or message of the
        // case before can satisfy the checks.
        file_test::scratch_dir dir;
        screen_test::start();
        file_test::file_put("MET0.DAT", c.bytes);
        // Starts with two studies, so that the clearing by the failed read shows.
        store::meta_data d = fixture_data();
        store::catalogue_record record;
        record.number = 0;
        EXPECT_LT(store::meta_data_read(d, record), 0);
        EXPECT_GE(screen_test::first_shot_with("These data are damaged on disk!"), 0);
        EXPECT_EQ(d.studies, store::missing_integer);
        EXPECT_EQ(std::string(d.title, 25), "Sixty characters or fewer");
    }
}

TEST(MetaDataFile, MissingFileSaysSo) {
    file_test::scratch_dir dir;
    screen_test::start();
    store::meta_data d = fixture_data();
    store::catalogue_record record;
    record.number = 3;
    EXPECT_LT(store::meta_data_read(d, record), 0);
    EXPECT_GE(screen_test::first_shot_with("These data are no longer on disk!"), 0);
}

}  // namespace
