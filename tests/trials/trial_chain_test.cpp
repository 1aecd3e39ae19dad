// The hash chain of a trial file: verify finds every byte changed anywhere in the file, a record
// removed, moved or cut from the end, and a receipt that is not in the chain; it takes in the
// record a program ended before counting; and a randomization ended at any step of its writing
// leaves a file that verifies, with every allocation announced in it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/random_source.h"
#include "store/byte_order.h"
#include "store/file_fault.h"
#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "store/trial_randomize.h"
#include "store/trial_verify.h"
#include "tests/support/crash_steps.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/trial_files.h"
#include "tests/trials/clock_at.h"

namespace {

using file_test::file_bytes;
using file_test::file_put;
using store::trial_verdict;

struct fixed_source {
    explicit fixed_source(std::uint64_t seed) { platform::random_fixed(seed); }
    ~fixed_source() { platform::random_system(); }
};

// Trial 0, permuted blocks of 2 or 4 at 1:1 in the strata of Sex, with `patients` allocations.
std::string trial_file(int patients) {
    trial_test::trial_made(0, trial_test::definition({{"Placebo", 1}, {"Aspirin", 1}}, store::trial_method::blocks,
                                                     {2, 4}, {{"Sex", {"M", "F"}}}));
    for (int k = 1; k <= patients; ++k) {
        store::randomize_result r =
            store::trial_randomize(0, trial_test::patient("C" + std::to_string(k), {1 + k % 2}));
        EXPECT_EQ(r.outcome, store::randomize_outcome::allocated);
    }
    return file_bytes("CLI0.DAT");
}

store::trial_verification verified(const std::string& bytes, const std::string& receipt = "") {
    return store::trial_bytes_verify(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), receipt);
}

std::string record_of(const std::string& file, int k) {
    return file.substr(static_cast<std::size_t>(store::trial_header_size + store::trial_record_size * (k - 1)),
                       store::trial_record_size);
}
std::string hash_hex_of(const std::string& file, int k) {
    return store::trial_hash_hex(reinterpret_cast<const unsigned char*>(record_of(file, k).data()) +
                                 store::trial_record_content_size);
}

// The header counting n records, the last hash that of record n.
std::string counted(std::string file, int n) {
    unsigned char count[4];
    store::put_u64(count, static_cast<std::uint32_t>(n), 4);
    file.replace(store::trial_count_offset, 4, reinterpret_cast<const char*>(count), 4);
    file.replace(store::trial_last_hash_offset, 32, record_of(file, n).substr(store::trial_record_content_size));
    return file;
}

TEST(TrialChain, EveryByteChangedAnywhereIsFound) {
    file_test::scratch_dir dir;
    fixed_source source(21);
    trials_test::clock_at(0, 0);
    const std::string file = trial_file(3);
    ASSERT_EQ(file.size(), 431u + 3 * 108u);
    store::trial_verification intact = verified(file);
    EXPECT_EQ(intact.verdict, trial_verdict::intact);
    EXPECT_EQ(intact.records, 3);
    EXPECT_FALSE(intact.header_updated);
    for (std::size_t at = 0; at < file.size(); ++at) {
        for (int flip : {0x01, 0x80}) {
            std::string changed = file;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            EXPECT_NE(verified(changed).verdict, trial_verdict::intact) << "byte " << at << " ^ " << int(flip);
        }
    }
    // What is said of a change in the definition, in a record and in the header.
    struct place {
        std::size_t at;
        trial_verdict verdict;
        int record;
    };
    const place places[] = {
        {10, trial_verdict::record_changed, 1},  // a treatment's name: the first hash changes
        {431 + 108 + 30, trial_verdict::record_changed, 2},
        {431 + 2 * 108 + 80, trial_verdict::record_changed, 3},  // the record's own hash
        {431 + 108, trial_verdict::out_of_order, 2},             // its sequence number
        {400, trial_verdict::header_changed, 0},
        {4, trial_verdict::unknown_version, 0},
    };
    for (const place& p : places) {
        std::string changed = file;
        changed[p.at] = static_cast<char>(changed[p.at] ^ 1);
        store::trial_verification v = verified(changed);
        EXPECT_EQ(v.verdict, p.verdict) << p.at;
        EXPECT_EQ(v.record, p.record) << p.at;
    }
}

TEST(TrialChain, RemovedMovedAndCutRecordsAndTheReceipt) {
    file_test::scratch_dir dir;
    fixed_source source(22);
    const std::string file = trial_file(4);
    const std::string head = file.substr(0, store::trial_header_size);
    const std::string r1 = record_of(file, 1), r2 = record_of(file, 2), r3 = record_of(file, 3),
                      r4 = record_of(file, 4);
    struct case_ {
        const char* what;
        std::string bytes;
        trial_verdict verdict;
        int record;
    };
    const case_ cases[] = {
        {"record 2 removed", head + r1 + r3 + r4, trial_verdict::out_of_order, 2},
        {"records 2 and 3 swapped", head + r1 + r3 + r2 + r4, trial_verdict::out_of_order, 2},
        {"record 4 cut", head + r1 + r2 + r3, trial_verdict::records_missing, 0},
        {"record 4 and half of 3 cut", head + r1 + r2 + r3.substr(0, 50), trial_verdict::records_missing, 0},
        {"two records beyond the count", counted(file, 2), trial_verdict::records_beyond, 0},
    };
    for (const case_& c : cases) {
        store::trial_verification v = verified(c.bytes);
        EXPECT_EQ(v.verdict, c.verdict) << c.what;
        EXPECT_EQ(v.record, c.record) << c.what;
    }
    // The last record cut with the header made to match it: the chain holds, but the receipt of the
    // record cut is not in it; the receipts of the others are, in any case.
    std::string cut = counted(head + r1 + r2 + r3, 3);
    EXPECT_EQ(verified(cut).verdict, trial_verdict::intact);
    EXPECT_EQ(verified(cut, hash_hex_of(file, 4).substr(0, 8)).verdict, trial_verdict::receipt_missing);
    EXPECT_EQ(verified(cut, hash_hex_of(file, 2).substr(0, 8)).verdict, trial_verdict::intact);
    EXPECT_EQ(verified(file, hash_hex_of(file, 4)).verdict, trial_verdict::intact);
    std::string upper = hash_hex_of(file, 3).substr(0, 8);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(verified(file, upper).verdict, trial_verdict::intact);

    // A record the header does not count yet: taken in, the header brought up to date on disk.
    file_put("CLI0.DAT", counted(file, 3) + std::string(20, 'x'));
    store::trial_verification behind = store::trial_verify(0, "");
    EXPECT_EQ(behind.verdict, trial_verdict::intact);
    EXPECT_TRUE(behind.header_updated);
    EXPECT_EQ(behind.records, 4);
    EXPECT_EQ(behind.unfinished_bytes, 20);
    EXPECT_EQ(file_bytes("CLI0.DAT"), file + std::string(20, 'x'));
    EXPECT_FALSE(store::trial_verify(0, "").header_updated);
}

TEST(TrialChain, KilledAtAnyStepNeverLosesAnAnnouncedAllocationNorBreaksTheChain) {
    // The program ended at each step of the randomization's writing in turn; it announces (writes
    // ANNOUNCED) only once trial_randomize has come back. After each end the file verifies, and an
    // announced patient is in it with the treatment announced. The trial starts with its header one
    // record behind, as such an end leaves it, so that catching up is cut at each step too.
    file_test::scratch_dir dir;
    std::string start;
    {
        fixed_source source(23);
        start = counted(trial_file(3), 2);
    }
    int cut = file_test::crash_at_each_step(
        [&start] {
            file_put("CLI0.DAT", start);
            std::remove("ANNOUNCED");
        },
        [] {
            platform::random_fixed(9);
            store::randomize_result r = store::trial_randomize(0, trial_test::patient("NEW", {2}));
            if (r.outcome == store::randomize_outcome::allocated)
                std::ofstream("ANNOUNCED") << r.allocation.treatment << ' ' << r.allocation.sequence;
        },
        [](int step) {
            SCOPED_TRACE(step);
            store::trial_verification v = store::trial_verify(0, "");
            EXPECT_EQ(v.verdict, trial_verdict::intact);
            store::trial_data trial;
            ASSERT_EQ(store::trial_file_read(0, trial), 0);
            EXPECT_EQ(trial.header_count, static_cast<int>(trial.allocations.size()));
            std::ifstream announced("ANNOUNCED");
            int treatment = 0, sequence = 0;
            bool told = static_cast<bool>(announced >> treatment >> sequence);
            if (told) {
                ASSERT_EQ(trial.allocations.size(), 4u);
                EXPECT_EQ(trial_test::trimmed(trial.allocations[3].chart_number), "NEW");
                EXPECT_EQ(trial.allocations[3].treatment, treatment);
                EXPECT_EQ(sequence, 4);
            }
            if (step == 0) {
                EXPECT_TRUE(told);  // the run that got through announced its patient
            }
        });
    // The header caught up (written, synced), the record (written, synced), the header again.
    EXPECT_GE(cut, 6);
}

}  // namespace
