// A trial file written by the programs before the layers were reshaped (tests/store/old_layout/
// CLI0.DAT: two treatments, three patients) reads back field by field, its header and records
// written again give the same bytes, and its trial randomizes on as a simple one: a record of the
// old layout after the three.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/random_source.h"
#include "store/trial_file.h"
#include "store/trial_randomize.h"
#include "store/trial_verify.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/trial_files.h"
#include "tests/trials/clock_at.h"

namespace {

namespace fs = std::filesystem;

// The tests read this file and never write to it; the second one works on a copy.
const fs::path fixture = fs::path(CORVALE_SOURCE_DIR) / "tests" / "store" / "old_layout" / "CLI0.DAT";

// The field must end in a NUL. "Bob Jones" followed by blanks has its last non-blank at index 8,
// so 9 characters are kept; in an all-blank field npos + 1 wraps to 0 and the result is empty.
std::string trimmed(const char* field) {
    std::string s(field);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

// The bytes are decoded into structs, then encoded from those structs alone, so content dropped or
// altered on the way shows up in the final comparison.
TEST(OldLayout, TrialFileReadsBackAndWritesTheSameBytes) {
    std::string bytes = file_test::file_bytes(fixture.string().c_str());
    // Stops the test unless header and three records are there in full, since the reads below use
    // fixed offsets into the buffer.
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(store::old_trial_header_size + 3 * store::old_trial_record_size));
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    store::old_trial_header header;
    store::old_trial_header_from_bytes(in, header);
    EXPECT_EQ(header.treatment_count, 2);
    EXPECT_EQ(trimmed(header.treatment_names[0]), "Aspirin");
    EXPECT_EQ(trimmed(header.treatment_names[1]), "Placebo");
    const char* const charts[] = {"1001", "1002", "1003"};
    store::old_patient_record patients[3];
    for (int k = 0; k < 3; ++k) {
        store::old_patient_record_from_bytes(in + store::old_trial_header_size + store::old_trial_record_size * k,
                                             patients[k]);
        EXPECT_EQ(trimmed(patients[k].chart_number), charts[k]);
        // Treatments count from 1 and alternate here: k = 0, 1, 2 gives 1, 2, 1.
        EXPECT_EQ(patients[k].treatment, 1 + k % 2);
        EXPECT_EQ(std::string(patients[k].randomization_time), "Mon Feb  1 14:05:09 1988");
    }
    EXPECT_EQ(trimmed(patients[1].patient_name), "Bob Jones");

    // Sized in advance because the encoder writes through a bare pointer into the string's own
    // storage.
    std::string written(static_cast<std::size_t>(store::old_trial_header_size), '\0');
    store::old_trial_header_to_bytes(header, reinterpret_cast<unsigned char*>(written.data()));
    for (const store::old_patient_record& p : patients) {
        std::string record(static_cast<std::size_t>(store::old_trial_record_size), '\0');
        store::old_patient_record_to_bytes(p, reinterpret_cast<unsigned char*>(record.data()));
        written += record;
    }
    EXPECT_EQ(written, bytes);
}

TEST(OldLayout, TrialRandomizesOnAsASimpleOne) {
    std::string bytes = file_test::file_bytes(fixture.string().c_str());
    file_test::scratch_dir folder;
    file_test::file_put("CLI0.DAT", bytes);
    // Fixes the random source so that the draw is the same on each run.
    platform::random_fixed(8);
    // Must come before the randomizing: 10:30:00 is the time expected in the added record.
    trials_test::clock_at(30, 0);
    store::trial_data trial;
    ASSERT_EQ(store::trial_file_read(0, trial), 0);
    EXPECT_EQ(trial.layout, store::trial_layout::old_layout);
    EXPECT_EQ(trial.definition.method, store::trial_method::simple);
    ASSERT_EQ(trial.allocations.size(), 3u);
    EXPECT_EQ(trimmed(trial.allocations[1].patient_name), "Bob Jones");

    store::randomize_result r = store::trial_randomize(0, trial_test::patient("1004", {}, "Ann Lee"));
    // Restored as soon as the draw is done, before the next assertion can leave the test.
    platform::random_system();
    ASSERT_EQ(r.outcome, store::randomize_outcome::allocated);
    EXPECT_EQ(r.allocation.sequence, 4);
    std::string after = file_test::file_bytes("CLI0.DAT");
    // Exactly one record longer, which also keeps the decoding at offset bytes.size() within the
    // buffer.
    ASSERT_EQ(after.size(), bytes.size() + store::old_trial_record_size);
    // The old header and three records must stay untouched, so the patient is purely appended.
    EXPECT_EQ(after.substr(0, bytes.size()), bytes);
    store::old_patient_record added;
    store::old_patient_record_from_bytes(reinterpret_cast<const unsigned char*>(after.data()) + bytes.size(), added);
    EXPECT_EQ(trimmed(added.chart_number), "1004");
    EXPECT_EQ(trimmed(added.patient_name), "Ann Lee");
    // Compared with the returned allocation, not a fixed number, so file and caller must agree
    // whichever treatment was drawn.
    EXPECT_EQ(added.treatment, r.allocation.treatment);
    EXPECT_EQ(std::string(added.randomization_time), "Thu Jan  1 10:30:00 2026");
    // A chart number of the old patients is known; the file has no chain to verify.
    EXPECT_EQ(store::trial_randomize(0, trial_test::patient("1002")).outcome,
              store::randomize_outcome::already_in_trial);
    EXPECT_EQ(store::trial_verify(0, "").verdict, store::trial_verdict::old_layout);
}

}  // namespace
