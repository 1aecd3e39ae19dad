// Files that import refuses: each gives its one line on standard error and status 1, and leaves
// the data folder as it was, byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "platform/memory_console.h"
#include "tests/cli/cli_data_sets.h"
#include "tests/cli/command_run.h"

namespace {

// One refused import. The text is a std::string because one of the files holds a NUL, which would
// end a plain C string.
struct bad_file {
    const char* kind;
    std::string text;
    // Starts with the place as far as there is one: ":3: column 2: " for a cell, ":4: " for a
    // line, ": " when the fault belongs to the file as a whole, such as too few rows or a missing
    // input.
    std::string message;  // after "corvale: bad.csv"
};

std::string regression_rows(int n) {
    std::string text = "x,y\n";
    for (int k = 1; k <= n; ++k) text += std::to_string(k) + "," + std::to_string(2 * k) + "\n";
    return text;
}

std::string studies(int n) {
    std::string text = "s,et,pt,ec,pc\n";
    for (int k = 1; k <= n; ++k) text += "S" + std::to_string(k) + ",1,10,2,10\n";
    return text;
}

// The headers are plain pointers, so in the table below one side of each + has to be a
// std::string: two pointers cannot be added.
const char* const mec_header =
    "study,patients treated,mean treated,SD treated,patients control,mean control,SD control\n";
const char* const meg_header = "study,estimate,lower limit,upper limit\n";
const char* const str_header =
    "stratum,exposed with outcome,exposed without outcome,unexposed with outcome,unexposed without outcome\n";

// Puts the same cells behind the names S1, S2 and so on. In the MLR case those names land in the
// outcome column, where text is not allowed, yet the expected message is the one about 5001 rows:
// the limit on rows is reported before the cells are judged.
std::string rows_of(const char* header, const char* cells, int n) {
    std::string text = header;
    for (int k = 1; k <= n; ++k) text += "S" + std::to_string(k) + "," + cells + "\n";
    return text;
}

// A decision analysis whose input of the given name has the value given, the others sound.
std::string decision_with(const char* name, const char* value) {
    std::string text = "input,value\n";
    for (const char* input :
         {"pre-test probability", "sensitivity", "specificity", "utility of no disease", "utility of disease untreated",
          "utility of disease treated", "risk of test", "risk of treatment"})
        text += std::string(input) + "," + (std::string(input) == name ? value : "0.5") + "\n";
    return text;
}

// Both limits are themselves outside: the REG file with exactly -10000000 is refused. MEA and REG
// share this wording.
const char* const point_limits = "a data point lies above -10000000 and below 100000000";
// A value that is a good number but would read back as missing, so import refuses it. In the MEA
// file it also lies far below the limit for a data point, and the message about the marker comes
// first. In the MEG file the lower limit is -3e30, so the order of estimate and limits is right
// and the marker is the only fault left.
const char* const marker = "\"-1.9999999999999984e+30\" is the number the data file keeps for a missing value";

const bad_file bad_files[] = {
    // What the fields of the data files hold, by the limits their readers check.
    {"MEA", "a\n1\n# hypothetical mean,1000000\n",
     ":3: column 2: \"1000000\" is beyond what the data file holds: the hypothetical mean lies above -10000 and "
     "below 100000"},
    {"MEA", "a\n1\n# hypothetical mean,-10000\n",
     ":3: column 2: \"-10000\" is beyond what the data file holds: the hypothetical mean lies above -10000 and "
     "below 100000"},
    {"MEA", "a,b\n1,2\n3,123456789\n",
     std::string(":3: column 2: \"123456789\" is beyond what the data file holds: ") + point_limits},
    {"MEA", "a\n-1.9999999999999984e+30\n2\n", std::string(":2: column 1: ") + marker},
    {"REG", "x,y\n-10000000,1\n",
     std::string(":2: column 1: \"-10000000\" is beyond what the data file holds: ") + point_limits},
    {"REG", "x,y\n1,123456789\n",
     std::string(":2: column 2: \"123456789\" is beyond what the data file holds: ") + point_limits},
    {"DCS", decision_with("utility of no disease", "10000000"),
     ":5: column 2: \"10000000\" is beyond what the data file holds: a utility or risk lies above -1000000 and "
     "below 10000000"},
    {"DCS", decision_with("risk of treatment", "-1000000"),
     ":9: column 2: \"-1000000\" is beyond what the data file holds: a utility or risk lies above -1000000 and "
     "below 10000000"},
    {"MEC", mec_header + std::string("A,20,-1.9999999999999984e+30,1,22,4,1\n"),
     std::string(":2: column 3: ") + marker},
    {"MEG", meg_header + std::string("A,-1.9999999999999984e+30,-3e30,1\n"), std::string(":2: column 2: ") + marker},
    {"TAB", "a,b,c\nr1,1,99999999999999999999\nr2,3,4\n", ":2: column 3: \"99999999999999999999\" is more than 99999"},
    // Missing values: NA as R writes them, where the kind has none.
    {"TAB", "a,b,c\nr1,1,NA\nr2,3,4\n",
     ":2: column 3: \"NA\" is a missing value: this kind of data set has no missing values"},
    {"MEG", meg_header + std::string("A,1,NA,2\n"),
     ":2: column 3: \"NA\" is a missing value: this kind of data set has no missing values"},
    {"DCS", decision_with("sensitivity", "NA"),
     ":3: column 2: \"NA\" is a missing value: this kind of data set has no missing values"},
    {"MEA", "a\n1\n# hypothetical mean,NA\n", ":3: column 2: the hypothetical mean is missing: a t-test needs it"},
    // A first row of numbers is no header; R's row names are left out, their column counted.
    {"REG", "1,2\n3,4\n", ":1: the first row holds numbers only: the file has no header row of names"},
    {"MEA", "1.5,\n3,4\n", ":1: the first row holds numbers only: the file has no header row of names"},
    {"TAB", "\"\",\"a\",\"b\",\"c\"\n\"1\",\"r1\",1,x\n\"2\",\"r2\",3,4\n", ":2: column 4: \"x\" is not a number"},
    // Bytes that would steer the terminal are shown escaped, a NUL among them.
    {"TAB", "a,b,c\nr1,1,\x1b]0;owned\x07\nr2,3,4\n", ":2: column 3: \"\\x1b]0;owned\\x07\" is not a number"},
    {"TAB", std::string("a,b,c\nr1,1,2\0x\nr2,3,4\n", 22), ":2: column 3: \"2\\x00x\" is not a number"},
    {"TAB",
     "a,b,\xC2\x9B"
     "31m\nr1,1,2\nr2,3,4\n",
     ":1: column 3: \"\\xc2\\x9b31m\" has a character outside code page 437"},
    {"TAB", "a,b,c\nr1,1\nr2,3,4\n", ":2: column 3: missing"},
    {"TAB", "a,b,c\nr1,1,2,3\nr2,3,4\n", ":2: column 4: \"3\" is beyond the header's 3 columns"},
    {"TAB", "a,b,c\nr1,1,x\nr2,3,4\n", ":2: column 3: \"x\" is not a number"},
    {"TAB", "a,b,c\nr1,1,2\nr2,-3,4\n", ":3: column 2: \"-3\" is a negative count"},
    {"TAB", "a,b,c\nr1,1,2.5\nr2,3,4\n", ":2: column 3: \"2.5\" is not a whole number"},
    {"TAB", "a,b,c\nr1,1,100000\nr2,3,4\n", ":2: column 3: \"100000\" is more than 99999"},
    {"TAB", "a,b,c\nr1,1,\nr2,3,4\n",
     ":2: column 3: the count is missing: this kind of data set has no missing values"},
    {"TAB", "a,b\nr1,1\nr2,3\n", ":1: 1 column names; a table has 2 to 5 columns"},
    {"TAB", "a,b,c\nr1,1,2\n", ": 1 data rows; 2 to 5 rows are needed"},
    {"TAB", "a,b,c\nr1,12,\"12,x\"\nr2,3,4\n", ":2: column 3: \"12,x\" is not a number"},
    {"TAB", "a,b,c\nr1,12,\"4\nr2,3,4\n", ":2: column 3: a quoted field is not closed"},
    {"TAB", "a,b,c\nr1,12,4\"\"\nr2,3,4\n", ":2: column 3: a quote inside a field that is not quoted"},
    {"TAB",
     "\xEF\xBB\xBF"
     "a,b,c\r\nr1,1,2\r\nr2,3,y\r\n",
     ":3: column 3: \"y\" is not a number"},
    {"TAB", "ABCDEFGHIJK,b,c\nr1,1,2\nr2,3,4\n", ":1: column 1: \"ABCDEFGHIJK\" is longer than 10 characters"},
    {"TAB", "a,b,c\n\"Smoker, ever\",1,2\nr2,3,4\n", ":2: column 1: \"Smoker, ever\" is longer than 10 characters"},
    {"TAB", "a,b,日本\nr1,1,2\nr2,3,4\n", ":1: column 3: \"日本\" has a character outside code page 437"},
    {"TAB", "a,b,c\nr1,1,2\nr2,3,4\n# colour,red\n", ":4: \"# colour\" is not a line of this kind of data set"},
    {"REG", regression_rows(201), ":202: row 201: at most 200 data points can be stored"},
    {"REG", "x,y\n1,2\n3,\n", ":3: an X has no Y, or a Y no X: linear regression cannot be performed"},
    {"REG", "x,y\n1,2\n3,inf\n", ":3: column 2: \"inf\" is not a number"},
    {"PRO", "g,w,wo\na,1,2\n# hypothetical proportion,1.5\n",
     ":3: column 2: \"1.5\": the hypothetical proportion must be between 0.0 and 1.0"},
    {"PRO", "g,w,wo\na,1,2\nb,1,2\n# hypothetical proportion,0.5\n",
     ":4: a hypothetical proportion goes only with one group"},
    {"MEA", "a,b,c\n1,2,3\n", ":1: 3 group names; there must be one or two groups"},
    {"MEA", "a,b\n1,2\n3,\n# paired,yes\n", ":3: a pair has only one observation: a paired t-test cannot be computed"},
    {"MEA", "a,b\n1,2\n# paired,maybe\n", ":3: column 2: \"maybe\" is not yes or no"},
    {"DCS", "input,value\npre-test probability,0.3\n", ": the input \"sensitivity\" is missing"},
    {"DCS", "input,value\nsensitivity,1.2\n", ":2: column 2: \"1.2\": a probability is a number between 0 and 1"},
    {"DCS", "input,value\ncolour,red\n", ":2: column 1: \"colour\" is not an input of decision analysis"},
    {"MET", "s,et,pt,ec,pc\nA,5,0,1,10\n", ":2: column 3: a group has no patients: the analysis cannot be performed"},
    {"MET", "s,et,pt,ec,pc\nA,5,10,11,10\n",
     ":2: column 4: the number of events must lie between 0 and the number of patients"},
    {"MET", "s,et,pt,ec,pc\n", ": 0 data rows; 1 to 100 studies are needed"},
    {"MET", studies(101), ":102: row 101: at most 100 studies can be stored"},
    // The subgroup column: only under its own header, with a name of 10 characters at most.
    {"MET", "s,et,pt,ec,pc,group\nA,1,10,2,10,X\n", ":1: column 6: \"group\" is beyond the header's 5 columns"},
    {"MET", "s,et,pt,ec,pc,Subgroup\nA,1,10,2,10\n", ":2: column 6: missing"},
    {"MET", "s,et,pt,ec,pc,subgroup\nA,1,10,2,10,Elderly men\n",
     ":2: column 6: \"Elderly men\" is longer than 10 characters"},
    {"TAB", "", ": there is no header row"},
    {"MEC", mec_header + std::string("A,20,5,1,22,4,1\nB,1,5,1,10,4,1\n"),
     ":3: column 2: \"1\": each group needs at least 2 patients"},
    {"MEC", mec_header + std::string("A,20,5,1,1,4,1\n"), ":2: column 5: \"1\": each group needs at least 2 patients"},
    {"MEC", mec_header + std::string("A,20,5,1,22,4,0\n"), ":2: column 7: \"0\": each SD must be above 0"},
    {"MEC", mec_header + std::string("A,20,5,-0.5,22,4,1\n"), ":2: column 4: \"-0.5\": each SD must be above 0"},
    {"MEC", mec_header + std::string("A,20,,1,22,4,1\n"),
     ":2: column 3: the value is missing: this kind of data set has no missing values"},
    {"MEC", mec_header + std::string("A,20,5,1,22,4\n"), ":2: column 7: missing"},
    {"MEC", mec_header + std::string("A,20,5,1,22,4,1\n# standardized,maybe\n"),
     ":3: column 2: \"maybe\" is not yes or no"},
    {"MEC", mec_header, ": 0 data rows; 1 to 100 studies are needed"},
    {"MEC", rows_of(mec_header, "20,5,1,22,4,1", 101), ":102: row 101: at most 100 studies can be stored"},
    {"MEG", meg_header + std::string("A,0.8,0.6,1.1\nB,0.8,0.9,1.1\n"),
     ":3: column 3: \"0.9\": lower <= estimate <= upper is needed"},
    {"MEG", meg_header + std::string("A,-0.6,-0.8,-0.7\n"),
     ":2: column 4: \"-0.7\": lower <= estimate <= upper is needed"},
    {"MEG", meg_header + std::string("A,0.5,0,1\n# ratio,yes\n"),
     ":2: column 3: \"0\": a ratio and its limits must be above 0"},
    {"MEG", meg_header + std::string("A,0,-1,1\n# ratio,Y\n"),
     ":2: column 2: \"0\": a ratio and its limits must be above 0"},
    {"MEG", meg_header + std::string("A,1,1,1\n"), ":2: column 4: \"1\": the two limits must differ"},
    {"MEG", meg_header + std::string("A,1,0.5,x\n"), ":2: column 4: \"x\" is not a number"},
    {"MEG", meg_header + std::string("A,1,0.5,2\n# measure,Hazard ratio\n"),
     ":3: column 2: \"Hazard ratio\" is longer than 10 characters"},
    {"MEG", rows_of(meg_header, "0.8,0.6,1.1", 101), ":102: row 101: at most 100 studies can be stored"},
    {"MEG", "study,estimate,lower limit,upper limit,subgroup\nA,0.8,0.6,1.1,Young,x\n",
     ":2: column 6: \"x\" is beyond the header's 5 columns"},
    {"GRP", "a,b\n1,2\n3,4\n", ":1: 2 group names; there must be 3 to 5 groups"},
    {"GRP", "a,b,c,d,e,f\n1,2,3,4,5,6\n", ":1: 6 group names; there must be 3 to 5 groups"},
    {"GRP", "a,b,c\n1,2,3\n4,NA,6\n", ":1: column 2: the group \"b\" has 1 value; each group needs at least 2"},
    {"GRP", "a,b,c\n1,2,3\n4,5,six\n", ":3: column 3: \"six\" is not a number"},
    {"SUR", "Weeks,Relapse,Arm\n9,1,A\n-2,0,B\n", ":3: column 1: \"-2\" is a negative time"},
    {"SUR", "Weeks,Relapse,Arm\n9,2,A\n", ":2: column 2: \"2\" is not an event: 1 (the event) or 0 (censored)"},
    {"SUR", "Weeks,Relapse,Arm\n9,1,A\n# survival at,12,-1\n", ":3: column 3: \"-1\" is a negative time"},
    {"SUR", "Weeks,Relapse,Arm\n", ": 0 data rows; 1 to 2000 rows are needed"},
    {"AGR", "A,x,y,z\nx,1,2,3\ny,4,5,6\n", ": 2 rows under 3 categories: the table of paired ratings must be square"},
    {"AGR", "A,x,y\ny,1,2\nx,4,5\n",
     ":2: column 1: \"y\" is not the category \"x\" of column 2: the rows take the columns' categories in the same "
     "order"},
    {"AGR", "A,x,y\nx,1,2.5\ny,4,5\n", ":2: column 3: \"2.5\" is not a whole number"},
    {"AGR", "A,x,y\nx,0,0\ny,0,0\n", ": every count is 0: the table holds no pairs"},
    {"STR", rows_of(str_header, "1,2,3,4", 1), ": 1 data rows; 2 to 10 strata are needed"},
    {"STR", rows_of(str_header, "1,2,3,4", 11), ":12: row 11: at most 10 strata can be stored"},
    {"STR", str_header + std::string("A,1,2,3,4\nB,0,0,0,0\n"), ":3: the four counts of the stratum are all 0"},
    {"STR", str_header + std::string("A,1,2,3,4\nB,1,-2,3,4\n"), ":3: column 3: \"-2\" is a negative count"},
    {"STR", rows_of(str_header, "1,2,3,4", 2) + "# design,cross-sectional\n",
     ":4: column 2: \"cross-sectional\" is not a design: cohort or case-control"},
    {"MLR", "y,a,b,c,d,e,f,g,h,i,j,k\n",
     ":1: 12 column names; there must be 2 to 11: the outcome and 1 to 10 predictors"},
    {"MLR", rows_of("y,x\n", "1", 5001), ":5002: row 5001: at most 5000 rows can be stored"},
    {"MLR", "y,x\n1,2\nlow,3\n", ":3: column 1: \"low\" is not a number: the outcome cannot be categorical"},
    {"MLR", "y,x\n1,2\n0,3\n2,4\n# model,logistic\n",
     ":4: column 1: \"2\" is not 0 or 1, as the outcome of a logistic model is"},
    {"MLR", "y,g\n1,a\n2,b\n3,c\n4,d\n5,e\n6,f\n7,g\n8,h\n9,i\n",
     ":10: column 2: \"i\" is a ninth level of g: a categorical predictor has at most 8"},
    {"MLR", "y,x,w\n1,2,3\n2,NA,1\n3,4,\n5,6,7\n",
     ": 2 rows without a missing cell for 3 parameters; at least 4 are needed"},
};

TEST(ImportFaults, EachBadFileIsOneLineStatusOneAndNothingWritten) {
    file_test::scratch_dir dir;
    platform::memory_console_start();
    // Fills the folder with data sets of several kinds first, so that a refused import has
    // catalogues and data files it could damage.
    cli_test::table_written();
    cli_test::regression_written(3);
    cli_test::mec_written(false);
    cli_test::meg_written(true);
    cli_test::sur_written();
    cli_test::mlr_written();
    // The cases share one folder. Since a refused import must change nothing, each starts from the
    // same data sets; EXPECT lets the rest run after a case that fails, and b.text in the messages
    // tells which one it was.
    for (const bad_file& b : bad_files) {
        file_test::file_put("bad.csv", b.text);
        // Recorded after bad.csv is written, so the file itself belongs to the state that has to
        // stay as it is.
        auto before = cli_test::folder_now();
        cli_test::run_result r = cli_test::corvale(std::string("import ") + b.kind + " bad.csv");
        EXPECT_EQ(r.status, 1) << b.text;
        EXPECT_EQ(r.out, "");
        // The whole of standard error is compared, so a second message after the right one fails
        // as well.
        EXPECT_EQ(r.err, std::string("corvale: bad.csv") + b.message + "\n") << b.text;
        // Catches an import that reports its fault properly but has already written part of the
        // data set or left a temporary file.
        EXPECT_TRUE(cli_test::folder_now() == before) << b.text;
    }
}

TEST(ImportFaults, TheFortyFirstDataSetIsRefusedAndTheFortiethTaken) {
    file_test::scratch_dir dir;
    file_test::file_put("t.csv", "a,b,c\nr1,1,2\nr2,3,4\n");
    // ASSERT, because what follows holds only with exactly 40 data sets in the catalogue. It also
    // shows that the fortieth is still taken.
    for (int k = 1; k <= 40; ++k) ASSERT_EQ(cli_test::corvale("import TAB t.csv").status, 0) << k;
    // Taken with the catalogue full: the refused import may not add a data file for which there is
    // no place in the list.
    auto before = cli_test::folder_now();
    cli_test::run_result r = cli_test::corvale("import TAB t.csv");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "corvale: t.csv: TAB.DAT already holds 40 data sets, the most it can; delete one first\n");
    EXPECT_TRUE(cli_test::folder_now() == before);
    // Builds the whole expected list, "1\tt" to "40\tt" in order. The forty share the title t,
    // taken from the file's name, so the numbers are what tells them apart.
    std::string list;
    for (int k = 1; k <= 40; ++k) list += std::to_string(k) + "\tt\n";
    EXPECT_EQ(cli_test::corvale("list TAB").out, list);
}

// The one import here that speaks on standard error and still succeeds: the value is changed, not
// refused, so the status is 0.
TEST(ImportFaults, AVerySmallDecisionValueIsSetToZeroAsTheEntryScreenDoesAndSaid) {
    file_test::scratch_dir dir;
    file_test::file_put("d.csv",
                        "input,value\npre-test probability,0.3\nsensitivity,0.9\nspecificity,0.00005\n"
                        "utility of no disease,1\nutility of disease untreated,0\nutility of disease treated,0.9\n"
                        "risk of test,0\nrisk of treatment,0\n");
    cli_test::run_result r = cli_test::corvale("import DCS d.csv");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "corvale: d.csv:4: column 2: \"0.00005\" is very small, and set to 0\n");
    // Shows that the 0 was stored and not just announced; the line ends on both sides keep a value
    // such as 0.00005 from matching.
    EXPECT_NE(cli_test::corvale("export DCS 1").out.find("\nspecificity,0\n"), std::string::npos);
}

}  // namespace
