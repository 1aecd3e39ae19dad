// Export then import of every kind of data set: the new data file is byte for byte the old one,
// its record carries the given title, and the CSV reads as its layout says.
#include <gtest/gtest.h>

#include <string>

#include "platform/memory_console.h"
#include "store/catalogue_table.h"
#include "tests/cli/cli_data_sets.h"
#include "tests/cli/command_run.h"

namespace {

using cli_test::corvale;

// Checks that data sets survive the way through CSV, with files in the current folder as the only
// link between the test and the command. In the first test a row's write function stores a data
// set, the command exports it and imports it again under a new title, and the two data files are
// compared. The command counts data sets from 1 and the file names from 0, so set 1 of TAB is
// TAB0.DAT and its copy, set 2, is TAB1.DAT. The later tests start from CSV text or from spoilt
// files. Each case needs a scratch folder of its own, or the numbers would shift.
struct round_trip {
    const char* kind;
    void (*write)();
    const char* title;
    std::string csv_start;  // the first lines of the export
};

// These wrappers fix the arguments of the shared writers, so that each fits the plain function
// pointer in a row of trips.
void table() { cli_test::table_written(); }
void one_proportion() { cli_test::proportions_written(1); }
void three_proportions() { cli_test::proportions_written(3); }
// The flag tells paired from unpaired columns; with a single column the export carries a
// hypothetical mean instead of a second column.
void one_mean() { cli_test::means_written(1, false); }
void paired_means() { cli_test::means_written(2, true); }
void unpaired_means() { cli_test::means_written(2, false); }
void regression() { cli_test::regression_written(200); }
void decision_set() { cli_test::decision_written(); }
void meta_set() { cli_test::meta_written(); }
void mean_differences() { cli_test::mec_written(false); }
void standardized() { cli_test::mec_written(true); }
// The flag comes out as the '# ratio' line of the export: yes here, no for the differences.
void hazard_ratios() { cli_test::meg_written(true); }
void differences() { cli_test::meg_written(false); }
void meta_subgroups() { cli_test::meta_subgroups_written(); }
void meg_subgroups() { cli_test::meg_subgroups_written(); }
void groups() { cli_test::groups_written(); }
void survival() { cli_test::sur_written(); }
void two_readers() { cli_test::agr_written(true); }
void before_after() { cli_test::agr_written(false); }
// Both designs share the same strata and counts, so their expected exports differ only in the '#
// design' line.
void cohort_strata() { cli_test::str_written(true); }
void case_control_strata() { cli_test::str_written(false); }
void multiple_regression() { cli_test::mlr_written(); }

// Has to stay above trips: objects at namespace scope in one file are built in the order they are
// defined, and trips joins this string to others while it is being built.
const std::string mec_rows =
    "study,patients treated,mean treated,SD treated,patients control,mean control,SD control\n"
    "Vickers,201,23.4,11.2,198,27.1,12\n\"Haake, GER\",387,41.25,20.5,380,45,21.75\nMüller,2,-0.1,0.001,40,0.3,0.25\n";

// The rows gather the awkward cases. A name is quoted when it holds a comma or a quote, starts
// with a blank, or starts with # and would look like one of the setting lines. Columns of unequal
// length leave empty cells: in GRP the third group has two values, so its cell is empty from the
// third row on. MLR writes a missing value as NA. Where the expected text stops early, as after
// '150,' in REG, the comparison of the data files covers the rest.
const round_trip trips[] = {
    {"TAB", table, "Smoking",
     "Smoker,Yes,No ß\nNever,12,188\n\"Past, 5y\",30,170\n\"Now \"\"Q\"\"\",0,99999\n# column variable,Cancer\n"},
    {"PRO", one_proportion, "Cure",
     "Drug,with event,without event\nAspirin,7,0\n# event,Cured\n# hypothetical proportion,0.35\n"},
    {"PRO", three_proportions, "Cure",
     "Drug,with event,without event\nAspirin,7,0\n\" Placebo\",8,13\n\"# three\",9,26\n# event,Cured\n"},
    {"MEA", one_mean, "Weights", "Before\n60\n60.333333333333336\n60.666666666666664\n61\n# hypothetical mean,70.1\n"},
    {"MEA", paired_means, "Weights", "Before,After\n60,-1.5e-07\n"},
    {"MEA", unpaired_means, "Weights", "Before,After\n60,-1.5e-07\n60.333333333333336,-3e-07\n"},
    {"REG", regression, "Height", "Height,Weight\n150,"},
    {"DCS", decision_set, "Worked example",
     "input,value\ndisease,Appendicitis\ntest,Ultrasound\ntreatment,Surgery\n"
     "pre-test probability,0.3\nsensitivity,0.9\nspecificity,0.8\nutility of no disease,1\n"},
    {"MET", meta_set, "Beta blockers",
     "study,events treated,patients treated,events control,patients control\nNorway,98,945,152,939\n"
     "BHAT 1982,138,1916,188,1921\nGöteborg,40,698,62,697\n# outcome,Death\n"},
    {"MEC", mean_differences, "Acupuncture",
     mec_rows + "# standardized,no\n# outcome,Pain score\n# treatment group,Acupunct.\n# control group,Sham\n"},
    {"MEC", standardized, "Acupuncture SMD", mec_rows + "# standardized,yes\n"},
    {"MEG", hazard_ratios, "Statins",
     "study,estimate,lower limit,upper limit\n4S,0.7,0.58,0.85\nWOSCOPS,0.69,0.51,0.92\nCARE,0.76,0.64,0.91\n"
     "LIPID,0.78,0.69,0.87\n\"\"\"AF\"\", TEX\",0.63,0.5,0.79\n# ratio,yes\n# measure,Hazard rat\n"
     "# treatment group,Statin\n# control group,Placebo\n"},
    {"MEG", differences, "Differences",
     "study,estimate,lower limit,upper limit\n4S,-1.5,-3.25,0.25\nWOSCOPS,0.1,-0.5,0.7\n"
     "CARE,-2,-2,-0.001\n# ratio,no\n# measure,Mean diff.\n"},
    // With subgroups the last column: an empty cell for a study in none.
    {"MET", meta_subgroups, "Subgroups",
     "study,events treated,patients treated,events control,patients control,subgroup\nS1,5,100,10,100,Young\n"
     "S2,6,100,11,100,Old\n"},
    {"MEG", meg_subgroups, "Subgroups",
     "study,estimate,lower limit,upper limit,subgroup\nA,0.7,0.5,0.98,Men\nB,0.9,0.6,1.35,\nC,0.8,0.7,0.91,Men\n"},
    {"GRP", groups, "Blood pressure",
     "Placebo,\"Low, 5mg\",High ü,Top\n120.5,125,110,1e-04\n131,0.3333333333333333,112.5,150\n"
     "118.25,140,,151\n,99999999,,149\n,-9999999,,\n# variable,SBP\n"},
    {"SUR", survival, "AML", "Weeks,Relapse,Arm\n9,1,Maintained\n13,1,Maintained\n"},
    {"AGR", two_readers, "Two readers",
     "Reader A,Normal,Bénin,Cancer\nNormal,22,5,2\nBénin,7,14,4\nCancer,1,3,19\n# column variable,Reader B\n"},
    {"AGR", before_after, "Before and after", "Before,Yes,No\nYes,794,150\nNo,86,570\n# column variable,After\n"},
    {"STR", cohort_strata, "Smoking by age",
     "stratum,exposed with outcome,exposed without outcome,unexposed with outcome,unexposed without outcome\n"
     "Under 40,41,13,216,147\n40 to 59,66,31,373,259\n\"60, more\",25,10,120,90\n# exposure,Smoker\n# outcome,Cancer\n"
     "# design,cohort\n"},
    {"STR", case_control_strata, "Smoking by age",
     "stratum,exposed with outcome,exposed without outcome,unexposed with outcome,unexposed without outcome\n"
     "Under 40,41,13,216,147\n40 to 59,66,31,373,259\n\"60, more\",25,10,120,90\n# exposure,Smoker\n# outcome,Cancer\n"
     "# design,case-control\n"},
    {"MLR", multiple_regression, "Cars",
     "mpg,wt,\"cyl, n\"\n21,2.62,six ü\n21,2.875,six ü\n22.8,2.32,four\n21.4,3.215,six ü\n18.7,3.44,eight\n"
     "18.1,3.46,six ü\n14.3,3.57,eight\n24.4,3.19,four\n22.8,3.15,four\n19.2,NA,six ü\n"},
};

TEST(CsvRoundTrip, ExportThenImportOfEveryKindGivesTheSameDataFileByteForByte) {
    for (const round_trip& t : trips) {
        file_test::scratch_dir dir;
        // The writers run in this process, not in the command, so the console is set up here
        // before they are called.
        platform::memory_console_start();
        t.write();
        std::string kind = t.kind;
        std::string original = file_test::file_bytes((kind + "0.DAT").c_str());
        // Without this, two files that both came back empty would pass as equal below.
        ASSERT_FALSE(original.empty()) << kind;

        cli_test::run_result exported = corvale("export " + kind + " 1 set.csv");
        // A failed ASSERT leaves the whole test, so the kinds further down are not tried; a failed
        // EXPECT lets the loop go on.
        ASSERT_EQ(exported.status, 0) << kind << exported.err;
        std::string csv = file_test::file_bytes("set.csv");
        // If the export is shorter than csv_start, substr returns what there is and the comparison
        // fails without an exception.
        EXPECT_EQ(csv.substr(0, t.csv_start.size()), t.csv_start) << csv;
        EXPECT_EQ(corvale("export " + kind + " 1").out, csv) << "the same on standard output";

        cli_test::run_result imported = corvale("import " + kind + " set.csv --title 'Read back'");
        ASSERT_EQ(imported.status, 0) << kind << imported.err;
        EXPECT_EQ(imported.err, "");
        EXPECT_EQ(imported.out, "2\tRead back\n");
        // The titles of the two sets differ while their files must be equal, so the title may not
        // be part of the data file; the list below is where it shows.
        EXPECT_EQ(file_test::file_bytes((kind + "1.DAT").c_str()), original) << kind << "\n" << csv;
        cli_test::run_result listed = corvale("list " + kind);
        EXPECT_EQ(listed.out, "1\t" + std::string(t.title) + "\n2\tRead back\n");
    }
}

TEST(CsvRoundTrip, TheTitleIsTheFileNameUnlessGivenAndSemicolonFilesTakeADecimalComma) {
    file_test::scratch_dir dir;
    // A byte order mark, semicolons, CRLF line ends and a row with both cells empty, all in one
    // file. The x of the header also ends the escape \xBF; a name starting with a to f or a digit
    // would be swallowed by it.
    file_test::file_put("heights.v2.csv", "\xEF\xBB\xBFx;y\r\n1,5;2,25\r\n;\r\n3;-4,125e1\r\n");
    // The kind is accepted in small letters. Only the last extension is dropped for the title, so
    // heights.v2.csv becomes heights.v2.
    cli_test::run_result r = corvale("import reg heights.v2.csv");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\theights.v2\n");
    // The export goes back to commas and decimal points: 2,25 becomes 2.25, -4,125e1 becomes
    // -41.25, and the empty row is gone.
    EXPECT_EQ(corvale("export REG 1").out, "x,y\n1.5,2.25\n3,-41.25\n");
}

TEST(CsvRoundTrip, AMissingOrDamagedDataSetIsOneLineAndStatusOne) {
    file_test::scratch_dir dir;
    platform::memory_console_start();
    cli_test::table_written();
    cli_test::table_written();
    // Spoilt only after both sets are written, so that TAB.DAT still lists them: the first then
    // has no file, the second one of five bytes.
    std::filesystem::remove("TAB0.DAT");
    file_test::file_put("TAB1.DAT", "short");
    // A listed set is named by its title before the fault of its file is told; an unlisted number
    // gets a single line. PRO and MET have had nothing written, and are answered in the same way
    // as a number past the end of the list.
    struct fault {
        const char* arguments;
        const char* line;
    } faults[] = {
        {"export TAB 1", "corvale: TAB 1: Smoking\ncorvale: TAB0.DAT: these data are no longer on disk\n"},
        {"export TAB 2", "corvale: TAB 2: Smoking\ncorvale: TAB1.DAT: these data are damaged on disk\n"},
        {"export TAB 3", "corvale: TAB.DAT lists no data set 3\n"},
        {"export PRO 1", "corvale: PRO.DAT lists no data set 1\n"},
        {"report TAB 1", "corvale: TAB 1: Smoking\ncorvale: TAB0.DAT: these data are no longer on disk\n"},
        {"report TAB 2", "corvale: TAB 2: Smoking\ncorvale: TAB1.DAT: these data are damaged on disk\n"},
        {"report MET 1", "corvale: MET.DAT lists no data set 1\n"},
    };
    for (const fault& f : faults) {
        cli_test::run_result r = corvale(f.arguments);
        // Status 1 and no usage text: the command line was in order and the data were not, unlike
        // the refused command lines, which give 2.
        EXPECT_EQ(r.status, 1) << f.arguments;
        EXPECT_EQ(r.out, "") << f.arguments;
        EXPECT_EQ(r.err, f.line) << f.arguments;
    }
    EXPECT_EQ(corvale("list PRO").out, "") << "an empty list is no fault";
    EXPECT_EQ(corvale("list PRO").status, 0);
}

}  // namespace

namespace {

// CSV as R's write.csv writes it: row names under an empty first header, NA for a missing value.
TEST(CsvRoundTrip, WhatRWritesIsReadRowNamesAndNAIncluded) {
    // A null exported has two meanings, told apart by row_names: with false the import must be
    // refused, with true it must succeed and its export is not compared. In MEA each column drops
    // its own NA, so Before keeps 60.1 and 61, After keeps 59 and 58.5, and the set is unpaired.
    // In REG a row with both values missing is dropped whole.
    struct r_file {
        const char* kind;
        const char* csv;
        bool row_names;        // said on standard error when left out
        const char* exported;  // the data set read back
    } files[] = {
        {"MEA", "\"\",\"Before\",\"After\"\n\"1\",60.1,NA\n\"2\",61,59\n\"3\",NA,58.5\n", true,
         "Before,After\n60.1,59\n61,58.5\n# paired,No\n"},
        {"REG", "\"\",\"x\",\"y\"\n\"1\",1,2\n\"2\",NA,NA\n\"3\",3, NA \n\"4\",NA,\n", false, nullptr},
        {"REG", "\"\",\"x\",\"y\"\n\"1\",1,2\n\"2\",NA,NA\n\"3\",3,4\n", true, "x,y\n1,2\n3,4\n"},
        // A table's rows as R's row names: they are the table's own, under no row variable.
        {"TAB", "\"\",\"Yes\",\"No\"\n\"Never\",12,188\n\"Now\",3,4\n", false,
         "\" \",Yes,No\nNever,12,188\nNow,3,4\n# column variable,\n"},
        {"TAB", "\"\",\"Smoker\",\"Yes\",\"No\"\n\"1\",\"Never\",12,188\n\"2\",\"Now\",3,4\n", true,
         "Smoker,Yes,No\nNever,12,188\nNow,3,4\n# column variable,\n"},
        {"MEC",
         "\"\",\"study\",\"patients treated\",\"mean treated\",\"SD treated\",\"patients control\",\"mean "
         "control\",\"SD control\"\n\"1\",\"A\",20,5,1,22,4,1\n",
         true, nullptr},
    };
    for (const r_file& f : files) {
        file_test::scratch_dir dir;
        file_test::file_put("r.csv", f.csv);
        cli_test::run_result r = corvale(std::string("import ") + f.kind + " r.csv");
        if (f.exported == nullptr && !f.row_names) {
            // An X with no Y is refused as the entry screen refuses it: NA is a missing value.
            EXPECT_EQ(r.status, 1) << f.csv;
            EXPECT_EQ(r.err, "corvale: r.csv:4: an X has no Y, or a Y no X: linear regression cannot be performed\n");
            // Nothing was stored, so there is no data set 1 to export.
            continue;
        }
        ASSERT_EQ(r.status, 0) << f.csv << r.err;
        // Leaving a column out is reported on standard error although the import succeeds; a table
        // that keeps the names as its rows stays silent.
        EXPECT_EQ(r.err, f.row_names ? "corvale: r.csv: the first column has no header: it is taken as row names "
                                       "and left out\n"
                                     : "")
            << f.csv;
        if (f.exported != nullptr) {
            EXPECT_EQ(corvale(std::string("export ") + f.kind + " 1").out, f.exported);
        }
    }
}

// Names that would read back otherwise are written so that they read back as they are: a blank
// first name of a header (no row names) and names that are numbers (a header, not data).
TEST(CsvRoundTrip, BlankAndNumberNamesOfAHeaderReadBackAsTheyWere) {
    struct named {
        const char* kind;
        const char* csv;
    } files[] = {
        {"TAB", "\" \",Yes,No\nNever,1,2\nNow,3,4\n"},
        {"MEA", "\"1\",\"2\"\n5,6\n# paired,No\n"},
        {"REG", "\" \",\"10\"\n1,2\n"},
        {"PRO", "\" \",with event,without event\nA,1,2\n"},
    };
    for (const named& n : files) {
        file_test::scratch_dir dir;
        file_test::file_put("n.csv", n.csv);
        ASSERT_EQ(corvale(std::string("import ") + n.kind + " n.csv").status, 0) << n.csv;
        std::string exported = corvale(std::string("export ") + n.kind + " 1").out;
        // Only the header is compared, its newline included, because an export may add setting
        // lines that the input lacked. For the first case that is 11 bytes.
        EXPECT_EQ(exported.substr(0, std::string(n.csv).find('\n') + 1),
                  std::string(n.csv).substr(0, std::string(n.csv).find('\n') + 1));
        file_test::file_put("again.csv", exported);
        cli_test::run_result again = corvale(std::string("import ") + n.kind + " again.csv");
        ASSERT_EQ(again.status, 0) << exported << again.err;
        // Silence shows that the blank first name was not taken for the missing header of a
        // row-name column, which would have been reported and left out.
        EXPECT_EQ(again.err, "");
        std::string kind = n.kind;
        // The second import is set 2 in the same folder, so its file is numbered 1 and must match
        // that of the first import.
        EXPECT_EQ(file_test::file_bytes((kind + "1.DAT").c_str()), file_test::file_bytes((kind + "0.DAT").c_str()));
    }
}

// The fields' limits are those the data files' readers check: the largest value an import takes
// is read back from its data file, one more is refused by both.
TEST(CsvRoundTrip, TheLimitsOfImportAreThoseOfTheDataFiles) {
    // The hypothetical mean has narrower limits than the values: 99999.5 and -9999.5 against
    // 99999999.5 and -9999999.5.
    struct limit {
        const char* kind;
        const char* csv;
    } inside[] = {
        {"MEA", "a\n99999999.5\n-9999999.5\n# hypothetical mean,99999.5\n"},
        {"MEA", "a\n1\n# hypothetical mean,-9999.5\n"},
        {"REG", "x,y\n99999999.5,-9999999.5\n"},
    };
    for (const limit& l : inside) {
        file_test::scratch_dir dir;
        file_test::file_put("l.csv", l.csv);
        ASSERT_EQ(corvale(std::string("import ") + l.kind + " l.csv").status, 0) << l.csv;
        // The report has to read the stored data file again, so status 0 shows that the reader
        // accepts what the import let through.
        cli_test::run_result report = corvale(std::string("report ") + l.kind + " 1");
        EXPECT_EQ(report.status, 0) << l.csv << report.err;
        // Eleven bytes cover the header and the start of the data: in the first case the a, its
        // newline and '99999999.'.
        EXPECT_EQ(corvale(std::string("export ") + l.kind + " 1").out.substr(0, 11), std::string(l.csv).substr(0, 11));
    }
}

}  // namespace
