// The mean-difference and published-estimate data files: byte-exact fixtures, reading back,
// damaged and missing files, and the effects their studies give.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "report/review_effects.h"
#include "stats/study_effects.h"
#include "store/mec_data_file.h"
#include "store/meg_data_file.h"
#include "store/missing_values.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

namespace {

using byte_fixture::f64;
using byte_fixture::i32;
using file_test::to_hex;

// Two studies, "Alpha" and "Beta"; the other 28 study names blank and their numbers missing. The
// head of both files: the number of studies, the kind (standardized, or ratios), the three names
// and the thirty study names.
std::string head_file(const char* first_name) {
    using namespace byte_fixture;
    return i32(2) + i32(1) + name(first_name) + name("Drug") + name("Placebo") + names({"Alpha", "Beta"}, 30);
}

// Each study: the treated group's patients, mean and SD, then the control group's.
const std::string mec_file = [] {
    using namespace byte_fixture;
    const std::string m = missing_f64();
    return head_file("Pain") + i32(50) + f64(12.5) + f64(4) + i32(48) + f64(14.25) + f64(3.5) + i32(20) + f64(10) +
           f64(2.5) + i32(21) + f64(11) + f64(3) + times(28, missing_i32() + m + m + missing_i32() + m + m);
}();

// Each study: the estimate and its lower and upper limits.
const std::string meg_file = [] {
    using namespace byte_fixture;
    return head_file("Hazard rat") + f64(0.75) + f64(0.5) + f64(1.125) + f64(1.5) + f64(1.25) + f64(2) +
           times(28 * 3, missing_f64());
}();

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
data_set written_and_read_back(const data_set& d, const char* file, const std::string& bytes,
                               int (*write)(const data_set&, store::catalogue_record&),
                               int (*read)(data_set&, const store::catalogue_record&), void (*clear)(data_set&)) {
    SCOPED_TRACE(file);
    store::catalogue_record record = record_of(d.title, store::number_new);
    EXPECT_EQ(write(d, record), 0);
    EXPECT_EQ(record.number, 0);
    EXPECT_EQ(to_hex(file_test::file_bytes(file)), to_hex(bytes));
    data_set back;
    clear(back);
    EXPECT_EQ(read(back, record), 0);
    return back;
}

TEST(ReviewDataFiles, WriteTheFixturesByteForByteAndReadThemBack) {
    file_test::scratch_dir dir;
    screen_test::start();
    ASSERT_EQ(mec_file.size(), 1571u);
    ASSERT_EQ(meg_file.size(), 1091u);

    store::mec_data mec = written_and_read_back(mec_fixture(), "MEC0.DAT", mec_file, store::mec_data_write,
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

    store::meg_data meg = written_and_read_back(meg_fixture(), "MEG0.DAT", meg_file, store::meg_data_write,
                                                store::meg_data_read, store::meg_data_clear);
    EXPECT_STREQ(meg.head.outcome_name, "Hazard rat");
    EXPECT_EQ(meg.study[0].upper, 1.125);
    EXPECT_EQ(meg.study[1].lower, 1.25);
    EXPECT_TRUE(store::is_missing(meg.study[2].estimate));
}

struct damage {
    const char* what;
    int offset;  // the bytes at offset replaced by these; offset -1: the file cut one byte short
    std::string bytes;
};

// Each damaged file gives its message and leaves the data set cleared under its title.
template <class data_set>
void expect_damage_found(const damage* cases, int count, const std::string& fixture, const char* file,
                         data_set (*fixture_data)(), int (*read)(data_set&, const store::catalogue_record&)) {
    for (int i = 0; i < count; ++i) {
        const damage& c = cases[i];
        SCOPED_TRACE(std::string(file) + ": " + c.what);
        std::string bytes = fixture;
        if (c.offset < 0) bytes.pop_back();
        else bytes.replace(static_cast<std::size_t>(c.offset), c.bytes.size(), c.bytes);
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
        {"31 studies", 0, i32(31)},
        {"0 studies", 0, i32(0)},
        {"kind 2", 4, i32(2)},
        {"negative patients", 371 + 20, i32(-1)},
        {"a mean that is not a number", 371 + 40 + 4, f64(std::numeric_limits<double>::quiet_NaN())},
    };
    expect_damage_found(mec_cases, 6, mec_file, "MEC5.DAT", mec_fixture, store::mec_data_read);
    const damage meg_cases[] = {
        {"1090 bytes", -1, ""},
        {"31 studies", 0, i32(31)},
        {"kind -1", 4, i32(-1)},
        {"an infinite limit", 371 + 16, f64(std::numeric_limits<double>::infinity())},
    };
    expect_damage_found(meg_cases, 4, meg_file, "MEG5.DAT", meg_fixture, store::meg_data_read);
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
