// The trial on the command line: import of a definition and its refusals (file, line, reason,
// status 1, nothing written), randomize with the levels named and its errors, the announcement's
// line, verify and its receipt, export of the log and report of the list.
#include <gtest/gtest.h>

#include <string>

#include "store/trial_file.h"
#include "store/trial_hash.h"
#include "tests/cli/command_run.h"
#include "tests/support/scratch_dir.h"

namespace {

using cli_test::corvale;

// Takes trials through the command line from a CSV definition to stored allocations and their
// checking, each test in a scratch folder. Treatments and times differ from run to run, so the
// tests read CLI0.DAT back with trial_file_read and build the expected text from it. The longest
// test is one sequence on a single trial, whose later steps need the allocations, receipt and
// bytes left by earlier ones. Status 1 marks a refused request or failed check, status 2 a command
// line that cannot be used. Blocks of 4 and 6 suit the definition below because its weights add up
// to 2.
const std::string stratified =
    "treatment,weight\nPlacebo,1\nAspirin,1\n# method,blocks\n# block sizes,4,6\n"
    "# factor,Age,<60,60-69,>=70\n# factor,Sex,M,F\n";

// Each definition is refused with one message, and the folder must stay as it was. Columns count
// from 1 with the "# ..." word included, so in "# block sizes,3,4" the 4 is column 3. A message
// about something absent from the file, such as the sizes of permuted blocks, carries no line
// number.
TEST(TrialCommands, ImportRefusesWhatNoDefinitionHolds) {
    struct bad_file {
        std::string text;
        std::string message;  // after "corvale: bad.csv"
    };
    std::string ten = "treatment,weight\n";
    for (int k = 1; k <= 10; ++k) ten += "T" + std::to_string(k) + ",1\n";
    // A block must hold the treatments in the ratio of their weights, so its size has to be a
    // multiple of their sum: with weights 2 and 1, size 3 passes and size 4 is refused.
    const bad_file bad_files[] = {
        {"treatment,weight\nPlacebo,1\n", ": 1 data rows; 2 to 9 treatments are needed"},
        {ten, ":11: row 10: at most 9 treatments can be stored"},
        {"arm,weight\nA,1\nB,1\n", ":1: column 1: the header must be \"treatment,weight\""},
        {"treatment,weight\nA,1\nB,10\n", ":3: column 2: \"10\" is not a weight of 1 to 9"},
        {"treatment,weight\nA,1\nA,1\n", ":3: column 1: \"A\" is the name of an earlier treatment"},
        {"treatment,weight\nA,1\nB,1\n# method,random\n",
         ":4: column 2: \"random\" is not a method: simple, blocks or minimization"},
        {"treatment,weight\nA,2\nB,1\n# method,blocks\n# block sizes,3,4\n",
         ":5: column 3: block size 4 is not a multiple of 3, the sum of the weights"},
        {"treatment,weight\nA,1\nB,1\n# method,blocks\n",
         ": permuted blocks need their sizes: a line \"# block sizes,4,6\""},
        {"treatment,weight\nA,1\nB,1\n# block sizes,4\n", ":4: block sizes go only with the method blocks"},
        {"treatment,weight\nA,1\nB,1\n# factor,Sex,M\n", ":4: a factor has 2 to 6 levels, this one 1"},
        {"treatment,weight\nA,1\nB,1\n# factor,Age,1,2,3,4,5,6,7\n", ":4: a factor has 2 to 6 levels, this one 7"},
        {"treatment,weight\nA,1\nB,1\n# factor,F1,a,b\n# factor,F2,a,b\n# factor,F3,a,b\n# factor,F4,a,b\n",
         ":7: a fourth factor: a trial has at most 3 strata factors"},
        {"treatment,weight\nA,1\nB,1\n# factor,Sex,M,M\n", ":4: column 4: \"M\" is a level of this factor already"},
        {"treatment,weight\nA,1\nB,1\n# arms,2\n",
         ":4: \"# arms\" is not a line of a trial: method, block sizes or factor"},
        {"treatment,weight\nA,1\nB,1\n# method,simple\n# method,blocks\n", ":5: a second \"# method\" line"},
    };
    file_test::scratch_dir dir;
    ASSERT_EQ(corvale("import CLI good.csv").status, 1);  // none yet: nothing made
    // A good trial is stored first, so that a refused import has a catalogue and a trial file that
    // it could alter.
    file_test::file_put("good.csv", stratified);
    ASSERT_EQ(corvale("import CLI good.csv").status, 0);
    for (const bad_file& b : bad_files) {
        file_test::file_put("bad.csv", b.text);
        // The snapshot follows the writing of bad.csv, so a difference can come from the import
        // alone.
        auto before = cli_test::folder_now();
        cli_test::run_result r = corvale("import CLI bad.csv");
        EXPECT_EQ(r.status, 1) << b.text;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "corvale: bad.csv" + b.message + "\n") << b.text;
        EXPECT_TRUE(cli_test::folder_now() == before) << b.text;
    }
}

// Follows one trial through import, a first allocation, a repeat, refusals, four more allocations,
// verify and then damage to the file. The order matters: each part compares with what earlier
// parts left, and the damage comes last because it breaks the chain.
TEST(TrialCommands, ImportedTrialRandomizedByNamedLevelsAndVerified) {
    file_test::scratch_dir dir;
    file_test::file_put("aspirin.csv", stratified);
    cli_test::run_result imported = corvale("import CLI aspirin.csv --title 'Aspirin trial'");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "1\tAspirin trial\n");
    EXPECT_EQ(corvale("list CLI").out, "1\tAspirin trial\n");
    store::trial_data trial;
    // Index 0 is the trial that the commands call 1.
    ASSERT_EQ(store::trial_file_read(0, trial), 0);
    EXPECT_EQ(trial.definition.method, store::trial_method::blocks);
    EXPECT_EQ(trial.definition.factors[0].level_count, 3);

    // Levels by name in any case; the announcement's line, ending with the receipt.
    cli_test::run_result r = corvale("randomize 1 1001 age='<60' SEX=f");
    ASSERT_EQ(r.status, 0) << r.err;
    // The title goes to standard error, which leaves the announcement alone on standard output.
    EXPECT_EQ(r.err, "corvale: CLI 1: Aspirin trial\n");
    ASSERT_EQ(store::trial_file_read(0, trial), 0);
    ASSERT_EQ(trial.allocations.size(), 1u);
    // This refers into trial.allocations, so it may be used just until trial is read again further
    // down; the receipt is copied out before that.
    const store::trial_allocation& a = trial.allocations[0];
    // The draw is random, so the name comes from the stored number, which counts from 1 in the
    // order of the definition.
    std::string treatment = a.treatment == 1 ? "Placebo" : "Aspirin";
    EXPECT_EQ(r.out, "Patient 1001 is allocated to " + treatment + ": sequence 1, stratum Age <60, Sex F, " +
                         std::string(a.time) + ", receipt " + store::trial_hash_hex(a.hash, 8) + "\n");
    // Levels count from 1 as well: <60 is the first of Age and F the second of Sex.
    EXPECT_EQ(a.levels[0], 1);
    EXPECT_EQ(a.levels[1], 2);

    // The same chart number again: its first allocation, status 1, nothing written.
    std::string file = file_test::file_bytes("CLI0.DAT");
    // The levels differ from those of the first call, yet the answer repeats the first allocation
    // word for word: the chart number alone decides.
    cli_test::run_result again = corvale("randomize 1 1001 Age=60-69 Sex=M");
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.out, r.out);
    EXPECT_NE(again.err.find("chart number 1001 is in the trial already"), std::string::npos) << again.err;
    EXPECT_EQ(file_test::file_bytes("CLI0.DAT"), file);

    // A level missing or unknown, a factor unknown or twice, no chart number: nothing written.
    struct refusal {
        const char* words;  // as the shell reads them
        int status;
        const char* message;
    };
    // The quotes around <60 keep the shell from taking < as a redirection, and ' ' passes an
    // argument of one blank, which must count as empty.
    const refusal refusals[] = {
        {"1 1002 Age='<60'", 1, "corvale: randomize: the level of Sex is missing: give Sex=<level>\n"},
        {"1 1002 Age=old Sex=M", 1, "corvale: randomize: 'old' is not a level of Age (<60, 60-69, >=70)\n"},
        {"1 1002 Age='<60' Sex=M Site=N", 1, "corvale: randomize: the trial has no factor 'Site'\n"},
        {"1 1002 Age='<60' Age='<60' Sex=M", 1, "corvale: randomize: the factor 'Age' is given twice\n"},
        {"1 1002 Age", 1, "corvale: randomize: 'Age' is not <factor>=<level> (one chart number comes first)\n"},
        {"1 ' ' Age='<60' Sex=M", 1, "corvale: randomize: the chart number is empty\n"},
        {"2 1002", 1, "corvale: CLI.DAT lists no data set 2\n"},
    };
    for (const refusal& f : refusals) {
        cli_test::run_result bad = corvale(std::string("randomize ") + f.words);
        EXPECT_EQ(bad.status, f.status) << f.words;
        EXPECT_EQ(bad.out, "") << f.words;
        std::string err = bad.err;
        // Where the trial was found, its title line comes before the refusal and is cut off here:
        // 9 + 7 + 13 characters and a line feed make 30. Data set 2 is not listed, so that message
        // has no title line.
        if (err.rfind("corvale: CLI 1: Aspirin trial\n", 0) == 0) err = err.substr(30);
        EXPECT_EQ(err, f.message) << f.words;
        EXPECT_EQ(file_test::file_bytes("CLI0.DAT"), file) << f.words;
    }
    // Leaving out the chart number is a misuse of the command, status 2, and not a refusal by the
    // trial.
    EXPECT_EQ(corvale("randomize 1").status, 2);

    // verify: intact; with the receipt; with one it has not; a byte changed.
    for (int k = 2; k <= 5; ++k)
        ASSERT_EQ(corvale("randomize 1 100" + std::to_string(k) + " Age=60-69 Sex=M").status, 0);
    cli_test::run_result v = corvale("verify CLI 1");
    EXPECT_EQ(v.status, 0) << v.err;
    EXPECT_EQ(v.out, "intact, 5 allocations\n");
    // A receipt is the first 8 hex digits of an allocation's hash, the same text that randomize
    // printed.
    std::string receipt = store::trial_hash_hex(a.hash, 8);
    EXPECT_EQ(corvale("verify CLI 1 --last " + receipt).status, 0);
    // A receipt that begins no hash: the first's with its first digit changed (the other four
    // hashes begin so with a chance of 4 / 2^32).
    std::string absent = receipt;
    absent[0] = absent[0] == '0' ? '1' : '0';
    ASSERT_EQ(store::trial_file_read(0, trial), 0);
    // Settles that small chance before the command runs, so that a failure below can be put down
    // to verify.
    for (const store::trial_allocation& each : trial.allocations)
        ASSERT_FALSE(store::trial_hash_begins(each.hash, absent));
    cli_test::run_result missing = corvale("verify CLI 1 --last " + absent);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "corvale: CLI 1: Aspirin trial\ncorvale: CLI0.DAT: no allocation's hash begins with " +
                               absent + ": the allocation of that receipt is not in the file\n");
    std::string file5 = file_test::file_bytes("CLI0.DAT");
    // xyz is not hexadecimal, so the command line itself is at fault, status 2; the well-formed
    // but absent receipt gave status 1.
    EXPECT_EQ(corvale("verify CLI 1 --last xyz").status, 2);
    // Two steps of 108 bytes past 431 put this byte, at offset 657, in what verify counts as
    // record 3. Flipping the lowest bit changes the byte whatever it held; the cast is there
    // because ^ yields an int.
    file5[431 + 108 * 2 + 10] = static_cast<char>(file5[431 + 108 * 2 + 10] ^ 1);
    file_test::file_put("CLI0.DAT", file5);
    cli_test::run_result changed = corvale("verify CLI 1");
    EXPECT_EQ(changed.status, 1);
    EXPECT_EQ(changed.out, "");
    EXPECT_EQ(changed.err,
              "corvale: CLI 1: Aspirin trial\ncorvale: CLI0.DAT: record 3: its hash does not follow from "
              "record 2's hash and its own content: the record was changed\n");
    // Randomizing onto a broken chain's end is refused too.
    file5[431 + 108 * 4 + 10] = static_cast<char>(file5[431 + 108 * 4 + 10] ^ 1);
    // Four steps past 431 reach the fifth and last record, whose hash the next allocation would
    // build on. The change in record 3 is still in file5 too.
    file_test::file_put("CLI0.DAT", file5);
    cli_test::run_result broken = corvale("randomize 1 2001 Age='<60' Sex=M");
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("the end of its chain does not hold"), std::string::npos) << broken.err;
    // The refusal must leave the damaged file exactly as it found it, with no record added.
    EXPECT_EQ(file_test::file_bytes("CLI0.DAT"), file5);
}

// Compares the export as a whole text and the report by three fragments. The two allocations lie
// in different strata, M and F.
TEST(TrialCommands, ExportWritesTheLogAndReportTheList) {
    file_test::scratch_dir dir;
    file_test::file_put("trial.csv", "treatment,weight\nDrug,2\nPlacebo,1\n# factor,Sex,M,F\n");
    ASSERT_EQ(corvale("import CLI trial.csv").status, 0);
    ASSERT_EQ(corvale("randomize 1 'A 1' Sex=M").status, 0);
    ASSERT_EQ(corvale("randomize 1 B,2 Sex=F").status, 0);
    store::trial_data trial;
    ASSERT_EQ(store::trial_file_read(0, trial), 0);
    cli_test::run_result exported = corvale("export CLI 1");
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The factor Sex gets a column of its own between treatment and time. The patient column stays
    // empty, since randomize was given a chart number and no name.
    std::string log = "sequence,patient,chart number,treatment,Sex,time,hash\n";
    // The chart number B,2 contains the separator, so the export must put it in quotes; a blank,
    // as in A 1, needs none.
    const char* const charts[] = {"A 1", "\"B,2\""};
    const char* const sexes[] = {"M", "F"};
    for (int k = 0; k < 2; ++k) {
        const store::trial_allocation& a = trial.allocations[static_cast<std::size_t>(k)];
        // The log carries the hash as trial_hash_hex gives it without a length, where the
        // announcement's receipt asked for 8 digits.
        log += std::to_string(k + 1) + ",," + charts[k] + "," + (a.treatment == 1 ? "Drug" : "Placebo") + "," +
               sexes[k] + "," + a.time + "," + store::trial_hash_hex(a.hash) + "\n";
    }
    EXPECT_EQ(exported.out, log);
    cli_test::run_result report = corvale("report CLI 1");
    ASSERT_EQ(report.status, 0) << report.err;
    EXPECT_NE(report.out.find("Treatments: 1=Drug  2=Placebo\n"), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("    2 " + std::string(trial.allocations[1].time)), std::string::npos) << report.out;
    EXPECT_NE(report.out.find("\nStratum 2 F"), std::string::npos) << report.out;
    // The kind TAB is refused as a misuse of the command, although a data set 1 exists under CLI.
    EXPECT_EQ(corvale("verify TAB 1").status, 2);
}

// Records in the old layout have no hashes. The export therefore leaves the hash column empty,
// randomize still adds a record but prints no receipt, and verify ends with status 1 because it
// has no chain to follow, not because a record was changed.
TEST(TrialCommands, OldLayoutTrialsListExportAndRandomizeButHaveNoChain) {
    file_test::scratch_dir dir;
    const std::string fixture = std::string(CORVALE_SOURCE_DIR) + "/tests/store/old_layout/";
    // Catalogue and trial file are copied together, and randomize below then writes to the copies
    // and not to the stored fixture.
    file_test::file_put("CLI.DAT", file_test::file_bytes((fixture + "CLI.DAT").c_str()));
    file_test::file_put("CLI0.DAT", file_test::file_bytes((fixture + "CLI0.DAT").c_str()));
    cli_test::run_result exported = corvale("export CLI 1");
    ASSERT_EQ(exported.status, 0) << exported.err;
    // These 41 characters end with the t of "time": no factor column follows treatment in this
    // trial.
    EXPECT_EQ(exported.out.substr(0, 41), "sequence,patient,chart number,treatment,t");
    EXPECT_NE(exported.out.find("\n2,Bob Jones,1002,Placebo,Mon Feb  1 14:05:09 1988,\n"), std::string::npos)
        << exported.out;
    cli_test::run_result r = corvale("randomize 1 1004");
    EXPECT_EQ(r.status, 0) << r.err;
    // Sequence 4 follows three stored allocations. Comparing with the first colon shows that no
    // other colon comes earlier in the line.
    EXPECT_EQ(r.out.find(": sequence 4, "), r.out.find(':')) << r.out;
    EXPECT_EQ(r.out.find("receipt"), std::string::npos) << r.out;
    cli_test::run_result v = corvale("verify CLI 1");
    EXPECT_EQ(v.status, 1);
    EXPECT_NE(v.err.find("old layout, whose records carry no hashes"), std::string::npos) << v.err;
}

}  // namespace
