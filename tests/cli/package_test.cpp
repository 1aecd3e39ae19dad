// The Debian package of the build: cpack makes corvale_<version>_amd64.deb, whose control data
// name the libraries the programs need and whose files are the installed layout under /usr.
// The package is unpacked with dpkg-deb into a folder of the build and run from there, as root
// or not; it is never installed on this machine. The installed programs in a terminal are the
// install end-to-end test's part.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/command_run.h"
#include "tests/support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

std::string output_of(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The package of this build made by cpack in folder; its path, and cpack's output in made.
std::string deb_made_in(const fs::path& folder, std::string& made) {
    // cpack installs the build into its own staging folder first: one install of the build at a
    // time (the other package test and the installed-command test install it too).
    made = output_of("flock '" CORVALE_BIN_DIR "/../install.lock' cpack -G DEB --config '" CORVALE_BIN_DIR
                     "/../CPackConfig.cmake' -B '" +
                     folder.string() + "'");
    return folder.string() + "/corvale_" CORVALE_VERSION_TEXT "_amd64.deb";
}

TEST(Package, CpackMakesTheDebWithItsDependenciesAndTheInstalledLayout) {
    file_test::scratch_dir dir;
    std::string made;
    const std::string deb = deb_made_in(dir.path, made);
    ASSERT_TRUE(fs::is_regular_file(deb)) << made;

    std::string info = output_of("dpkg-deb --field '" + deb + "' Package Version Architecture Depends");
    EXPECT_NE(info.find("Package: corvale\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Version: " CORVALE_VERSION_TEXT "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Architecture: amd64\n"), std::string::npos) << info;
    for (const char* library : {"libc6", "libstdc++6", "libtinfo6"})
        EXPECT_NE(info.find(library), std::string::npos) << info;

    std::string contents = output_of("dpkg-deb --contents '" + deb + "'");
    for (const char* file :
         {"./usr/bin/corvale", "./usr/lib/corvale/launcher", "./usr/lib/corvale/Z61SEG1.EXE",
          "./usr/lib/corvale/Z61SEG2.EXE", "./usr/share/corvale/men.hlp", "./usr/share/man/man1/corvale.1",
          "./usr/share/doc/corvale/README.md", "./usr/share/doc/corvale/COPYING"})
        EXPECT_NE(contents.find(std::string(file) + "\n"), std::string::npos) << file << "\n" << contents;
}

// The files (not the folders) the package holds, as absolute paths, from dpkg-deb's listing.
std::vector<std::string> packaged_files(const std::string& deb) {
    std::vector<std::string> files;
    std::istringstream listing(output_of("dpkg-deb --contents '" + deb + "'"));
    for (std::string line; std::getline(listing, line);) {
        std::size_t at = line.rfind(" ./");
        if (line.empty() || line[0] == 'd' || at == std::string::npos) continue;
        files.push_back(line.substr(at + 2));
    }
    return files;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh folder in the build for the package's files, removed when the test ends.
struct unpacked_root {
    std::string path;
    unpacked_root() {
        std::string pattern = fs::weakly_canonical(CORVALE_BIN_DIR "/..").string() + "/package-root-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~unpacked_root() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
    unpacked_root(const unpacked_root&) = delete;
    unpacked_root& operator=(const unpacked_root&) = delete;
};

// The package's files unpacked by dpkg-deb into a folder of the build (never installed on this
// machine): the command finds its programs in its own lib folder and its help in its own share
// folder, wherever the tree lies, so the unpacked copy runs as an installed one does.
TEST(Package, UnpackedItsCommandRunsTheProgramsOfItsOwnTreeFromAnyFolder) {
    file_test::scratch_dir dir;
    std::string made;
    const std::string deb = deb_made_in(dir.path, made);
    ASSERT_TRUE(fs::is_regular_file(deb)) << made;
    const std::vector<std::string> files = packaged_files(deb);
    ASSERT_FALSE(files.empty());

    unpacked_root root;
    ASSERT_FALSE(root.path.empty());
    cli_test::run_result unpack = cli_test::program_run("dpkg-deb", "-x '" + deb + "' '" + root.path + "'");
    ASSERT_EQ(unpack.status, 0) << unpack.out << unpack.err;
    for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(root.path + file)) << file;
    const std::string usr = root.path + "/usr";
    for (const char* program :
         {"/bin/corvale", "/lib/corvale/launcher", "/lib/corvale/Z61SEG1.EXE", "/lib/corvale/Z61SEG2.EXE"})
        EXPECT_EQ(::access((usr + program).c_str(), X_OK), 0) << program;
    std::string manual = file_test::file_bytes((usr + "/share/man/man1/corvale.1").c_str());
    EXPECT_NE(manual.find(".I /usr/lib/corvale/\n"), std::string::npos) << "the package's prefix";
    EXPECT_NE(manual.find(".I /usr/share/corvale/\n"), std::string::npos);
    EXPECT_EQ(manual.find("@CORVALE_PREFIX@"), std::string::npos);
    for (const auto& page : fs::directory_iterator(CORVALE_SOURCE_DIR "/help"))
        EXPECT_EQ(file_test::file_bytes((usr + "/share/corvale/" + page.path().filename().string()).c_str()),
                  file_test::file_bytes(page.path().c_str()))
            << page.path();

    // The unpacked command from a folder that holds nothing of the build.
    const std::string corvale = usr + "/bin/corvale";
    file_test::scratch_dir fresh;
    cli_test::run_result version = cli_test::program_run(corvale, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "corvale " CORVALE_VERSION_TEXT "\n");
    cli_test::run_result help = cli_test::program_run(corvale, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("Usage: corvale [DIR]\n       corvale COMMAND ARGUMENTS\n", 0), 0u) << help.out;
    cli_test::run_result selftest = cli_test::program_run(corvale, "selftest");
    EXPECT_EQ(selftest.status, 0) << selftest.err;
    EXPECT_EQ(selftest.out, cli_test::corvale("selftest").out);
    std::vector<std::string> lines = lines_of(selftest.out);
    ASSERT_GE(lines.size(), 2u) << selftest.out;
    EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " passed, 0 failed");
    EXPECT_TRUE(cli_test::folder_now().empty());

    // On a data folder that --dir makes the command hands over to the launcher of its own tree,
    // which (with no terminal here) says so; without that launcher it names where it looked.
    cli_test::run_result started = cli_test::program_run(corvale, "--dir data </dev/null");
    EXPECT_EQ(started.status, 1);
    EXPECT_EQ(started.err, "launcher: the standard input and output must be a terminal\n");
    EXPECT_TRUE(fs::is_directory("data"));
    ASSERT_TRUE(fs::remove(usr + "/lib/corvale/launcher"));
    cli_test::run_result missing = cli_test::program_run(corvale, "data </dev/null");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "corvale: the launcher is missing from " + usr + "/bin/../lib/corvale/launcher\n");
}

}  // namespace
