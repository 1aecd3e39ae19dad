// Taking and giving back the flock of a file, again when it was renamed over while we waited.
#include "store/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "store/file_open.h"

namespace store {
namespace {

bool same_file(int fd, const char* name) {
    struct stat open_file {
    }, named{};
    return ::fstat(fd, &open_file) == 0 && ::stat(name, &named) == 0 && open_file.st_dev == named.st_dev &&
           open_file.st_ino == named.st_ino;
}

int open_for_lock(const char* name, bool create, file_lock& lock) {
    int fd = regular_open(name, O_RDWR, 0666, &lock.special);
    if (fd < 0 && errno == ENOENT && create && !lock.special) {
        fd = regular_open(name, O_RDWR | O_CREAT | O_EXCL, 0666, &lock.special);
        lock.created = fd >= 0;
        if (fd < 0 && errno == EEXIST) fd = regular_open(name, O_RDWR, 0666, &lock.special);
    }
    return fd;
}

}  // namespace

file_lock::~file_lock() {
    if (fd < 0) return;
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

bool file_lock_take(file_lock& lock, const char* name, bool create) {
    if (name == nullptr) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        lock.created = false;
        int fd = open_for_lock(name, create, lock);
        if (fd < 0) return false;
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {}
        if (locked == 0 && same_file(fd, name)) {
            lock.fd = fd;
            return true;
        }
        // Renamed over or removed while we waited: the name stands for another file now.
        ::close(fd);
        if (locked != 0) return false;
    }
    return false;
}

}  // namespace store
