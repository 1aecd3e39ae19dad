// Data sets written by the programs before the layers were reshaped (tests/store/old_layout: one
// of each kind, its catalogue and data file, and its report as the command printed it then at a
// fixed clock) read back as they were: the report the same to the byte, and the data set written
// again giving the same catalogue and data file bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/kind_reports.h"
#include "platform/clock.h"
#include "report/report_sinks.h"
#include "store/catalogue_table.h"
#include "store/data_kinds.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

const fs::path fixtures = fs::path(CORVALE_SOURCE_DIR) / "tests" / "store" / "old_layout";
const char* const kinds[] = {"TAB", "PRO", "MEA", "REG", "DCS", "MET", "MEC", "MEG"};

std::string fixture(const std::string& name) { return file_test::file_bytes((fixtures / name).string().c_str()); }

// Mon Feb  1 14:05:09 1988 in UTC, the clock the fixtures' reports were printed at.
void clock_of_the_fixtures() {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    platform::clock_set(570722709);
}

std::string report_text(const store::data_kind& kind, const void* data) {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = ::open_memstream(&text, &size);
    report::report_target target;
    cli::report_of(kind)(report::utf8_sink(target, out), data);
    std::fclose(out);
    std::string s(text, size);
    std::free(text);
    return s;
}

class OldLayout : public ::testing::Test {
protected:
    void TearDown() override { platform::clock_real(); }
};

TEST_F(OldLayout, EveryKindReadsBackToTheSameReportAndTheSameBytes) {
    clock_of_the_fixtures();
    for (const char* code : kinds) {
        const store::data_kind& kind = *store::data_kind_named(code);
        std::string catalogue = std::string(code) + ".DAT", data_file = std::string(code) + "0.DAT";
        auto sets = std::make_unique<store::data_sets>();
        void* data = kind.data_in(*sets);
        {
            file_test::scratch_dir folder;
            fs::copy_file(fixtures / catalogue, catalogue);
            fs::copy_file(fixtures / data_file, data_file);
            store::catalogue_table table;
            ASSERT_TRUE(store::catalogue_table_load(catalogue.c_str(), table)) << code;
            ASSERT_EQ(table.count, 1) << code;
            ASSERT_EQ(kind.read(data, table.records[0]), 0) << code;
            EXPECT_EQ(report_text(kind, data), fixture(std::string(code) + ".report.txt")) << code;
        }
        file_test::scratch_dir fresh;
        store::catalogue_record record;
        std::string title = std::string("Old layout ") + code;
        title.resize(60, ' ');
        std::snprintf(record.title, sizeof record.title, "%s", title.c_str());
        record.number = store::number_new;
        ASSERT_EQ(kind.write(data, record), 0) << code;
        EXPECT_EQ(file_test::file_bytes(catalogue.c_str()), fixture(catalogue)) << code;
        EXPECT_EQ(file_test::file_bytes(data_file.c_str()), fixture(data_file)) << code;
    }
}

}  // namespace
