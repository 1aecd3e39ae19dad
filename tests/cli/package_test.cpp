// The Debian package of the build: cpack makes corvale_<version>_amd64.deb, whose control data
// name the libraries the programs need and whose files are the installed layout under /usr.
// Where the test runs as root it installs the package with dpkg, runs the installed command and
// removes it again; the installed programs in a terminal are the install end-to-end test's part.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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
    made = output_of("cpack -G DEB --config '" CORVALE_BIN_DIR "/../CPackConfig.cmake' -B '" + folder.string() + "'");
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

// dpkg's status line of corvale ("install ok installed"), empty when dpkg knows no such package.
std::string corvale_status() {
    return cli_test::program_run("dpkg-query", "--show --showformat='${Status}' corvale").out;
}

// Holds the machine's lock on installing corvale from a test for as long as it lives.
struct install_lock {
    int fd = ::open("/tmp/corvale_package_install.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    bool held = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    ~install_lock() {
        if (fd >= 0) ::close(fd);
    }
    install_lock() = default;
    install_lock(const install_lock&) = delete;
    install_lock& operator=(const install_lock&) = delete;
};

// Purges corvale when the test ends, however it ends: the test installs only where no corvale
// package was installed before, so what it removes is its own.
struct package_removal {
    ~package_removal() {
        int purged = std::system("dpkg --purge corvale >/dev/null 2>&1");
        (void)purged;
    }
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Package, InstallsWithDpkgRunsFromAnyFolderAndRemovesEveryFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "installing the package needs root; only cpack's package is checked";
    if (std::system("command -v dpkg >/dev/null 2>&1") != 0) GTEST_SKIP() << "no dpkg on this system";
    // One install at a time on this machine: two test runs at once would remove each other's copy.
    install_lock lock;
    ASSERT_TRUE(lock.held);
    std::string before = corvale_status();
    if (!before.empty() && before.find("not-installed") == std::string::npos)
        GTEST_SKIP() << "a corvale package is already installed (" << before
                     << "); it is left alone and the package is not installed by this test";

    file_test::scratch_dir dir;
    std::string made;
    const std::string deb = deb_made_in(dir.path, made);
    ASSERT_TRUE(fs::is_regular_file(deb)) << made;
    const std::vector<std::string> files = packaged_files(deb);
    ASSERT_FALSE(files.empty());

    package_removal removal;
    cli_test::run_result install = cli_test::program_run("dpkg", "-i '" + deb + "'");
    if (install.err.find("lock") != std::string::npos && corvale_status().empty())
        GTEST_SKIP() << "dpkg's database is in use by another program:\n" << install.err;
    // A failure here names what dpkg found missing (the sanitized build needs libasan8 and libubsan1).
    ASSERT_EQ(install.status, 0) << install.out << install.err;
    EXPECT_EQ(corvale_status(), "install ok installed");
    for (const std::string& file : files) EXPECT_TRUE(fs::is_regular_file(file)) << file;
    for (const char* program :
         {"/usr/lib/corvale/launcher", "/usr/lib/corvale/Z61SEG1.EXE", "/usr/lib/corvale/Z61SEG2.EXE"})
        EXPECT_EQ(::access(program, X_OK), 0) << program;
    for (const auto& page : fs::directory_iterator(CORVALE_SOURCE_DIR "/help"))
        EXPECT_EQ(file_test::file_bytes(("/usr/share/corvale/" + page.path().filename().string()).c_str()),
                  file_test::file_bytes(page.path().c_str()))
            << page.path();
    EXPECT_TRUE(fs::is_regular_file("/usr/share/man/man1/corvale.1"));

    // The installed command from a folder that holds nothing of the build; it writes nothing there.
    {
        file_test::scratch_dir fresh;
        cli_test::run_result version = cli_test::program_run("/usr/bin/corvale", "--version");
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, "corvale " CORVALE_VERSION_TEXT "\n");
        EXPECT_EQ(output_of("command -v corvale"), "/usr/bin/corvale\n");
        cli_test::run_result help = cli_test::program_run("corvale", "--help");
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("Usage: corvale [DIR]\n       corvale COMMAND ARGUMENTS\n", 0), 0u) << help.out;
        cli_test::run_result selftest = cli_test::program_run("corvale", "selftest");
        EXPECT_EQ(selftest.status, 0) << selftest.err;
        EXPECT_EQ(selftest.out, cli_test::corvale("selftest").out);
        std::vector<std::string> lines = lines_of(selftest.out);
        ASSERT_GE(lines.size(), 2u) << selftest.out;
        EXPECT_EQ(lines.back(), std::to_string(lines.size() - 1) + " passed, 0 failed");
        EXPECT_TRUE(cli_test::folder_now().empty());
    }

    cli_test::run_result remove = cli_test::program_run("dpkg", "-r corvale");
    ASSERT_EQ(remove.status, 0) << remove.out << remove.err;
    for (const std::string& file : files) EXPECT_FALSE(fs::exists(file)) << file;
    for (const char* folder : {"/usr/lib/corvale", "/usr/share/corvale", "/usr/share/doc/corvale"})
        EXPECT_FALSE(fs::exists(folder)) << folder;
    cli_test::run_result status = cli_test::program_run("dpkg", "-s corvale");
    EXPECT_EQ(status.status, 1);
    EXPECT_NE(status.err.find("package 'corvale' is not installed"), std::string::npos) << status.err;
}

}  // namespace
