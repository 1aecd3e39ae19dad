// launcher_command: the data folder made and entered, then the launcher run in place of this
// process, found beside `corvale` as installed (../lib/corvale/launcher) or as built (launcher).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/commands.h"
#include "cli/messages.h"
#include "platform/program_directory.h"

namespace cli {
namespace {

// Control passes through in one direction: an optional change of folder, a search for an
// executable, then execv, which returns only on failure. The working folder survives execv, so the
// launcher starts in the data folder. Each failure on the way becomes a message and the status
// that fault gives.
constexpr const char* launcher_places[] = {"/../lib/corvale/launcher", "/launcher"};

std::string launcher_path() {
    const std::string dir = platform::program_directory();
    // The order decides: an executable at the installed place wins over one beside the program.
    for (const char* place : launcher_places) {
        std::string path = dir + place;
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    return "";
}

// launcher_command needs this helper because its local error_code named fault hides the function
// fault in that block.
int folder_fault(const char* what, const std::string& dir, const std::string& why) {
    return fault(std::string("cannot ") + what + " the data folder '" + dir + "': " + why);
}

}  // namespace

int launcher_command(const std::string& dir, bool make) {
    if (!dir.empty()) {
        std::error_code fault;
        if (make) std::filesystem::create_directories(dir, fault);
        // Without make, the code stays clear, and a folder that does not exist is reported by
        // chdir below.
        if (fault) return folder_fault("make", dir, fault.message());
        if (::chdir(dir.c_str()) != 0) return folder_fault("enter", dir, std::strerror(errno));
    }
    std::string path = launcher_path();
    if (path.empty()) {
        return fault("the launcher is missing from " + platform::program_directory() + launcher_places[0]);
    }
    // argv takes pointers to non-const char, so the name is a writable array, not a literal.
    char name[] = "launcher";
    char* argv[] = {name, nullptr};
    ::execv(path.c_str(), argv);
    return fault("cannot start " + path + ": " + std::strerror(errno));
}

}  // namespace cli
