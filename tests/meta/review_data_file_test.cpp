// The mean-difference and published-estimate data files: byte-exact fixtures, reading back,
// damaged and missing files, and the effects their studies give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "report/review_effects.h"
#include "stats/study_effects.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/missing_values.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

namespace {

using file_test::from_hex;
using file_test::to_hex;

std::string repeated(const std::string& hex, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += hex;
    return s;
}

const std::string missing_int = "c0bdf0ff", missing_real = "e48ca039593e39c6",
                  blank_name =
                      "20202020202020202020"
                      "00";

// Two studies, "Alpha" and "Beta"; the other 28 study names blank and their numbers missing.
std::string head_hex(const char* kind, const char* first_name_hex) {
    return std::string("02000000") + kind + first_name_hex + "00" +
           "44727567202020202020"
           "00" +  // "Drug"
           "506c616365626f202020"
           "00" +  // "Placebo"
           "416c7068612020202020"
           "00"
           "42657461202020202020"
           "00" +
           repeated(blank_name, 28);
}

const std::string mec_hex =
    head_hex("01000000", "5061696e202020202020") +  // standardized, "Pain"
    "32000000"
    "0000000000002940"
    "0000000000001040"  // 50, 12.5, 4
    "30000000"
    "0000000000802c40"
    "0000000000000c40"  // 48, 14.25, 3.5
    "14000000"
    "0000000000002440"
    "0000000000000440"  // 20, 10, 2.5
    "15000000"
    "0000000000002640"
    "0000000000000840" +  // 21, 11, 3
    repeated(missing_int + missing_real + missing_real + missing_int + missing_real + missing_real, 28);

const std::string meg_hex = head_hex("01000000", "48617a61726420726174") +  // ratios, "Hazard rat"
                            "000000000000e83f"
                            "000000000000e03f"
                            "000000000000f23f"  // 0.75, 0.5, 1.125
                            "000000000000f83f"
                            "000000000000f43f"
                            "0000000000000040" +  // 1.5, 1.25, 2
                            repeated(missing_real + missing_real + missing_real, 28);

void fill_head(store::review_head& h, const char* first_name) {
    h.studies = 2;
    h.kind = 1;
    std::snprintf(h.outcome_name, sizeof h.outcome_name, "%-10s", first_name);
    std::memcpy(h.treatment_name, "Drug      ", 11);
    std::memcpy(h.control_name, "Placebo   ", 11);
    std::memcpy(h.study_names[0], "Alpha     ", 11);
    std::memcpy(h.study_names[1], "Beta      ", 11);
}

store::mec_data mec_fixture() {
    store::mec_data d;
    store::mec_data_clear(d);
    std::snprintf(d.title, sizeof d.title, "%-60s", "Pain at one week");
    fill_head(d.head, "Pain");
    d.study[0] = {50, 12.5, 4, 48, 14.25, 3.5};
    d.study[1] = {20, 10, 2.5, 21, 11, 3};
    return d;
}

store::meg_data meg_fixture() {
    store::meg_data d;
    store::meg_data_clear(d);
    std::snprintf(d.title, sizeof d.title, "%-60s", "Death, hazard ratios");
    fill_head(d.head, "Hazard rat");
    d.study[0] = {0.75, 0.5, 1.125};
    d.study[1] = {1.5, 1.25, 2};
    return d;
}

store::catalogue_record record_of(const char* title, std::int16_t number) {
    store::catalogue_record record;
    std::snprintf(record.title, sizeof record.title, "%s", title);
    record.number = number;
    return record;
}

// Saves the data set as a new one in an empty folder (number 0, file `file`), expects the
// fixture's bytes, and reads it back.
template <class data_set>
data_set written_and_read_back(const data_set& d, const char* file, const std::string& hex,
                               int (*write)(const data_set&, store::catalogue_record&),
                               int (*read)(data_set&, const store::catalogue_record&), void (*clear)(data_set&)) {
    SCOPED_TRACE(file);
    store::catalogue_record record = record_of(d.title, store::number_new);
    EXPECT_EQ(write(d, record), 0);
    EXPECT_EQ(record.number, 0);
    EXPECT_EQ(to_hex(file_test::file_bytes(file)), hex);
    data_set back;
    clear(back);
    EXPECT_EQ(read(back, record), 0);
    return back;
}

TEST(ReviewDataFiles, WriteTheFixturesByteForByteAndReadThemBack) {
    file_test::scratch_dir dir;
    screen_test::start();
    ASSERT_EQ(mec_hex.size(), 2u * 1571);
    ASSERT_EQ(meg_hex.size(), 2u * 1091);

    store::mec_data mec = written_and_read_back(mec_fixture(), "MEC0.DAT", mec_hex, store::mec_data_write,
                                                store::mec_data_read, store::mec_data_clear);
    EXPECT_EQ(mec.head.studies, 2);
    EXPECT_EQ(mec.head.kind, 1);
    EXPECT_STREQ(mec.head.outcome_name, "Pain      ");
    EXPECT_STREQ(mec.head.study_names[1], "Beta      ");
    EXPECT_EQ(mec.study[1].patients_control, 21);
    EXPECT_EQ(mec.study[0].mean_control, 14.25);
    EXPECT_EQ(mec.study[1].sd_control, 3.0);
    EXPECT_EQ(mec.study[29].patients_treated, store::missing_integer);
    EXPECT_TRUE(store::is_missing(mec.study[29].sd_control));

    store::meg_data meg = written_and_read_back(meg_fixture(), "MEG0.DAT", meg_hex, store::meg_data_write,
                                                store::meg_data_read, store::meg_data_clear);
    EXPECT_STREQ(meg.head.outcome_name, "Hazard rat");
    EXPECT_EQ(meg.study[0].upper, 1.125);
    EXPECT_EQ(meg.study[1].lower, 1.25);
    EXPECT_TRUE(store::is_missing(meg.study[2].estimate));
}

struct damage {
    const char* what;
    int offset;  // the bytes at offset replaced by hex; offset -1: the file cut one byte short
    const char* hex;
};

// Each damaged file gives its message and leaves the data set cleared under its title.
template <class data_set>
void expect_damage_found(const damage* cases, int count, const std::string& fixture, const char* file,
                         data_set (*fixture_data)(), int (*read)(data_set&, const store::catalogue_record&)) {
    for (int i = 0; i < count; ++i) {
        const damage& c = cases[i];
        SCOPED_TRACE(std::string(file) + ": " + c.what);
        std::string bytes = from_hex(fixture);
        if (c.offset < 0) {
            bytes.pop_back();
        } else {
            std::string with = from_hex(c.hex);
            bytes.replace(static_cast<std::size_t>(c.offset), with.size(), with);
        }
        file_test::scratch_dir dir;
        screen_test::start();
        file_test::file_put(file, bytes);
        data_set d = fixture_data();
        EXPECT_LT(read(d, record_of(d.title, 5)), 0);
        EXPECT_GE(screen_test::first_shot_with("These data are damaged on disk!"), 0);
        EXPECT_EQ(d.head.studies, store::missing_integer);
        EXPECT_EQ(std::string(d.title, 16), std::string(fixture_data().title, 16));
    }
}

TEST(ReviewDataFiles, DamagedFilesGiveTheirMessageAndClearedData) {
    const damage mec_cases[] = {
        {"1570 bytes", -1, ""},
        {"31 studies", 0, "1f000000"},
        {"0 studies", 0, "00000000"},
        {"kind 2", 4, "02000000"},
        {"negative patients", 371 + 20, "ffffffff"},
        {"a mean that is not a number", 371 + 40 + 4, "000000000000f87f"},
    };
    expect_damage_found(mec_cases, 6, mec_hex, "MEC5.DAT", mec_fixture, store::mec_data_read);
    const damage meg_cases[] = {
        {"1090 bytes", -1, ""},
        {"31 studies", 0, "1f000000"},
        {"kind -1", 4, "ffffffff"},
        {"an infinite limit", 371 + 16, "000000000000f07f"},
    };
    expect_damage_found(meg_cases, 4, meg_hex, "MEG5.DAT", meg_fixture, store::meg_data_read);
}

TEST(ReviewDataFiles, MissingFilesSaySoAndKeepTheData) {
    file_test::scratch_dir dir;
    screen_test::start();
    store::mec_data mec = mec_fixture();
    EXPECT_LT(store::mec_data_read(mec, record_of(mec.title, 3)), 0);
    EXPECT_EQ(mec.study[0].patients_treated, 50);
    store::meg_data meg = meg_fixture();
    EXPECT_LT(store::meg_data_read(meg, record_of(meg.title, 3)), 0);
    EXPECT_EQ(meg.study[1].estimate, 1.5);
    EXPECT_GE(screen_test::first_shot_with("These data are no longer on disk!"), 0);
}

}  // namespace

namespace {

// A data set's studies reach the statistics as their effects; a study with a number missing is
// left out rather than pooled with a missing value taken for a number.
TEST(ReviewEffects, DataSetsGiveTheirStudiesEffects) {
    store::mec_data mec = mec_fixture();
    mec.head.studies = 3;
    mec.study[2] = {30, 9.0, 2.0, 30, 10.0, store::missing_real()};
    stats::study_effect effects[stats::pooled_study_limit];
    ASSERT_EQ(report::mec_effects(mec, effects), 3);
    stats::mean_sd_study first{50, 12.5, 4, 48, 14.25, 3.5};
    EXPECT_EQ(effects[0].y, stats::hedges_g_effect(first).y);
    EXPECT_TRUE(effects[1].present);
    EXPECT_FALSE(effects[2].present);
    mec.head.kind = 0;
    report::mec_effects(mec, effects);
    EXPECT_EQ(effects[0].y, 12.5 - 14.25);

    store::meg_data meg = meg_fixture();
    meg.head.studies = 3;
    meg.study[2] = {0.9, store::missing_real(), 1.1};
    ASSERT_EQ(report::meg_effects(meg, effects), 3);
    EXPECT_DOUBLE_EQ(effects[1].y, std::log(1.5));
    EXPECT_FALSE(effects[2].present);
    meg.head.studies = store::missing_integer;
    EXPECT_EQ(report::meg_effects(meg, effects), 0);
}

}  // namespace
