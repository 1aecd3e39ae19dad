// The data folder as the commands see it: --dir, a catalogue that cannot be read, temporary
// files left by programs that died, a FIFO given as the CSV, a standard output that cannot be
// written, the faults of a save said in words, and a data file's place taken by a folder.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/cli/command_run.h"
#include "tests/support/two_programs.h"

namespace {

namespace fs = std::filesystem;
using cli_test::corvale;

const char* const table_csv = "a,b,c\nr1,1,2\nr2,3,4\n";
// What export gives for table_csv once imported: the same bytes and one note line, here with no
// name for the column variable. Tests compare whole outputs with it, so a change to the notes of a
// TAB export has to be made here too.
const std::string exported_table = table_csv + std::string("# column variable,\n");

// The command line run by the shell: corvale is the built command; line holds no single quote.
cli_test::run_result shell(const char* shell_program, const std::string& line) {
    // Defines corvale as a shell function that hands on its arguments unchanged, so line can use
    // pipes, redirections and <( ) around it. The script travels between single quotes, which is
    // why a single quote inside line would end it early.
    return cli_test::program_run(shell_program,
                                 "-c 'corvale() { \"" CORVALE_BIN_DIR "/corvale\" \"$@\"; }; " + line + "'");
}

TEST(DataFolder, DirNamesTheFolderOfEveryCommandAndOnlyTheLauncherAndImportMakeIt) {
    file_test::scratch_dir dir;
    file_test::file_put("t.csv", table_csv);
    cli_test::run_result bogus = corvale("bogus");
    // Status 2 is for a command line that makes no sense, status 1 for a sound one that could not
    // be carried out.
    EXPECT_EQ(bogus.status, 2);
    // rfind with position 0 can match only at the start, so this asks for the first line and lets
    // other text follow it.
    EXPECT_EQ(bogus.err.rfind("corvale: no command or folder 'bogus'\n", 0), 0u) << bogus.err;
    EXPECT_FALSE(fs::exists("bogus"));

    // The launcher on a folder --dir made (with no terminal here it says so and ends).
    cli_test::run_result started = corvale("--dir new </dev/null");
    EXPECT_EQ(started.status, 1);
    EXPECT_EQ(started.err, "launcher: the standard input and output must be a terminal\n");
    EXPECT_TRUE(fs::is_directory("new"));
    // The same message as above shows that the bare word was taken as a folder; a word that is
    // neither command nor folder gets the message of bogus.
    EXPECT_EQ(corvale("new </dev/null").err, started.err) << "an existing folder needs no --dir";

    // A command that reads does not make the folder it is given, so a mistyped name leaves nothing
    // behind.
    cli_test::run_result missing = corvale("list TAB --dir nowhere");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "corvale: there is no data folder 'nowhere'\n");
    EXPECT_FALSE(fs::exists("nowhere"));

    // Neither data nor data/one exists yet: import makes the whole path.
    cli_test::run_result imported = corvale("import TAB t.csv --dir data/one");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.out, "1\tt\n");
    EXPECT_TRUE(fs::is_regular_file("data/one/TAB0.DAT"));
    // Nothing may land in the current folder, where the catalogue would be without --dir.
    EXPECT_FALSE(fs::exists("TAB.DAT"));
    EXPECT_EQ(corvale("--dir data/one list TAB").out, "1\tt\n") << "before the command too";
    EXPECT_EQ(corvale("list TAB --dir data/one").out, "1\tt\n");
    // One --dir before the command and one after it still make two: neither quietly wins.
    cli_test::run_result twice = corvale("--dir data/one list TAB --dir data");
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err.rfind("corvale: list: --dir is given twice\n", 0), 0u) << twice.err;
    EXPECT_EQ(corvale("export TAB 1 --dir data/one").out, exported_table);
    ASSERT_EQ(corvale("export TAB 1 here.csv --dir data/one").status, 0);
    EXPECT_EQ(file_test::file_bytes("here.csv"), exported_table) << "FILE is where the command was given";
    EXPECT_EQ(corvale("selftest --dir data/one").status, 0);
}

TEST(DataFolder, ACatalogueThatCannotBeReadIsSaidWithStatusOne) {
    file_test::scratch_dir dir;
    fs::create_directory("TAB.DAT");
    // Opening a FIFO to read normally waits for a writer, and none comes here. The commands have
    // to see what PRO.DAT is without getting caught in that wait.
    ASSERT_EQ(::mkfifo("PRO.DAT", 0666), 0);
    // 63 blanks and the 13 characters of the text make the 76 bytes of the message. The first 63
    // have the length of a record but do not read as one, hence 0 readable records.
    file_test::file_put("MEA.DAT", std::string(63, ' ') + "half a record");
    struct fault {
        const char* kind;
        const char* line;
    } faults[] = {
        {"TAB", "corvale: TAB.DAT is not a regular file (a folder, a FIFO or a device)\n"},
        {"PRO", "corvale: PRO.DAT is not a regular file (a folder, a FIFO or a device)\n"},
        {"MEA", "corvale: MEA.DAT is damaged: 76 bytes, 0 readable records of 63 bytes\n"},
    };
    for (const fault& f : faults) {
        cli_test::run_result r = corvale(std::string("list ") + f.kind);
        EXPECT_EQ(r.status, 1) << f.kind;
        EXPECT_EQ(r.err, f.line);
        r = corvale(std::string("export ") + f.kind + " 1");
        EXPECT_EQ(r.status, 1) << f.kind;
    }
    // Export gives the same words as list; the loop above looked only at its status.
    EXPECT_EQ(corvale("export TAB 1").err, faults[0].line);
    EXPECT_EQ(corvale("import TAB t.csv").status, 1);
    // REG.DAT does not exist at all, which is different from one that cannot be read: no output,
    // no message, status 0.
    cli_test::run_result empty = corvale("list REG");
    EXPECT_EQ(empty.status, 0) << "a catalogue not yet made is an empty list";
    EXPECT_EQ(empty.out + empty.err, "");
}

TEST(DataFolder, AFailedWriteOfStandardOutputIsStatusOneForEveryCommand) {
    file_test::scratch_dir dir;
    file_test::file_put("t.csv", table_csv);
    ASSERT_EQ(corvale("import TAB t.csv").status, 0);
    for (const char* command :
         {"list TAB", "export TAB 1", "report TAB 1", "import TAB t.csv", "--help", "--version", "selftest"}) {
        // Writes to /dev/full fail with "No space left on device". A short output may sit in a
        // buffer until the program ends, so a command has to check its last flush too, or it would
        // report success.
        cli_test::run_result r = shell("/bin/sh", std::string("corvale ") + command + " >/dev/full");
        EXPECT_EQ(r.status, 1) << command;
        // Looked for anywhere in the text, because a command that names a data set also says on
        // standard error which one it took.
        EXPECT_NE(r.err.find("corvale: cannot write the output: No space left on device\n"), std::string::npos)
            << command << ": " << r.err;
    }
}

// The temporary file of a save that a kill -9 ended; its program no longer runs.
TEST(DataFolder, EveryCommandRemovesTheTemporariesOfProgramsThatDied) {
    file_test::scratch_dir dir;
    file_test::file_put("t.csv", table_csv);
    // Gets a process number that was real and is no longer in use. _exit leaves at once, without
    // running the exit handlers copied from the test program.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    // Until it is waited for, an ended child stays in the process table and its number would still
    // look alive.
    ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
    // The process number in the middle of the name tells whose file it is; the two names differ in
    // whether that process still runs.
    std::string stale = "TAB.DAT." + std::to_string(dead) + ".tmp";
    std::string alive = "TAB0.DAT." + std::to_string(::getpid()) + ".tmp";  // this test runs: it stays
    for (const char* command : {"list TAB", "export TAB 1", "report TAB 1", "import TAB t.csv"}) {
        // Both files are put back for each command, since the one before has removed the stale
        // one.
        file_test::file_put(stale.c_str(), "half a catalogue");
        file_test::file_put(alive.c_str(), "a save in progress");
        // The status is left aside on purpose: until the import at the end there is no catalogue,
        // and the stale file has to go even when the command finds no data set.
        corvale(command);
        EXPECT_FALSE(fs::exists(stale)) << command;
        EXPECT_TRUE(fs::exists(alive)) << command;
    }
}

TEST(DataFolder, AFifoOrADeviceIsRefusedButStandardInputAndTheShellsPipesAreRead) {
    file_test::scratch_dir dir;
    ASSERT_EQ(::mkfifo("fifo.csv", 0666), 0);
    // If import waited on the FIFO, timeout would end it with status 124 and not 1. timeout starts
    // a program and cannot call a shell function, so the path is written out here.
    cli_test::run_result fifo = shell("/bin/sh", "timeout 20 \"" CORVALE_BIN_DIR "/corvale\" import TAB fifo.csv");
    EXPECT_EQ(fifo.status, 1);
    EXPECT_EQ(fifo.err, "corvale: fifo.csv is a FIFO, not a CSV file (give - to read standard input)\n");
    // /dev/zero never ends, so it has to be refused by its kind before any reading.
    cli_test::run_result device = corvale("import TAB /dev/zero");
    EXPECT_EQ(device.err, "corvale: /dev/zero is a device, not a CSV file (give - to read standard input)\n");
    EXPECT_EQ(corvale("import TAB .").err, "corvale: . is a folder, not a CSV file (give - to read standard input)\n");
    EXPECT_FALSE(fs::exists("TAB.DAT"));

    file_test::file_put("t.csv", table_csv);
    // Standard input has no file name to make a title from, so the data set is called stdin.
    cli_test::run_result piped = shell("/bin/sh", "cat t.csv | corvale import TAB -");
    EXPECT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(piped.out, "1\tstdin\n");
    // Needs bash, as <( ) is not part of the POSIX shell. It hands import a path that leads to a
    // pipe, which must be read although the named FIFO above is refused.
    cli_test::run_result substituted = shell("bash", "corvale import TAB <(cat t.csv) --title Substituted");
    EXPECT_EQ(substituted.status, 0) << substituted.err;
    EXPECT_EQ(substituted.out, "2\tSubstituted\n");
    EXPECT_EQ(corvale("export TAB --title Substituted").out, exported_table);
}

// A folder that cannot be written: a read-only file system where one can be mounted, else a
// folder without write permission (which does not stop root).
struct read_only_folder {
    // Tells the test whether the mount came about; without it, root can still write into the
    // folder and no refusal can be expected.
    bool mounted = false;
    read_only_folder() {
        fs::create_directory("ro");
        // The mount is tried only as root, and it can still fail there, for instance inside a
        // container; mounted is true only when it worked.
        mounted = ::geteuid() == 0 && ::mount("tmpfs", "ro", "tmpfs", MS_RDONLY, "size=64k") == 0;
        if (!mounted) ::chmod("ro", 0555);
    }
    ~read_only_folder() {
        // The mount goes first, so that chmod reaches the folder underneath and gives back its
        // write permission. MNT_DETACH takes the mount away even while something still uses it.
        if (mounted) ::umount2("ro", MNT_DETACH);
        ::chmod("ro", 0755);
    }
};

TEST(DataFolder, TheFaultsOfASaveAreSaidInWords) {
    file_test::scratch_dir dir;
    file_test::file_put("t.csv", table_csv);
    {
        // Lives only to the end of this block, so the imports further down find the read-only
        // folder undone.
        read_only_folder folder;
        cli_test::run_result r = corvale("import TAB t.csv --dir ro");
        // Root writes into a folder without write permission: only a read-only mount stops it.
        if (folder.mounted || ::geteuid() != 0) {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err,
                      "corvale: t.csv: cannot write the data set into TAB.DAT and its data file: the folder is "
                      "read-only\n");
        }
    }

    // Two imports at once onto the 40th place: one takes it, the other is told the catalogue is full.
    for (int k = 1; k < 40; ++k) ASSERT_EQ(corvale("import TAB t.csv").status, 0) << k;
    // The 39 data sets before leave one place, and either program may get it, so each accepts both
    // outcomes. What may not happen is a third: another number, another message or another status.
    file_test::two_programs_at_once([](int p) {
        cli_test::run_result r = corvale("import TAB t.csv");
        std::string full = "corvale: t.csv: TAB.DAT already holds 40 data sets, the most it can; delete one first\n";
        // With status 0 only the output is judged, with status 1 only the error text; any other
        // status counts as wrong.
        bool told = r.status == 0 ? r.out == "40\tt\n" : r.status == 1 && r.err == full;
        if (!told) std::fprintf(stderr, "program %d: %d %s%s", p, r.status, r.out.c_str(), r.err.c_str());
        // The verdict goes back as a return value, 0 for an expected outcome; the line on standard
        // error is there to show what a failing program saw.
        return told ? 0 : 1;
    });
    // The list has to agree with what the programs were told: place 40 is taken and there is no
    // 41.
    EXPECT_EQ(corvale("list TAB").out.find("40\tt\n") != std::string::npos, true);
    EXPECT_EQ(corvale("list TAB").out.find("41\t"), std::string::npos);
}

TEST(DataFolder, ADataFileWhosePlaceAFolderTakesIsSkippedAndSaid) {
    file_test::scratch_dir dir;
    file_test::file_put("t.csv", table_csv);
    // TAB0.DAT is the name the first data set would get, as the earlier tests show.
    fs::create_directory("TAB0.DAT");
    cli_test::run_result r = corvale("import TAB t.csv");
    ASSERT_EQ(r.status, 0) << r.err;
    // The number of a data set is its place in the list, not the number in its file's name: it is
    // 1 although the data are in TAB1.DAT, and export 1 below has to find them there.
    EXPECT_EQ(r.out, "1\tt\n");
    EXPECT_EQ(r.err, "corvale: TAB0.DAT is a folder, not a data file: the data set is kept in TAB1.DAT\n");
    EXPECT_TRUE(fs::is_regular_file("TAB1.DAT"));
    EXPECT_EQ(corvale("export TAB 1").out, exported_table);
}

}  // namespace
