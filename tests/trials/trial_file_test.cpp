// The trial file byte for byte, both layouts, from fixtures written field by field; its reading,
// a new trial's header, the definition fixed once a patient is in, and randomizing into the file:
// the record after the last whole one, the header after the record, nothing left of a record that
// could not be written whole.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstring>

#include "platform/clock.h"
#include "platform/random_source.h"
#include "store/file_fault.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "store/trial_randomize.h"
#include "store/trial_verify.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/trial_files.h"
#include "tests/trials/clock_at.h"
#include "tests/trials/trial_hashes_reference.h"

namespace {

using file_test::file_bytes;
using file_test::file_put;
using file_test::from_hex;
using namespace byte_fixture;

const char* const when = "Thu Jan  1 10:00:00 2026";

// The chained layout's definition: three treatments of weights 2, 1 and 1, permuted blocks of 4
// or 8, one factor Sex of two levels; the time it was written and the random bytes 0 to 15.
const std::string definition_file = [] {
    std::string key;
    for (int k = 0; k < 16; ++k) key += byte(static_cast<unsigned>(k));
    const std::string no_factor = name("") + byte(0) + names({}, 6);
    return "CLIT" + byte(2) + byte(3) + names({"Placebo", "Drug A", "Drug B"}, 9) + byte(2) + byte(1) + byte(1) +
           times(6, byte(0)) + byte(1) + byte(4) + byte(8) + byte(0) + byte(0) + byte(1) + name("Sex") + byte(2) +
           names({"M", "F"}, 6) + no_factor + no_factor + text(when, 24) + key;
}();

// A record's content: the sequence number, the patient's name and chart number, the treatment, the
// level of each factor, the block's size and the time.
std::string record_content(int sequence, const char* patient, const char* chart, unsigned treatment, unsigned level) {
    return i32(sequence) + text(patient, 20) + text(chart, 20) + byte(treatment) + byte(level) + byte(0) + byte(0) +
           byte(4) + text(when, 24);
}
const std::string record_1 =
    record_content(1, "Smith John", "A-1234", 2, 1) + from_hex(trial_hash_reference::record_1_hash);
const std::string record_2 = record_content(2, "", "B-77", 1, 2) + from_hex(trial_hash_reference::record_2_hash);
std::string header(int count, const char* last_hash) { return definition_file + i32(count) + from_hex(last_hash); }
// The fixture's file with both records.
const std::string two_records = header(2, trial_hash_reference::record_2_hash) + record_1 + record_2;

store::trial_definition fixture_definition() {
    return trial_test::definition({{"Placebo", 2}, {"Drug A", 1}, {"Drug B", 1}}, store::trial_method::blocks, {4, 8},
                                  {{"Sex", {"M", "F"}}});
}

store::trial_data fixture_trial() {
    store::trial_data trial;
    store::trial_data_clear(trial);
    trial.definition = fixture_definition();
    std::memcpy(trial.created, when, 25);
    for (int k = 0; k < 16; ++k) trial.key[k] = static_cast<unsigned char>(k);
    return trial;
}

std::string bytes_of(const unsigned char* bytes, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(bytes), size);
}

// Lets writes beyond limit bytes fail (EFBIG) for the life of the object.
struct file_size_limit {
    rlimit old{};
    explicit file_size_limit(rlim_t limit) {
        // By default SIGXFSZ ends the process; ignored, it lets write() return the error that the
        // tests are after.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lower = old;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without privileges.
        lower.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~file_size_limit() { setrlimit(RLIMIT_FSIZE, &old); }
};

struct fixed_source {
    explicit fixed_source(std::uint64_t seed) { platform::random_fixed(seed); }
    ~fixed_source() { platform::random_system(); }
};

TEST(TrialFile, ChainedLayoutFieldByFieldWithTheHashesOfAnotherSha256) {
    unsigned char bytes[store::trial_definition_size];
    store::trial_definition_to_bytes(fixture_trial(), bytes);
    EXPECT_EQ(bytes_of(bytes, sizeof bytes), definition_file);
    unsigned char first[store::trial_hash_size];
    store::trial_first_hash(bytes, first);
    EXPECT_EQ(store::trial_hash_hex(first), trial_hash_reference::first_hash);

    store::trial_data read;
    ASSERT_EQ(
        store::trial_bytes_read(reinterpret_cast<const unsigned char*>(two_records.data()), two_records.size(), read),
        0);
    const store::trial_definition& d = read.definition;
    EXPECT_EQ(d.treatment_count, 3);
    EXPECT_STREQ(d.treatment_names[1], "Drug A    ");
    EXPECT_STREQ(d.treatment_names[8], "          ");
    EXPECT_EQ(d.weights[0], 2);
    EXPECT_EQ(d.method, store::trial_method::blocks);
    EXPECT_EQ(d.block_sizes[1], 8);
    EXPECT_TRUE(store::is_missing(d.block_sizes[2]));
    EXPECT_EQ(d.factor_count, 1);
    EXPECT_STREQ(d.factors[0].levels[1], "F         ");
    EXPECT_EQ(d.factors[0].level_count, 2);
    EXPECT_STREQ(read.created, when);
    EXPECT_EQ(read.header_count, 2);
    ASSERT_EQ(read.allocations.size(), 2u);
    const store::trial_allocation& a = read.allocations[1];
    EXPECT_EQ(a.sequence, 2);
    EXPECT_STREQ(a.chart_number, "B-77                ");
    EXPECT_EQ(a.treatment, 1);
    EXPECT_EQ(a.levels[0], 2);
    EXPECT_EQ(a.block_size, 4);
    EXPECT_EQ(store::trial_hash_hex(a.hash), trial_hash_reference::record_2_hash);

    // Each record's hash follows from the one before it and its content, as R's openssl has it.
    for (int k = 0; k < 2; ++k) {
        unsigned char record[store::trial_record_size];
        store::trial_record_to_bytes(read.allocations[static_cast<std::size_t>(k)], record);
        EXPECT_EQ(bytes_of(record, sizeof record), k == 0 ? record_1 : record_2);
        unsigned char link[store::trial_hash_size];
        store::trial_link_hash(k == 0 ? first : read.allocations[0].hash, record, link);
        EXPECT_EQ(store::trial_hash_hex(link),
                  k == 0 ? trial_hash_reference::record_1_hash : trial_hash_reference::record_2_hash);
    }
    EXPECT_EQ(
        store::trial_bytes_verify(reinterpret_cast<const unsigned char*>(two_records.data()), two_records.size(), "")
            .verdict,
        store::trial_verdict::intact);
}

TEST(TrialFile, Sha256OfTheStandardsExample) {
    // FIPS 180-2, appendix B.1: the message "abc", and the same split in two parts.
    unsigned char out[store::trial_hash_size];
    const auto* abc = reinterpret_cast<const unsigned char*>("abc");
    store::sha256(abc, 3, nullptr, 0, out);
    EXPECT_EQ(store::trial_hash_hex(out), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    store::sha256(abc, 1, abc + 1, 2, out);
    EXPECT_EQ(store::trial_hash_hex(out, 8), "ba7816bf");
    EXPECT_TRUE(store::trial_hash_begins(out, "BA7816bf8f"));
    EXPECT_FALSE(store::trial_hash_begins(out, "ba7816bg"));
    EXPECT_FALSE(store::trial_hash_begins(out, "ca"));
}

TEST(TrialFile, OldLayoutFieldByField) {
    const std::string header_file = i32(3) + names({"Placebo", "Drug A", "Drug B"}, 9);
    const std::string patient_file =
        text("Smith John", 20) + text("A-1234", 20) + i16(2) + text(when, 24) + byte(0);  // the time's two NULs
    store::old_trial_header header;
    header.treatment_count = 3;
    for (int t = 0; t < 9; ++t)
        trial_test::field_set(header.treatment_names[t],
                              t == 0   ? "Placebo"
                              : t == 1 ? "Drug A"
                              : t == 2 ? "Drug B"
                                       : "",
                              10);
    unsigned char bytes[store::old_trial_header_size];
    store::old_trial_header_to_bytes(header, bytes);
    EXPECT_EQ(bytes_of(bytes, sizeof bytes), header_file);
    store::old_patient_record patient;
    trial_test::field_set(patient.patient_name, "Smith John", 20);
    trial_test::field_set(patient.chart_number, "A-1234", 20);
    patient.treatment = 2;
    std::memcpy(patient.randomization_time, when, 25);
    unsigned char record[store::old_trial_record_size];
    store::old_patient_record_to_bytes(patient, record);
    EXPECT_EQ(bytes_of(record, sizeof record), patient_file);
    // The treatment is a signed 16-bit number.
    std::string negative = text("Smith John", 20) + text("A-1234", 20) + i16(-2) + text(when, 24) + byte(0);
    store::old_patient_record back;
    store::old_patient_record_from_bytes(reinterpret_cast<const unsigned char*>(negative.data()), back);
    EXPECT_EQ(back.treatment, -2);
    EXPECT_STREQ(back.randomization_time, when);
    // Read as a simple trial of equal weights; a treatment out of 1 to 9 marks the file damaged.
    store::trial_data trial;
    std::string file = header_file + patient_file;
    ASSERT_EQ(store::trial_bytes_read(reinterpret_cast<const unsigned char*>(file.data()), file.size(), trial), 0);
    EXPECT_EQ(trial.layout, store::trial_layout::old_layout);
    EXPECT_EQ(trial.definition.method, store::trial_method::simple);
    EXPECT_EQ(trial.definition.weights[2], 1);
    ASSERT_EQ(trial.allocations.size(), 1u);
    EXPECT_EQ(trial.allocations[0].treatment, 2);
    file = header_file + negative;
    EXPECT_EQ(store::trial_bytes_read(reinterpret_cast<const unsigned char*>(file.data()), file.size(), trial),
              store::trial_damaged);
}

TEST(TrialFile, FilesThatAreNoTrialOrBreakTheRulesAreDamaged) {
    file_test::scratch_dir dir;
    store::trial_data trial;
    EXPECT_EQ(store::trial_file_read(0, trial), store::data_missing);
    struct damage {
        std::size_t at;
        std::string bytes;
        const char* what;
    };
    const damage cases[] = {
        {0, "XLIT", "another magic"},
        {4, byte(3), "another version"},
        {5, byte(1), "one treatment"},
        {5, byte(10), "ten treatments"},
        {105, byte(0), "a weight of 0"},
        {114, byte(3), "a fourth method"},
        {116, byte(5), "a block size no multiple of 4"},
        {119, byte(4), "four factors"},
        {131, byte(1), "a factor of one level"},
        {431 + 46, byte(4), "a record's treatment 4 of 3"},
        {431 + 47, byte(3), "a record's level 3 of 2"},
        {431 + 50, byte(0), "a record of blocks without its block's size"},
    };
    for (const damage& d : cases) {
        std::string file = two_records;
        file.replace(d.at, d.bytes.size(), d.bytes);
        file_put("CLI0.DAT", file);
        EXPECT_EQ(store::trial_file_read(0, trial), store::trial_damaged) << d.what;
    }
    file_put("CLI0.DAT", two_records.substr(0, 430));
    EXPECT_EQ(store::trial_file_read(0, trial), store::trial_damaged) << "shorter than the header";
    // A record cut short at the end is no allocation.
    file_put("CLI0.DAT", two_records.substr(0, 431 + 108 + 50));
    ASSERT_EQ(store::trial_file_read(0, trial), 0);
    EXPECT_EQ(trial.allocations.size(), 1u);
}

TEST(TrialFile, NewTrialHasItsHeaderAloneAndItsDefinitionIsFixedOnceAPatientIsIn) {
    file_test::scratch_dir dir;
    fixed_source source(5);
    trials_test::clock_at(0, 0);
    store::trial_data trial = fixture_trial();
    ASSERT_EQ(store::trial_file_create(4, trial), 0);
    std::string file = file_bytes("CLI4.DAT");
    ASSERT_EQ(file.size(), 431u);
    EXPECT_EQ(file.substr(0, 379), definition_file.substr(0, 379));  // all but the random bytes
    EXPECT_EQ(file.substr(379, 16), bytes_of(trial.key, 16));
    unsigned char first[store::trial_hash_size];
    store::trial_first_hash(reinterpret_cast<const unsigned char*>(file.data()), first);
    EXPECT_EQ(file.substr(395), i32(0) + bytes_of(first, 32));

    // Without patients a new definition replaces the old; with one it is refused, the file kept.
    store::trial_data two_arms = trial;
    two_arms.definition = trial_test::definition({{"A", 1}, {"B", 1}});
    ASSERT_EQ(store::trial_definition_replace(4, two_arms), 0);
    EXPECT_EQ(file_bytes("CLI4.DAT")[5], 2);
    ASSERT_EQ(store::trial_randomize(4, trial_test::patient("1")).outcome, store::randomize_outcome::allocated);
    std::string with_patient = file_bytes("CLI4.DAT");
    EXPECT_EQ(store::trial_definition_replace(4, trial), store::trial_fixed);
    EXPECT_EQ(file_bytes("CLI4.DAT"), with_patient);
    // An old file's definition likewise: replaced by the chained layout while it has no patient.
    file_put("CLI5.DAT", i32(2) + names({"A", "B"}, 9));
    ASSERT_EQ(store::trial_definition_replace(5, trial), 0);
    EXPECT_EQ(file_bytes("CLI5.DAT").substr(0, 5), "CLIT" + byte(2));
    file_put("CLI6.DAT",
             i32(2) + names({"A", "B"}, 9) + text("", 20) + text("9", 20) + i16(1) + text(when, 24) + byte(0));
    EXPECT_EQ(store::trial_definition_replace(6, trial), store::trial_fixed);
}

TEST(TrialFile, RandomizingWritesTheRecordThenTheHeader) {
    file_test::scratch_dir dir;
    fixed_source source(11);
    trials_test::clock_at(0, 0);
    file_put("CLI7.DAT", header(1, trial_hash_reference::record_1_hash) + record_1 + std::string(30, 'x'));
    // The torn record is cut off; the patient is the second in stratum F (level 2).
    store::randomize_result r = store::trial_randomize(7, trial_test::patient("B-77", {2}));
    ASSERT_EQ(r.outcome, store::randomize_outcome::allocated);
    EXPECT_EQ(r.allocation.sequence, 2);
    EXPECT_EQ(r.allocation.levels[0], 2);
    EXPECT_EQ(r.allocation.block_size % 4, 0);
    unsigned char record[store::trial_record_size];
    store::trial_record_to_bytes(r.allocation, record);
    std::string file = file_bytes("CLI7.DAT");
    ASSERT_EQ(file.size(), 431u + 2 * 108u);
    EXPECT_EQ(file.substr(431, 108), record_1);
    EXPECT_EQ(file.substr(539), bytes_of(record, sizeof record));
    EXPECT_EQ(file.substr(395, 36), i32(2) + bytes_of(r.allocation.hash, 32));
    EXPECT_EQ(store::trial_verify(7, "").verdict, store::trial_verdict::intact);
    // A chart number in the trial already: its allocation, nothing written.
    store::randomize_result again = store::trial_randomize(7, trial_test::patient("A-1234", {1}, "J. Smith"));
    EXPECT_EQ(again.outcome, store::randomize_outcome::already_in_trial);
    EXPECT_EQ(again.allocation.treatment, 2);
    EXPECT_EQ(file_bytes("CLI7.DAT"), file);
    // No level, or no name and no chart number: refused, nothing written.
    EXPECT_EQ(store::trial_randomize(7, trial_test::patient("C-1")).outcome, store::randomize_outcome::level_missing);
    EXPECT_EQ(store::trial_randomize(7, trial_test::patient("", {1})).outcome, store::randomize_outcome::unidentified);
    // A header whose last hash is not the last record's: the chain's end does not hold.
    std::string changed = file;
    changed[400] = static_cast<char>(changed[400] ^ 1);
    file_put("CLI7.DAT", changed);
    EXPECT_EQ(store::trial_randomize(7, trial_test::patient("C-1", {1})).outcome,
              store::randomize_outcome::chain_broken);
    EXPECT_EQ(file_bytes("CLI7.DAT"), changed);
}

TEST(TrialFile, RecordThatCannotBeWrittenWholeIsCutBackAndAHeaderBehindIsCaughtUp) {
    file_test::scratch_dir dir;
    fixed_source source(3);
    const std::string before = header(1, trial_hash_reference::record_1_hash) + record_1;
    file_put("CLI2.DAT", before);
    {
        // Room for 30 bytes of the next record only: the write stops part way.
        file_size_limit limit(before.size() + 30);
        EXPECT_EQ(store::trial_randomize(2, trial_test::patient("C", {1})).outcome,
                  store::randomize_outcome::not_written);
    }
    EXPECT_EQ(file_bytes("CLI2.DAT"), before);
    // The record's write and flush, then the header's: the first two failing write nothing; the
    // header failing leaves the record, one past the count, which the next randomization counts.
    for (int step = 1; step <= 4; ++step) {
        file_put("CLI2.DAT", before);
        store::file_fault_at(step);
        store::randomize_result r = store::trial_randomize(2, trial_test::patient("C", {1}));
        store::file_fault_at(0);
        SCOPED_TRACE(step);
        if (step <= 2) {
            EXPECT_EQ(r.outcome, store::randomize_outcome::not_written);
            EXPECT_EQ(file_bytes("CLI2.DAT"), before);
            continue;
        }
        EXPECT_EQ(r.outcome, store::randomize_outcome::allocated);
        std::string file = file_bytes("CLI2.DAT");
        ASSERT_EQ(file.size(), before.size() + 108);
        EXPECT_TRUE(r.header_behind);
        store::randomize_result next = store::trial_randomize(2, trial_test::patient("D", {1}));
        ASSERT_EQ(next.outcome, store::randomize_outcome::allocated);
        EXPECT_EQ(file_bytes("CLI2.DAT").substr(395, 4), i32(3));
        EXPECT_EQ(store::trial_verify(2, "").verdict, store::trial_verdict::intact);
    }
    // The header one record behind, as a program ended between the two writes leaves it: counted
    // before the next record goes in.
    file_put("CLI2.DAT", header(1, trial_hash_reference::record_1_hash) + record_1 + record_2);
    ASSERT_EQ(store::trial_randomize(2, trial_test::patient("E", {1})).outcome, store::randomize_outcome::allocated);
    std::string file = file_bytes("CLI2.DAT");
    EXPECT_EQ(file.substr(395, 4), i32(3));
    EXPECT_EQ(file.substr(431, 216), record_1 + record_2);
    EXPECT_EQ(store::trial_verify(2, "").verdict, store::trial_verdict::intact);
}

}  // namespace
