// program_directory: the running program's own directory, read from /proc/self/exe.
#include "platform/program_directory.h"

#include <unistd.h>

namespace platform {
namespace {

// Gives the directory last set by program_directory_set, or else reads the link to the running
// file on each call and cuts it at the last slash.
std::string chosen;

}  // namespace

std::string program_directory() {
    if (!chosen.empty()) return chosen;
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    std::string file(path, static_cast<std::size_t>(n));
    std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    // For "/prog" the slash is at 0, and cutting there would leave an empty string.
    return slash == 0 ? "/" : file.substr(0, slash);
}

void program_directory_set(const std::string& dir) { chosen = dir; }

}  // namespace platform
