// What export writes and where: the file whole or not at all, never a catalogue or data file of
// the data folder, the header and data rows alone with --plain, the data set named by its title,
// which every command that names a data set says on standard error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/memory_console.h"
#include "tests/cli/cli_data_sets.h"
#include "tests/cli/command_run.h"
#include "tests/support/small_disk.h"

namespace {

namespace fs = std::filesystem;
using cli_test::corvale;

TEST(ExportFile, AFullDiskLeavesTheOldFileAsItWas) {
    file_test::scratch_dir dir;
    file_test::small_disk disk;
    // Puts into the test's results which of the two ways limited the space on this machine.
    RecordProperty("tmpfs", disk.mounted ? "mounted" : "file size limit");
    platform::memory_console_start();
    cli_test::regression_written(200);  // a CSV of about 5 kB
    // The data set and the old export are written while there is still room; after fill the new
    // CSV must not fit.
    file_test::file_put("out.csv", "the old export\n");
    disk.fill(1024);
    cli_test::run_result r = corvale("export REG 1 out.csv");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("corvale: cannot write out.csv: "), std::string::npos) << r.err;
    // The old bytes survive only if the new text is not written straight over out.csv, since
    // opening that file for writing would already have emptied it.
    EXPECT_EQ(file_test::file_bytes("out.csv"), "the old export\n");
    for (const auto& entry : fs::directory_iterator("."))
        EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << ": no partial file is left";
    disk.make_room();
    // The same command works once there is room, so the failed one left nothing in its way.
    ASSERT_EQ(corvale("export REG 1 out.csv").status, 0);
    EXPECT_EQ(file_test::file_bytes("out.csv"), corvale("export REG 1").out);
}

TEST(ExportFile, NeverOverACatalogueOrADataFileOfTheDataFolder) {
    file_test::scratch_dir dir;
    platform::memory_console_start();
    cli_test::mec_written(false);
    fs::create_directory("elsewhere");
    // The link is made before the folder is recorded, so it belongs to the state that has to stay
    // unchanged.
    ASSERT_EQ(::symlink("MEC.DAT", "link.csv"), 0);
    auto before = cli_test::folder_now();
    // The same place reached in different ways: by name, through ./, through a link and by way of
    // another folder. TAB39.DAT does not exist, so the name alone is enough to be refused, not
    // just a file that is there.
    for (const char* file : {"MEC.DAT", "MEC0.DAT", "./MEC.DAT", "link.csv", "elsewhere/../TAB39.DAT"}) {
        cli_test::run_result r = corvale(std::string("export MEC 1 ") + file);
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_NE(r.err.find(": it is a catalogue or data file of the data folder\n"), std::string::npos) << r.err;
    }
    // Compares the whole folder, so a refused export may neither change a file nor leave a new
    // one.
    EXPECT_TRUE(cli_test::folder_now() == before);
    std::string absolute = (fs::current_path() / "MEC0.DAT").string();
    // The quotes keep the path one argument should it hold a blank.
    EXPECT_EQ(corvale("export MEC 1 '" + absolute + "'").status, 1);
    EXPECT_TRUE(cli_test::folder_now() == before);

    // Names that are no data set's, or another folder's catalogue, are written.
    for (const char* file : {"MEC40.DAT", "mec.dat", "elsewhere/MEC.DAT"}) {
        cli_test::run_result r = corvale(std::string("export MEC 1 ") + file);
        EXPECT_EQ(r.status, 0) << file << r.err;
        EXPECT_EQ(file_test::file_bytes(file), corvale("export MEC 1").out) << file;
    }
}

TEST(ExportFile, PlainLeavesOutTheNoteLinesAndImportTakesTheDefaultsForThem) {
    file_test::scratch_dir dir;
    platform::memory_console_start();
    cli_test::means_written(1, false);
    // The data set has no group but Before, so the plain text is one name and its values.
    cli_test::run_result plain = corvale("export MEA 1 --plain");
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out, "Before\n60\n60.333333333333336\n60.666666666666664\n61\n");
    EXPECT_EQ(corvale("export --plain MEA 1").out, plain.out) << "an option anywhere after the command";
    file_test::file_put("plain.csv", plain.out);
    ASSERT_EQ(corvale("import MEA plain.csv").status, 0);
    // The import becomes data set 2. Its file had no note lines, so the hypothetical mean is the
    // default 0; the line ends around the searched text make sure that a whole line matches.
    EXPECT_NE(corvale("export MEA 2").out.find("\n# hypothetical mean,0\n"), std::string::npos);
}

TEST(ExportFile, TheTitleNamesTheDataSetAndEveryCommandSaysWhichItTook) {
    file_test::scratch_dir dir;
    file_test::file_put("t.csv", "a,b,c\nr1,1,2\nr2,3,4\n");
    file_test::file_put("u.csv", "a,b,c\nr1,5,6\nr2,7,8\n");
    // Titles need not differ: data sets 1 and 3 are both Twin, which the faults below need, while
    // Other belongs to 2 alone.
    for (const char* import :
         {"import TAB t.csv --title Twin", "import TAB u.csv --title Other", "import TAB t.csv --title Twin"})
        ASSERT_EQ(corvale(import).status, 0) << import;
    cli_test::run_result other = corvale("export TAB --title Other");
    EXPECT_EQ(other.status, 0);
    EXPECT_EQ(other.out, "a,b,c\nr1,5,6\nr2,7,8\n# column variable,\n");
    // The name goes to standard error, so an output sent to a file or a pipe holds the CSV alone.
    EXPECT_EQ(other.err, "corvale: TAB 2: Other\n");
    cli_test::run_result report = corvale("report TAB --title Other");
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.err, "corvale: TAB 2: Other\n");
    // Choosing by title and choosing by number must lead to the same report.
    EXPECT_EQ(cli_test::dates_out(report.out), cli_test::dates_out(corvale("report TAB 2").out));
    EXPECT_EQ(corvale("export TAB 3").err, "corvale: TAB 3: Twin\n");

    // A title that fits no data set or two of them is status 1; arguments that do not go together
    // are status 2.
    struct fault {
        const char* arguments;
        int status;
        const char* line;
    } faults[] = {
        {"export TAB --title Twin", 1,
         "corvale: 2 data sets of TAB.DAT are titled \"Twin\" (1 and 3): name one by its number\n"},
        {"report TAB --title None", 1, "corvale: TAB.DAT lists no data set titled \"None\"\n"},
        {"export TAB --title $'\\x1b]0;x\\x07'", 1,
         "corvale: \"\\x1b]0;x\\x07\" has a character outside code page 437: no data set of TAB.DAT has that title\n"},
        {"export TAB a.csv b.csv --title Other", 2,
         "corvale: export: KIND is needed with --title T, then FILE if any\n"},
    };
    for (const fault& f : faults) {
        // bash is needed for $'...', which turns \x1b into the real byte before corvale sees it;
        // the message then has to show it escaped. The double quotes around the script let those
        // single quotes through.
        cli_test::run_result r =
            cli_test::program_run("bash", std::string("-c \"'" CORVALE_BIN_DIR "/corvale' ") + f.arguments + "\"");
        EXPECT_EQ(r.status, f.status) << f.arguments;
        // Only the first line is compared, since more may follow it. Without any line end, npos +
        // 1 is 0 and the text compared is empty, which fails.
        EXPECT_EQ(r.err.substr(0, r.err.find('\n') + 1), f.line) << f.arguments;
        EXPECT_EQ(r.out, "") << f.arguments;
    }
}

}  // namespace
