// The trial file byte for byte: the header rewritten in place, patients added after whole records.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <cstring>

#include "tests/support/scratch_dir.h"
#include "trials/trial_file.h"

namespace {

using file_test::file_bytes;
using file_test::file_put;
using file_test::from_hex;

const std::string header_hex =
    "03000000506c616365626f2020200044"
    "72756720412020202000447275672042"
    "20202020002020202020202020202000"
    "20202020202020202020002020202020"
    "20202020200020202020202020202020"
    "00202020202020202020200020202020"
    "20202020202000";

const std::string patient_hex =
    "536d697468204a6f686e202020202020"
    "2020202000412d313233342020202020"
    "20202020202020202000020054687520"
    "4a616e2020312031303a30303a303020"
    "323032360000";

trials::trial_header three_treatments() {
    trials::trial_header header;
    header.treatment_count = 3;
    const char* names[3] = {"Placebo   ", "Drug A    ", "Drug B    "};
    for (int t = 0; t < trials::treatment_limit; ++t) {
        std::snprintf(header.treatment_names[t], 11, "%-10s", t < 3 ? names[t] : "");
    }
    return header;
}

trials::patient_record smith(std::int16_t treatment = 2) {
    trials::patient_record patient;
    std::snprintf(patient.patient_name, 21, "%-20s", "Smith John");
    std::snprintf(patient.chart_number, 21, "%-20s", "A-1234");
    patient.treatment = treatment;
    std::snprintf(patient.randomization_time, 25, "Thu Jan  1 10:00:00 2026");
    return patient;
}

// Lets writes beyond limit bytes fail (EFBIG) for the life of the object.
struct file_size_limit {
    rlimit old{};
    explicit file_size_limit(rlim_t limit) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit lower = old;
        lower.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    ~file_size_limit() { setrlimit(RLIMIT_FSIZE, &old); }
};

TEST(TrialFile, RecordsAreWrittenAndReadByteForByte) {
    unsigned char bytes[trials::trial_header_size];
    trials::trial_header_to_bytes(three_treatments(), bytes);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), sizeof bytes), from_hex(header_hex));
    unsigned char record[trials::patient_record_size];
    trials::patient_record_to_bytes(smith(), record);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(record), sizeof record), from_hex(patient_hex));

    trials::trial_header header;
    trials::trial_header_from_bytes(reinterpret_cast<const unsigned char*>(from_hex(header_hex).data()), header);
    EXPECT_EQ(header.treatment_count, 3);
    EXPECT_STREQ(header.treatment_names[2], "Drug B    ");
    EXPECT_STREQ(header.treatment_names[8], "          ");
    trials::patient_record patient;
    std::string negative = from_hex(patient_hex);
    negative[42] = '\xfe';
    negative[43] = '\xff';  // -2: the treatment is a signed 16-bit number
    trials::patient_record_from_bytes(reinterpret_cast<const unsigned char*>(negative.data()), patient);
    EXPECT_STREQ(patient.chart_number, "A-1234              ");
    EXPECT_EQ(patient.treatment, -2);
    EXPECT_STREQ(patient.randomization_time, "Thu Jan  1 10:00:00 2026");
}

TEST(TrialFile, HeaderIsRewrittenInPlaceAheadOfThePatients) {
    file_test::scratch_dir dir;
    ASSERT_EQ(trials::trial_header_write(4, three_treatments()), 0);  // created when missing
    EXPECT_EQ(file_bytes("CLI4.DAT"), from_hex(header_hex));
    ASSERT_EQ(trials::patient_record_append(4, smith(3)), 0);
    ASSERT_EQ(trials::patient_record_append(4, smith(1)), 0);
    std::string patients = file_bytes("CLI4.DAT").substr(trials::trial_header_size);

    // Fewer treatments: the count changes, the dropped names stay, the patients are untouched,
    // treatment 3 included.
    trials::trial_header fewer = three_treatments();
    fewer.treatment_count = 2;
    ASSERT_EQ(trials::trial_header_write(4, fewer), 0);
    std::string after = file_bytes("CLI4.DAT");
    ASSERT_EQ(after.size(), static_cast<std::size_t>(trials::trial_header_size + 2 * trials::patient_record_size));
    EXPECT_EQ(after.substr(0, 4), std::string("\x02\0\0\0", 4));
    EXPECT_EQ(after.substr(4, trials::trial_header_size - 4), from_hex(header_hex).substr(4));
    EXPECT_EQ(after.substr(trials::trial_header_size), patients);
    EXPECT_EQ(patients[42], 3);

    trials::trial_header read;
    ASSERT_EQ(trials::trial_header_read(4, read), 0);
    EXPECT_EQ(read.treatment_count, 2);
    EXPECT_STREQ(read.treatment_names[2], "Drug B    ");
}

TEST(TrialFile, MissingOrShortHeaderIsNotRead) {
    file_test::scratch_dir dir;
    trials::trial_header header = three_treatments();
    EXPECT_EQ(trials::trial_header_read(0, header), -1);
    file_put("CLI0.DAT", from_hex(header_hex).substr(0, 102));
    EXPECT_EQ(trials::trial_header_read(0, header), -1);
    EXPECT_EQ(trials::patient_record_append(0, smith()), -2);
    EXPECT_EQ(file_bytes("CLI0.DAT").size(), 102u);
}

TEST(TrialFile, PatientGoesAfterTheLastWholeRecord) {
    file_test::scratch_dir dir;
    // A header, one patient and the first 30 bytes of a torn one.
    std::string torn = from_hex(header_hex) + from_hex(patient_hex) + std::string(30, 'x');
    file_put("CLI7.DAT", torn);
    EXPECT_EQ(trials::patient_record_count(static_cast<off_t>(torn.size())), 1);
    ASSERT_EQ(trials::patient_record_append(7, smith(1)), 0);
    std::string second = from_hex(patient_hex);
    second[42] = 1;
    EXPECT_EQ(file_bytes("CLI7.DAT"), from_hex(header_hex) + from_hex(patient_hex) + second);
}

TEST(TrialFile, RecordThatCannotBeWrittenWholeIsCutBack) {
    file_test::scratch_dir dir;
    std::string before = from_hex(header_hex) + from_hex(patient_hex);
    file_put("CLI2.DAT", before);
    {
        // Room for 30 bytes of the next record only: the write stops part way.
        file_size_limit limit(before.size() + 30);
        EXPECT_EQ(trials::patient_record_append(2, smith()), -2);
    }
    EXPECT_EQ(file_bytes("CLI2.DAT"), before);
    EXPECT_EQ(trials::patient_record_append(2, smith()), 0);
    EXPECT_EQ(file_bytes("CLI2.DAT"), before + from_hex(patient_hex));
}

TEST(TrialFile, HeaderThatCannotBeWrittenIsReported) {
    file_test::scratch_dir dir;
    file_size_limit limit(50);
    EXPECT_EQ(trials::trial_header_write(1, three_treatments()), -2);
}

}  // namespace
