// The 442-byte meta-analysis data file: a byte-exact fixture, reading back, damaged files.
#include <gtest/gtest.h>

#include <cstring>

#include "store/meta_data_file.h"
#include "store/missing_values.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

namespace {

using file_test::from_hex;
using file_test::to_hex;

// Two studies; the thirteen unused study names are blanks and their counts missing.
const std::string fixture_hex =
    "02000000"  // studies
    "44656174682020202020"
    "00"
    "44727567202020202020"
    "00"  // "Death", "Drug"
    "506c616365626f202020"
    "00"  // "Placebo"
    "416c7068612020202020"
    "00"
    "42657461202020202020"
    "00" +  // "Alpha", "Beta"
    [] {
        std::string s;
        for (int i = 0; i < 13; ++i)
            s += "20202020202020202020"
                 "00";
        return s;
    }() +
    "03000000"
    "32000000"
    "05000000"
    "32000000"  // 3/50, 5/50
    "01000000"
    "14000000"
    "02000000"
    "15000000" +  // 1/20, 2/21
    [] {
        std::string s;
        for (int i = 0; i < 13 * 4; ++i) s += "c0bdf0ff";
        return s;
    }();

store::meta_data fixture_data() {
    store::meta_data d;
    store::meta_data_clear(d);
    std::snprintf(d.title, sizeof d.title, "%-60s", "Sixty characters or fewer");
    d.studies = 2;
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
    ASSERT_EQ(fixture_hex.size(), 2u * store::meta_file_size);
    store::meta_data d = fixture_data();
    store::catalogue_record record;
    std::snprintf(record.title, sizeof record.title, "%s", d.title);
    record.number = store::number_new;
    ASSERT_EQ(store::meta_data_write(d, record), 0);
    EXPECT_EQ(record.number, 0);
    EXPECT_EQ(to_hex(file_test::file_bytes("MET0.DAT")), fixture_hex);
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
    std::string too_many = from_hex(fixture_hex);
    too_many[0] = 16;
    std::string negative = from_hex(fixture_hex);
    negative.replace(202, 4, "\xFF\xFF\xFF\xFF");  // the first count -1
    std::string huge = from_hex(fixture_hex);
    huge.replace(206, 4, "\xFF\xFF\xFF\x7F");  // 2147483647, more than five digits
    std::string six_digits = from_hex(fixture_hex);
    six_digits.replace(210, 4, std::string("\xA0\x86\x01\x00", 4));  // 100000
    const damage cases[] = {
        {"441 bytes", from_hex(fixture_hex).substr(0, 441)},
        {"16 studies", too_many},
        {"a negative count", negative},
        {"a count of 2147483647", huge},
        {"a count of six digits", six_digits},
    };
    for (const damage& c : cases) {
        SCOPED_TRACE(c.what);
        file_test::scratch_dir dir;
        screen_test::start();
        file_test::file_put("MET0.DAT", c.bytes);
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
