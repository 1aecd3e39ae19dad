// The command line of corvale: help, version, unknown options, commands and kinds, each with its
// exit status and its stream; the manual page through groff and man with warnings on.
#include <gtest/gtest.h>

#include <string>

#include "tests/cli/command_run.h"

namespace {

using cli_test::corvale;

// Each test starts programs through a shell, as a user would, and compares what they print with
// text written here. corvale() sends both streams to temporary files, waits for the program to end
// and hands back its status, out and err. The refused command lines are checked against the usage
// text that --help prints, whose content the first test pins. The manual page goes through groff
// and man, which have to be installed, and is then searched as source text.
TEST(CommandLine, HelpAndVersionGoToStandardOutputWithStatusZero) {
    cli_test::run_result help = corvale("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // With position 0, rfind can match only at the very start, so this asks whether the text
    // begins with the usage line.
    EXPECT_EQ(help.out.rfind("Usage: corvale [DIR]\n", 0), 0u) << help.out;
    // The newline and two blanks in front tie each form to the start of a line, and the two blanks
    // behind it to its end, so a longer form cannot stand in for a shorter one.
    for (const char* line :
         {"\n  corvale [DIR]  ", "\n  corvale list KIND  ", "\n  corvale export KIND N [FILE]  ",
          "\n  corvale import KIND FILE [--title T]  ", "\n  corvale report KIND N [--csv]  ", "\n  corvale selftest  ",
          "\n  corvale verify CLI N [--last HEX]  ", "\n  corvale randomize N CHART [F=L...]  ", "\n  corvale --help  ",
          "\n  corvale --version  "})
        EXPECT_NE(help.out.find(line), std::string::npos) << line;
    std::size_t start = 0;
    // Measures in bytes each line that a newline ends; start moves past the newline just found
    // before the next search begins. For lines of 2 and 5 bytes, end is 2, then start is 3 and end
    // is 8.
    for (std::size_t end = help.out.find('\n'); end != std::string::npos; end = help.out.find('\n', start = end + 1))
        EXPECT_LE(end - start, 80u) << help.out.substr(start, end - start);

    cli_test::run_result version = corvale("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "corvale " CORVALE_VERSION_TEXT "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLine, WhatIsNotKnownIsOneLineAndTheUsageOnStandardErrorWithStatusTwo) {
    std::string usage = corvale("--help").out;
    // The arguments are pasted into a shell line as they stand, so an empty or blank title brings
    // its own single quotes.
    struct fault {
        const char* arguments;
        const char* line;
    } faults[] = {
        {"--frobnicate", "corvale: unknown option '--frobnicate'\n"},
        {"-x", "corvale: unknown option '-x'\n"},
        {"frobnicate TAB 1", "corvale: unknown command 'frobnicate'\n"},
        {"list XYZ",
         "corvale: list: unknown kind 'XYZ' (TAB, PRO, MEA, REG, DCS, MET, MEC, MEG, GRP, SUR, AGR, STR, ROC, RAT, "
         "MLR or CLI)\n"},
        {"list", "corvale: list: one KIND is needed\n"},
        {"export TAB", "corvale: export: KIND and N are needed, then FILE if any\n"},
        {"export TAB 0", "corvale: export: '0' is not a data-set number\n"},
        {"import TAB", "corvale: import: KIND and FILE are needed\n"},
        {"import TAB a.csv --colour red", "corvale: import: unknown option '--colour'\n"},
        {"import TAB a.csv --title", "corvale: import: --title needs a title after it\n"},
        {"import TAB a.csv --title ''", "corvale: import: the title given with --title is empty\n"},
        {"import TAB a.csv --title '   '", "corvale: import: the title given with --title is empty\n"},
        {"import TAB a.csv --title x --title y", "corvale: import: --title is given twice\n"},
        {"export TAB --title", "corvale: export: --title needs a title after it\n"},
        {"report TAB --title ''", "corvale: report: the title given with --title is empty\n"},
        {"list TAB --title x", "corvale: list: unknown option '--title'\n"},
        {"list TAB --dir", "corvale: list: --dir needs a folder after it\n"},
        {"verify CLI", "corvale: verify: CLI and N are needed\n"},
        {"verify TAB 1", "corvale: verify: only trials (CLI) have a chain to verify\n"},
        {"verify CLI 1 --last", "corvale: verify: --last needs the receipt's hex digits after it\n"},
        {"verify CLI 1 --last 12 --last 34", "corvale: verify: --last is given twice\n"},
        {"randomize 1", "corvale: randomize: N and the chart number are needed\n"},
        {"randomize 0 A", "corvale: randomize: '0' is not a data-set number\n"},
        {"--dir", "corvale: --dir needs a folder after it\n"},
        {"--dir d frobnicate", "corvale: unknown command 'frobnicate'\n"},
        {"bogus", "corvale: no command or folder 'bogus'\n"},
        {"$'\\x1b[2J'", "corvale: no command or folder '\\x1b[2J'\n"},
    };
    file_test::scratch_dir dir;
    for (const fault& f : faults) {
        // std::system uses sh, which need not know the $'...' quoting of the last case, so sh
        // passes the whole line in double quotes to bash. A double quote among the arguments would
        // end that line early.
        cli_test::run_result r =
            cli_test::program_run("bash", std::string("-c \"'" CORVALE_BIN_DIR "/corvale' ") + f.arguments + "\"");
        EXPECT_EQ(r.status, 2) << f.arguments;
        EXPECT_EQ(r.out, "") << f.arguments;
        EXPECT_EQ(r.err, f.line + usage) << f.arguments;
    }
    // The captured streams lie in the temporary folder under other names, so whatever turned up
    // here would come from the command itself.
    EXPECT_TRUE(cli_test::folder_now().empty()) << "nothing made by a refused command line";
}

TEST(CommandLine, TheManualPageIsCleanUnderGroffAndMan) {
    const std::string page = CORVALE_SOURCE_DIR "/cli/corvale.1";
    // With -z groff formats without printing and -ww turns on its warnings; 2>&1 is needed because
    // popen reads standard output only.
    std::string groff = "groff -ww -z -man '" + page + "' 2>&1";
    std::FILE* pipe = popen(groff.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[4096];
    std::string warnings;
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) warnings.append(buffer, n);
    // The pipe is read to its end before it is closed, so the program can finish writing and its
    // own exit status is what counts.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(warnings, "");

    // The order of the redirections matters: standard error goes to the pipe first, then standard
    // output is thrown away. The other way round both would be lost and the check would pass on
    // nothing.
    std::string man = "MANWIDTH=80 man --warnings -l '" + page + "' 2>&1 >/dev/null";
    pipe = popen(man.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    warnings.clear();
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) warnings.append(buffer, n);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(warnings, "");

    // The search is in the page's source, not its formatted text, so a name has to stand there
    // unbroken by formatting escapes.
    std::string text = file_test::file_bytes(page.c_str());
    for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH COMMANDS", ".SH PRINTING",
                                ".SH FILES", ".SH ENVIRONMENT", ".SH EXIT STATUS", ".SH EXAMPLES"})
        EXPECT_NE(text.find(section), std::string::npos) << section;
    for (const char* name :
         {"TAB.DAT", "PRO.DAT", "MEA.DAT", "REG.DAT", "DCS.DAT", "CLI.DAT", "MET.DAT", "MEC.DAT", "MEG.DAT", "GRP.DAT",
          "SUR.DAT", "AGR.DAT", "STR.DAT", "MLR.DAT", "PRINT.OUT", "ESCDELAY", "TERM", "LANG", "comment.char = \"#\""})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    // The installed folders are named under the prefix of the install, put in when installing.
    EXPECT_EQ(text.find("/usr/"), std::string::npos);
    EXPECT_NE(text.find(".I @CORVALE_PREFIX@/lib/corvale/\n"), std::string::npos);
}

}  // namespace
