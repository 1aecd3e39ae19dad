// Removing the temporary files that programs killed in the middle of a save left behind.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <strings.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "store/file_write.h"

namespace store {
namespace {

// The process id of a name "<file>.<pid>.tmp" whose file is one of ours (.DAT, .PRT or .OUT),
// else 0.
long temporary_owner(const char* name) {
    std::size_t length = std::strlen(name);
    if (length < 10 || std::strcmp(name + length - 4, ".tmp") != 0) return 0;
    const char* end = name + length - 4;
    const char* digits = end;
    while (digits > name && digits[-1] >= '0' && digits[-1] <= '9') --digits;
    if (digits == end || digits - name < 5 || digits[-1] != '.') return 0;
    const char* kind = digits - 5;
    if (strncasecmp(kind, ".DAT", 4) != 0 && strncasecmp(kind, ".PRT", 4) != 0 && strncasecmp(kind, ".OUT", 4) != 0)
        return 0;
    return std::strtol(digits, nullptr, 10);
}

}  // namespace

void stale_temporaries_remove() {
    DIR* dir = ::opendir(".");
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        long owner = temporary_owner(entry->d_name);
        if (owner <= 0 || owner == static_cast<long>(::getpid())) continue;
        // Another program's save in progress keeps its file; only a dead program's goes.
        if (::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH) ::unlink(entry->d_name);
    }
    ::closedir(dir);
}

}  // namespace store
