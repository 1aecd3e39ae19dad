// Taking and giving back the flock of a file, again when it was renamed over while we waited.
#include "shell/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shell/file_open.h"

namespace shell {
namespace {

// The one lock this process holds (a catalogue, or a trial file), for nested takes.
constexpr int held_name_size = 256;
char held_name[held_name_size] = {};
int held_fd = -1;
int held_depth = 0;

bool same_file(int fd, const char* name) {
    struct stat open_file {}, named {};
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
    if (nested) {
        --held_depth;
        return;
    }
    held_depth = 0;
    held_fd = -1;
    held_name[0] = '\0';
    ::flock(fd, LOCK_UN);
    ::close(fd);
}

bool file_lock_take(file_lock& lock, const char* name, bool create) {
    if (name == nullptr || std::strlen(name) >= held_name_size) return false;
    if (held_depth > 0 && std::strcmp(held_name, name) == 0) {
        lock.fd = held_fd;
        lock.nested = true;
        ++held_depth;
        return true;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        lock.created = false;
        int fd = open_for_lock(name, create, lock);
        if (fd < 0) return false;
        int locked;
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked == 0 && same_file(fd, name)) {
            lock.fd = fd;
            std::strcpy(held_name, name);
            held_fd = fd;
            held_depth = 1;
            return true;
        }
        // Renamed over or removed while we waited: the name stands for another file now.
        ::close(fd);
        if (locked != 0) return false;
    }
    return false;
}

}  // namespace shell
