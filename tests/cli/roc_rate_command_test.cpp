// The ROC and incidence-rate kinds through the corvale command: import, list, export back to the
// same data file byte for byte, the report; a rounding said on standard error; bad files refused
// with the file's name, line and reason, status 1 and nothing written.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "store/catalogue_table.h"
#include "store/data_kinds.h"
#include "tests/cli/command_run.h"

namespace {

using cli_test::corvale;

const char* const roc_csv =
    "Biopsy,CRP,PCT\n1,12.5,0.8\n0,3,\n1,7,1.25\n0,2.25,0.1\n1,9,0.3\n0,4,0.35\n# lower values,PCT\n";
// The text gives no time unit, so the import has to fill one in; the export then writes it out as
// "# time unit,years".
const char* const rate_csv = "group,events,person-time\nSmokers,15,1200\nFormer,30,1500\nNever,8,900\n# per,1000\n";

// Runs one chain for both kinds: import, list, export, import of the exported text, report. The
// exported text becomes data set 2, so the report on number 2 shows that the results survive the
// round trip.
TEST(RocRateCommands, ImportListExportAndReportEachKind) {
    struct kind_case {
        const char* kind;
        const char* csv;
        // Kept apart from csv because the two can differ: the RAT export has a time unit line that
        // its input lacks.
        const char* exported;  // the CSV written back
        // Line feeds at both ends make this match a whole line, spacing included. CRP is 12.5, 7
        // and 9 with status 1 against 3, 2.25 and 4 with status 0, so all nine pairs are in the
        // right order and the area is 1 with no spread. The rate is 15 / 1200 * 1000 = 12.50.
        const char* report_line;
    } cases[] = {
        {"ROC", roc_csv,
         "Biopsy,CRP,PCT\n1,12.5,0.8\n0,3,\n1,7,1.25\n0,2.25,0.1\n1,9,0.3\n0,4,0.35\n# lower values,PCT\n",
         "\n AUC, CRP (DeLong)                          1.000       1.000 to      1.000\n"},
        {"RAT", rate_csv,
         "group,events,person-time\nSmokers,15,1200\nFormer,30,1500\nNever,8,900\n# time unit,years\n# per,1000\n",
         "\n Rate per 1000 years, Smokers (exact)       12.50       6.996 to      20.62\n"},
    };
    for (const kind_case& c : cases) {
        SCOPED_TRACE(c.kind);
        file_test::scratch_dir dir;
        file_test::file_put("cohort.csv", c.csv);
        std::string kind = c.kind;
        cli_test::run_result imported = corvale("import " + kind + " cohort.csv");
        ASSERT_EQ(imported.status, 0) << imported.err;
        EXPECT_EQ(imported.out, "1\tcohort\n");
        EXPECT_EQ(imported.err, "");
        EXPECT_EQ(corvale("list " + kind).out, "1\tcohort\n");
        std::string data_file = file_test::file_bytes((kind + "0.DAT").c_str());
        // Two empty strings would compare equal further down, so an empty data file has to end the
        // test here.
        ASSERT_FALSE(data_file.empty());

        cli_test::run_result exported = corvale("export " + kind + " 1");
        ASSERT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out, c.exported);
        file_test::file_put("back.csv", exported.out);
        ASSERT_EQ(corvale("import " + kind + " back.csv").status, 0);
        // The two imports used different file names, so equal bytes also show that the data file
        // does not depend on the name.
        EXPECT_EQ(file_test::file_bytes((kind + "1.DAT").c_str()), data_file);

        cli_test::run_result report = corvale("report " + kind + " 2");
        ASSERT_EQ(report.status, 0) << report.err;
        EXPECT_NE(report.out.find(c.report_line), std::string::npos) << report.out;
        // The perfect separation by CRP has zero variance, where a 0 / 0 could print as nan; the
        // search covers the whole report.
        EXPECT_EQ(report.out.find("nan"), std::string::npos) << report.out;
    }
}

TEST(RocRateCommands, ValuesRoundedToFourDecimalsAreSaidAndTheImportGoesOn) {
    file_test::scratch_dir dir;
    file_test::file_put("probabilities.csv", "Cancer,Model\n1,0.912345\n0,0.25\n1,0.77777\n0,0.1\n");
    cli_test::run_result r = corvale("import ROC probabilities.csv");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1\tprobabilities\n");
    EXPECT_EQ(r.err,
              "corvale: probabilities.csv:2: column 2: \"0.912345\" rounded to 4 decimals, 0.9123; 1 more values "
              "rounded likewise\n");
    // The export shows that the rounded values are what was stored, and that no zeros are padded
    // on: 0.25 stays 0.25.
    EXPECT_EQ(corvale("export ROC 1").out, "Cancer,Model\n1,0.9123\n0,0.25\n1,0.7778\n0,0.1\n");
}

TEST(RocRateCommands, BadFilesAreOneLineStatusOneAndNothingWritten) {
    struct bad_file {
        const char* kind;
        const char* text;
        const char* message;  // after "corvale: bad.csv"
    } bad_files[] = {
        {"ROC", "s,t\n1,2\n2,3\n", ":3: column 1: \"2\": the status must be 0 or 1"},
        {"ROC", "s,t\n1,2\n1,3\n", ": no patient has status 0: the condition must be absent in some"},
        {"ROC", "s,t\n0,2\n0,3\n", ": no patient has status 1: the condition must be present in some"},
        {"ROC", "s,t\n1,2\n0,n/a\n", ":3: column 2: \"n/a\" is not a number"},
        {"ROC", "s,a,b,c\n1,2,3,4\n0,1,2,3\n", ":1: 4 columns: there can be at most 2 tests"},
        {"RAT", "g,e,t\nA,-2,10\n", ":2: column 2: \"-2\": events cannot be negative"},
        {"RAT", "g,e,t\nA,1.5,10\n", ":2: column 2: \"1.5\" is not a whole number"},
        {"RAT", "g,e,t\nA,1,0\n", ":2: column 3: \"0\": the person-time must be above 0"},
        {"RAT", "g,e,t\nA,1,2\nB,1,2\nC,1,2\nD,1,2\nE,1,2\nF,1,2\n", ":7: row 6: at most 5 groups can be stored"},
        {"RAT", "g,e,t\nA,1,2\n# per,365\n", ":3: column 2: \"365\": the rates are per 1, 100, 1000, 10000 or 100000"},
    };
    file_test::scratch_dir dir;
    platform::memory_console_start();
    // Both kinds get a valid data set first, so a refused import has catalogues and data files
    // that it could alter.
    file_test::file_put("good.csv", roc_csv);
    ASSERT_EQ(corvale("import ROC good.csv").status, 0);
    file_test::file_put("good.csv", rate_csv);
    ASSERT_EQ(corvale("import RAT good.csv").status, 0);
    // Builds 2001 rows, one above the limit. The statuses alternate 0, 1, 0 so that both occur and
    // the count is what gets refused.
    std::string rows = "s,t\n";
    for (int k = 0; k < 2001; ++k) rows += std::to_string(k % 2) + ",1\n";
    for (const bad_file& b : bad_files) {
        file_test::file_put("bad.csv", b.text);
        // Taken after bad.csv is written, so that the file itself does not count as a change.
        auto before = cli_test::folder_now();
        cli_test::run_result r = corvale(std::string("import ") + b.kind + " bad.csv");
        EXPECT_EQ(r.status, 1) << b.text;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("corvale: bad.csv") + b.message + "\n") << b.text;
        EXPECT_TRUE(cli_test::folder_now() == before) << b.text;
    }
    file_test::file_put("bad.csv", rows);
    cli_test::run_result r = corvale("import ROC bad.csv");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "corvale: bad.csv:2002: row 2001: at most 2000 patients can be stored\n");
}

// PRINT.OUT's CR LF as line feeds, and every date line (the clock differs from run to run) as
// "<date>".
std::string comparable(const std::string& text) {
    std::string out;
    // A carriage return is dropped just where a line feed follows at once; one standing alone
    // stays and would show as a difference.
    for (std::size_t k = 0; k < text.size(); ++k)
        if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')) out += text[k];
    // Matches fifty blanks, then a date such as "Mon Feb  1 14:05:09 1988" and its line feed; [
    // 0-9] takes the blank before a one-digit day. The replacement puts the line feed back, so the
    // line count is kept.
    return std::regex_replace(
        out, std::regex(" {50}[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n"), "<date>\n");
}

// Compares two ways to the same pages. The command goes first because its import stores the data
// set that the screen then reads. The ROC keys print four times, moving on with F5, F5 and F6; the
// RAT keys print twice, with F8 between.
TEST(RocRateCommands, TheReportIsWhatF4PrintsFromEveryViewInTurn) {
    using namespace platform;
    struct screen_case {
        const char* kind;
        const char* csv;
        // Both screens share this signature, so one loop runs either; data is untyped and must be
        // what the same kind's read has filled.
        ui::results_outcome (*results)(void* data, const store::catalogue_record& record);
        std::vector<int> keys;  // F4 and "n" (no more copies) on every view in turn, then Esc
    } cases[] = {
        {"ROC",
         roc_csv,
         biostat::roc_results,
         {key_f4, 'n', key_f5, key_f4, 'n', key_f5, key_f4, 'n', key_f6, key_f4, 'n', key_esc}},
        {"RAT", rate_csv, biostat::rate_results, {key_f4, 'n', key_f8, key_f4, 'n', key_esc}},
    };
    for (const screen_case& c : cases) {
        SCOPED_TRACE(c.kind);
        file_test::scratch_dir dir;
        file_test::file_put("cohort.csv", c.csv);
        ASSERT_EQ(corvale(std::string("import ") + c.kind + " cohort.csv").status, 0);
        cli_test::run_result report = corvale(std::string("report ") + c.kind + " 1");
        ASSERT_EQ(report.status, 0) << report.err;

        memory_console_start();
        const store::data_kind& kind = *store::data_kind_named(c.kind);
        store::catalogue_table listed;
        ASSERT_TRUE(store::catalogue_table_load(kind.catalogue_file, listed));
        auto sets = std::make_unique<store::data_sets>();
        void* data = kind.data_in(*sets);
        ASSERT_EQ(kind.read(data, listed.records[0]), 0);
        // The keys are queued before the call, because the screen takes them while it runs.
        for (int key : c.keys) memory_keys({key});
        c.results(data, listed.records[0]);
        // A key left over would mean that the screen closed before the whole sequence was used.
        EXPECT_EQ(memory_keys_left(), 0);
        std::string printed = comparable(file_test::file_bytes("PRINT.OUT"));
        // Without this check an empty PRINT.OUT and an empty report would pass as equal.
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(comparable(report.out), printed);
    }
}

}  // namespace
