// The 127-byte data file: its layout byte for byte, reading, damage, writing and a failed write.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "decision_fixture.h"
#include "store/byte_order.h"
#include "store/decision_file.h"
#include "store/file_fault.h"
#include "store/missing_values.h"

namespace decision {
namespace {

using decision_test::set;

using decision_test::file_bytes;
using file_test::file_put;
using screen_test::shots_showing;

// The worked example's data file with the specificity never entered.
const std::string fixture_file = decision_test::worked_example_file.substr(0, 119) + byte_fixture::missing_f64();

// Puts in memory what fixture_file holds as bytes. The three names take 3 x 21 = 63 bytes and
// seven numbers 56 more, so the specificity is the last number, at 119; the two must be changed
// together.
void fixture_data() {
    decision_test::worked_example();
    set.record.test_values[store::specificity] = store::missing_real();
}

// The length is given explicitly because the names end in NUL bytes, at the first of which a plain
// C string would stop.
std::string encoded() {
    unsigned char bytes[store::decision_data_size];
    store::decision_data_encode(set.record, bytes);
    return std::string(reinterpret_cast<const char*>(bytes), store::decision_data_size);
}

// Every test gets a scratch directory for its files, and starts and ends with no write fault set.
class DecisionFile : public testing::Test {
protected:
    void SetUp() override {
        screen_test::start();
        store::file_fault_at(0);
    }
    // The fault setting outlives the test object, and this runs after a failed assertion too, so a
    // fault never reaches the next test.
    void TearDown() override { store::file_fault_at(0); }
    file_test::scratch_dir dir;
};

// Checks both directions against the same fixed bytes, so an encoder and a decoder that share a
// mistake cannot hide it from each other.
TEST_F(DecisionFile, LayoutByteForByte) {
    fixture_data();
    EXPECT_EQ(encoded(), fixture_file);

    // Without this the values compared below could be those fixture_data left in memory.
    store::decision_data_clear(set);
    std::string bytes = fixture_file;
    store::decision_data_decode(reinterpret_cast<const unsigned char*>(bytes.data()), set.record);
    // Names come back blank-padded to 20 characters, with the NUL straight after them.
    EXPECT_STREQ(set.record.disease, "Appendicitis        ");
    EXPECT_STREQ(set.record.test, "Ultrasound          ");
    EXPECT_STREQ(set.record.treatment, "Surgery             ");
    const store::decision_data& r = set.record;
    // Listed in the order of the file, but fetched by enumerator, so a swap of two places in the
    // layout or in the enumeration shows up.
    const double numbers[] = {r.pretest,
                              r.utilities[store::no_disease],
                              r.utilities[store::disease_untreated],
                              r.utilities[store::disease_treated],
                              r.utilities[store::test_risk],
                              r.utilities[store::treatment_risk],
                              r.test_values[store::sensitivity]};
    const double expected[] = {0.3, 1, 0.5, 0.9, 0.01, 0.05, 0.9};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(numbers[k], expected[k]) << k;
    EXPECT_TRUE(store::is_missing(set.record.test_values[store::specificity]));
}

// Clears a filled data set, not a fresh one, so that a field the clearing forgets keeps a visible
// value.
TEST_F(DecisionFile, ClearedDataSet) {
    decision_test::worked_example();
    store::decision_data_clear(set);
    EXPECT_EQ(std::string(set.title), std::string(60, ' '));
    // 21 bytes for each name and 8 for each of the eight numbers: 63 + 64 = 127.
    std::string names = std::string(20, ' ') + '\0';
    std::string missing = byte_fixture::missing_f64();
    std::string expected = names + names + names;
    for (int k = 0; k < 8; ++k) expected += missing;
    EXPECT_EQ(encoded(), expected);
    for (double u : set.record.utilities) EXPECT_TRUE(store::is_missing(u));
    for (double t : set.record.test_values) EXPECT_TRUE(store::is_missing(t));
}

// The record's number alone picks the file here: 7 reads DCS7.DAT.
TEST_F(DecisionFile, ReadFillsTheRecord) {
    file_put("DCS7.DAT", fixture_file);
    store::decision_data_clear(set);
    store::catalogue_record record;
    record.number = 7;
    ASSERT_EQ(store::decision_data_read(set, record), 0);
    EXPECT_EQ(encoded(), fixture_file);
    const double expected_utilities[] = {1, 0.5, 0.9, 0.01, 0.05};
    for (int k = 0; k < store::utility_count; ++k) EXPECT_EQ(set.record.utilities[k], expected_utilities[k]) << k;
    EXPECT_EQ(set.record.test_values[0], 0.9);
    EXPECT_TRUE(store::is_missing(set.record.test_values[1]));
    // A message waits for a key and so leaves a picture; an empty list means none was shown.
    EXPECT_EQ(screen_test::shots.size(), 0u);  // no message
}

// No DCS4.DAT exists. The data in memory stay as they were, so a caller that goes on after -1
// still holds the previous data set unless it clears it first.
TEST_F(DecisionFile, MissingFileKeepsTheDataInMemory) {
    decision_test::worked_example();
    std::string before = encoded();
    store::catalogue_record record;
    record.number = 4;
    // Closes the message.
    platform::memory_keys({' '});
    EXPECT_EQ(store::decision_data_read(set, record), -1);
    EXPECT_EQ(shots_showing("These data are no longer on disk!"), 1);
    EXPECT_EQ(encoded(), before);
}

// One byte short of the 127 is enough. Unlike a missing file, a damaged one empties the names and
// numbers in memory and keeps just the title.
TEST_F(DecisionFile, ShortFileIsDamagedAndClearedUnderItsTitle) {
    file_put("DCS2.DAT", fixture_file.substr(0, 126));
    decision_test::worked_example();
    store::catalogue_record record;
    record.number = 2;
    platform::memory_keys({' '});
    EXPECT_EQ(store::decision_data_read(set, record), -1);
    EXPECT_EQ(shots_showing("These data are damaged on disk!"), 1);
    EXPECT_EQ(std::string(set.title), decision_test::padded("Worked example", 60));
    EXPECT_STREQ(set.record.disease, "                    ");
    EXPECT_TRUE(store::is_missing(set.record.pretest));
    EXPECT_TRUE(store::is_missing(set.record.utilities[0]));
}

// Probabilities must lie from 0 to 1 with both ends allowed, and a utility must fit its seven-cell
// field: 9999999 does, 1e308 does not. The specificity in fixture_file is missing, and the
// undamaged rows show that a missing number is not taken for damage.
TEST_F(DecisionFile, NumbersNoFieldCouldHoldAreDamage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct damage {
        const char* what;
        std::size_t offset;  // pre-test 63, utilities 71 to 103, sensitivity 111, specificity 119
        double value;
        bool damaged;
    };
    const damage cases[] = {
        {"pre-test NaN", 63, nan, true},     {"pre-test 1.5", 63, 1.5, true},
        {"pre-test -0.2", 63, -0.2, true},   {"pre-test 1", 63, 1.0, false},
        {"utility +inf", 71, inf, true},     {"utility 1e308", 87, 1e308, true},
        {"utility -inf", 103, -inf, true},   {"utility 9999999", 79, 9999999, false},
        {"sensitivity 7", 111, 7.0, true},   {"specificity -3", 119, -3.0, true},
        {"specificity NaN", 119, nan, true}, {"sensitivity 0", 111, 0.0, false},
    };
    for (const damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = fixture_file;
        unsigned char value[8];
        store::put_f64(value, c.value);
        // Replaces eight bytes by eight, so the file keeps its 127 bytes and the value itself is
        // what decides.
        bytes.replace(c.offset, 8, reinterpret_cast<const char*>(value), 8);
        file_put("DCS2.DAT", bytes);
        // Makes the count of messages below that of this row.
        screen_test::shots.clear();
        // A damaged row before this one emptied the record, so it is filled again.
        decision_test::worked_example();
        store::catalogue_record record;
        record.number = 2;
        // Rows without a message leave this key in the queue; being the same key each time, it
        // serves a later message just as well.
        platform::memory_keys({' '});
        EXPECT_EQ(store::decision_data_read(set, record) < 0, c.damaged);
        EXPECT_EQ(shots_showing("These data are damaged on disk!"), c.damaged ? 1 : 0);
        EXPECT_EQ(std::string(set.title), decision_test::padded("Worked example", 60));
        if (c.damaged) {
            EXPECT_TRUE(store::is_missing(set.record.pretest));
        }
    }
}

// The record is found by its number and not by its place: number 3 stands second in the catalogue.
// Its title is replaced where it is, and the other record stays the same.
TEST_F(DecisionFile, WriteStoresTheBytesAndRenamesInTheCatalogue) {
    file_put("DCS.DAT", decision_test::catalogue_bytes("First", 0) + decision_test::catalogue_bytes("Old name", 3));
    fixture_data();
    decision_test::put_text(set.title, "New name", 60);
    store::catalogue_record record;
    record.number = 3;
    EXPECT_EQ(store::decision_data_write(set, record), 0);
    EXPECT_EQ(file_bytes("DCS3.DAT"), fixture_file);
    EXPECT_EQ(file_bytes("DCS.DAT"),
              decision_test::catalogue_bytes("First", 0) + decision_test::catalogue_bytes("New name", 3));
}

TEST_F(DecisionFile, WriteStoresWhatTheGridsEdited) {
    file_put("DCS.DAT", decision_test::catalogue_bytes("Set", 0));
    fixture_data();
    set.record.test_values[1] = 0.8;  // as the grid would have edited it
    store::catalogue_record record;
    record.number = 0;
    ASSERT_EQ(store::decision_data_write(set, record), 0);
    // From 119 to the end are the eight bytes of the specificity, which was missing before the
    // edit.
    EXPECT_EQ(file_bytes("DCS0.DAT").substr(119), byte_fixture::f64(0.8));
}

// A save touches the data file and the catalogue. Wherever it fails, both must keep their old
// bytes, or the catalogue would give a new title to old data.
TEST_F(DecisionFile, FailedWriteSavesNothing) {
    std::string catalogue = decision_test::catalogue_bytes("Old name", 1);
    file_put("DCS.DAT", catalogue);
    file_put("DCS1.DAT", "old contents");
    fixture_data();
    decision_test::put_text(set.title, "New name", 60);
    store::catalogue_record record;
    record.number = 1;
    // Moves the failure one step further each time; the files are not put back between rounds, as
    // each round must leave them unchanged.
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        screen_test::shots.clear();
        store::file_fault_at(step);
        platform::memory_keys({' '});
        // A failed write gives -2, where the read functions above give -1.
        EXPECT_EQ(store::decision_data_write(set, record), -2);
        EXPECT_EQ(shots_showing("Unable to write on the disk"), 1);
        EXPECT_EQ(file_bytes("DCS1.DAT"), "old contents");
        EXPECT_EQ(file_bytes("DCS.DAT"), catalogue);
    }
}

}  // namespace
}  // namespace decision
