// A trial file written by the programs before the layers were reshaped (tests/store/old_layout/
// CLI0.DAT: two treatments, three patients) reads back field by field, and its header and records
// written again give the same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"
#include "trials/trial_file.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixture = fs::path(CORVALE_SOURCE_DIR) / "tests" / "store" / "old_layout" / "CLI0.DAT";

std::string trimmed(const char* field) {
    std::string s(field);
    return s.substr(0, s.find_last_not_of(' ') + 1);
}

TEST(OldLayout, TrialFileReadsBackAndWritesTheSameBytes) {
    std::string bytes = file_test::file_bytes(fixture.string().c_str());
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(trials::trial_header_size + 3 * trials::patient_record_size));
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    trials::trial_header header;
    trials::trial_header_from_bytes(in, header);
    EXPECT_EQ(header.treatment_count, 2);
    EXPECT_EQ(trimmed(header.treatment_names[0]), "Aspirin");
    EXPECT_EQ(trimmed(header.treatment_names[1]), "Placebo");
    const char* const charts[] = {"1001", "1002", "1003"};
    trials::patient_record patients[3];
    for (int k = 0; k < 3; ++k) {
        trials::patient_record_from_bytes(in + trials::patient_record_offset(k), patients[k]);
        EXPECT_EQ(trimmed(patients[k].chart_number), charts[k]);
        EXPECT_EQ(patients[k].treatment, 1 + k % 2);
        EXPECT_EQ(std::string(patients[k].randomization_time), "Mon Feb  1 14:05:09 1988");
    }
    EXPECT_EQ(trimmed(patients[1].patient_name), "Bob Jones");

    file_test::scratch_dir folder;
    ASSERT_EQ(trials::trial_file_create(0, header), 0);
    for (const trials::patient_record& p : patients) ASSERT_EQ(trials::patient_record_append(0, p), 0);
    EXPECT_EQ(file_test::file_bytes("CLI0.DAT"), bytes);
}

}  // namespace
