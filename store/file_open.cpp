// Non-blocking opens that refuse every file that is not a regular one.
#include "store/file_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace store {

int regular_open(const char* name, int flags, int mode, bool* special) {
    if (special != nullptr) *special = false;
    if (name == nullptr || name[0] == '\0') {
        errno = ENOENT;
        return -1;
    }
    int fd = ::open(name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        // A directory opened for writing, or a FIFO that nobody reads.
        if ((errno == EISDIR || errno == ENXIO) && special != nullptr) *special = true;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (special != nullptr) *special = true;
        errno = EINVAL;
        return -1;
    }
    int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

}  // namespace store
