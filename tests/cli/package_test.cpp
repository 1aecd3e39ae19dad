// The Debian package of the build: cpack makes corvale_<version>_amd64.deb, whose control data
// name the libraries the programs need and whose files are the installed layout under /usr.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {

std::string output_of(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

TEST(Package, CpackMakesTheDebWithItsDependenciesAndTheInstalledLayout) {
    file_test::scratch_dir dir;
    std::string made = output_of("cpack -G DEB --config '" CORVALE_BIN_DIR "/../CPackConfig.cmake' -B '" +
                                 dir.path.string() + "'");
    const std::string deb = dir.path.string() + "/corvale_" CORVALE_VERSION_TEXT "_amd64.deb";
    ASSERT_TRUE(std::filesystem::is_regular_file(deb)) << made;

    std::string info = output_of("dpkg-deb --field '" + deb + "' Package Version Architecture Depends");
    EXPECT_NE(info.find("Package: corvale\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Version: " CORVALE_VERSION_TEXT "\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Architecture: amd64\n"), std::string::npos) << info;
    for (const char* library : {"libc6", "libstdc++6", "libtinfo6"}) EXPECT_NE(info.find(library), std::string::npos) << info;

    std::string contents = output_of("dpkg-deb --contents '" + deb + "'");
    for (const char* file : {"./usr/bin/corvale", "./usr/lib/corvale/launcher", "./usr/lib/corvale/Z61SEG1.EXE",
                             "./usr/lib/corvale/Z61SEG2.EXE", "./usr/share/corvale/men.hlp", "./usr/share/man/man1/corvale.1",
                             "./usr/share/doc/corvale/README.md", "./usr/share/doc/corvale/COPYING"})
        EXPECT_NE(contents.find(std::string(file) + "\n"), std::string::npos) << file << "\n" << contents;
}

}  // namespace
