// The installed command in a real terminal: installed into a fresh prefix and started from a
// folder that holds no program, on a data folder it makes; each module program started from
// the installed programs and left again, help found in the installed help folder, a data set
// created in the data folder and read back by the installed command.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "terminal_test.h"

namespace {

namespace fs = std::filesystem;

class InstallE2E : public e2e::terminal_test {
protected:
    std::string prefix;

    void SetUp() override {
        e2e::terminal_test::SetUp();
        prefix = session.directory + "/prefix";
        // One install of the build at a time: the package tests' cpack installs it as well.
        std::string install = "flock '" CORVALE_BIN_DIR "/../install.lock' cmake --install '" CORVALE_BIN_DIR
                              "/..' --prefix '" +
                              prefix + "' >/dev/null";
        ASSERT_EQ(std::system(install.c_str()), 0) << install;
        fs::create_directories(session.directory + "/elsewhere");
    }

    // A hot letter from the main menu, the module's own top row, Esc back to the main menu.
    void module_and_back(const char* letter, const char* title) {
        session.type(letter);
        ASSERT_TRUE(session.wait_for(title, 1)) << letter << "\n" << session.screen();
        session.key("Escape");
        ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << letter << "\n" << session.screen();
    }

    void field(const char* text) {
        if (text[0] != '\0') session.type(text);
        session.key("Enter");
    }
};

TEST_F(InstallE2E, TheInstalledCommandRunsEveryProgramFromAnyFolderOnTheDataFolderItMakes) {
    session.type("clear; cd elsewhere && '" + prefix + "/bin/corvale' --dir data; echo corvale-status=$?");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Press any key to continue...", 23)) << session.screen();
    EXPECT_TRUE(fs::is_directory(session.directory + "/elsewhere/data"));
    session.type("q");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    module_and_back("d", "Decision analysis");
    module_and_back("c", "Clinical Trials");
    module_and_back("m", "Meta-analysis");
    module_and_back("l", "Literature Searches");

    // Biostatistics: the help page of the highlighted item comes from <prefix>/share/corvale.
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    session.key("F1");
    ASSERT_TRUE(session.wait_for("TABLE ANALYSIS", 2)) << session.screen();
    session.type("x");
    ASSERT_TRUE(session.wait_for("Linear Regression Analysis")) << session.screen();

    // A table created through the screens lands in the data folder.
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create new data set", 9)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    for (const char* text : {"Flu vaccine", "2", "2", "Vaccine", "Flu", "Yes", "No", "Ill", "Well"}) field(text);
    for (const char* count : {"10", "20", "5", "40"}) field(count);
    ASSERT_TRUE(session.wait_for("Odds ratio", 14)) << session.screen();
    for (const char* back : {"Create new data set", "Linear Regression Analysis", "[ CORVALE ]"}) {
        session.key("Escape");
        ASSERT_TRUE(session.wait_for(back)) << session.screen();
    }
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("corvale-status=0")) << session.screen();
    EXPECT_TRUE(fs::is_regular_file(session.directory + "/elsewhere/data/TAB.DAT"));
    EXPECT_EQ(fs::file_size(session.directory + "/elsewhere/data/TAB0.DAT"), 240u);
    EXPECT_FALSE(fs::exists(session.directory + "/elsewhere/TAB.DAT")) << "the data folder is the one named";

    std::string shown;
    ASSERT_TRUE(session.shell_run("cd data && '" + prefix + "/bin/corvale' export TAB 1; cd ..", shown));
    EXPECT_NE(shown.find("Vaccine,Ill,Well"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Yes,10,20\nNo,5,40\n# column variable,Flu"), std::string::npos) << shown;

    // The results for scripts, and the installed copy qualifying itself.
    ASSERT_TRUE(session.shell_run(
        "cd data && echo katz=$('" + prefix + "/bin/corvale' report TAB 1 | grep -c 'Katz log'); cd ..", shown));
    EXPECT_NE(shown.find("katz=1"), std::string::npos) << shown;
    ASSERT_TRUE(session.shell_run(
        "'" + prefix + "/bin/corvale' selftest >selftest.txt; echo status=$?; tail -1 selftest.txt", shown));
    EXPECT_NE(shown.find("status=0\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find(" passed, 0 failed"), std::string::npos) << shown;
}

TEST_F(InstallE2E, TheLayoutUnderThePrefix) {
    for (const char* file : {"bin/corvale", "lib/corvale/launcher", "lib/corvale/Z61SEG1.EXE",
                             "lib/corvale/Z61SEG2.EXE", "share/corvale/men.hlp", "share/corvale/lit6.hlp",
                             "share/man/man1/corvale.1", "share/doc/corvale/README.md", "share/doc/corvale/COPYING"})
        EXPECT_TRUE(fs::is_regular_file(prefix + "/" + file)) << file;
    EXPECT_FALSE(fs::exists(prefix + "/bin/launcher")) << "the programs stay off PATH";
    std::ifstream page(prefix + "/share/man/man1/corvale.1");
    std::string manual((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(manual.find(".I " + prefix + "/lib/corvale/\n"), std::string::npos) << "the install's prefix";

    // A data folder that cannot be made: one line, status 1, and no launcher.
    std::string shown;
    ASSERT_TRUE(session.shell_run("touch afile; '" + prefix + "/bin/corvale' --dir afile/data; echo status=$?", shown));
    EXPECT_NE(shown.find("corvale: cannot make the data folder 'afile/data': "), std::string::npos) << shown;
    EXPECT_NE(shown.find("status=1"), std::string::npos) << shown;
}

}  // namespace
