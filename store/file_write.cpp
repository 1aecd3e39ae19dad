// Whole-file rewrites through a renamed temporary file, and appends that are cut back on failure.
#include "store/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "store/file_fault.h"
#include "store/file_open.h"

namespace store {
namespace {

bool copy_name(char* out, const char* name) {
    if (name == nullptr || name[0] == '\0' || std::strlen(name) > file_name_limit) return false;
    std::strcpy(out, name);
    return true;
}

// The directory that holds name ("." for a plain name).
void directory_of(const char* name, char* dir) {
    std::strcpy(dir, ".");
    const char* slash = std::strrchr(name, '/');
    if (slash == nullptr) return;
    std::size_t length = slash == name ? 1 : static_cast<std::size_t>(slash - name);
    std::memcpy(dir, name, length);
    dir[length] = '\0';
}

// Syncs the directory of name, so that a rename there is on disk.
void sync_directory(const char* name) {
    char dir[file_path_limit];
    directory_of(name, dir);
    int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);  // best effort: the rename has happened either way
        ::close(fd);
    }
}

void rewrite_drop(file_rewrite& w) {
    if (w.file != nullptr) std::fclose(w.file);
    w.file = nullptr;
    if (w.temp_name[0] != '\0' && !w.unnamed) ::unlink(w.temp_name);
    w.temp_name[0] = '\0';
}

// The file that name stands for: a symbolic link's target (false for a link to nothing).
bool rewrite_target(const char* name, char* target) {
    struct stat link {};
    if (::lstat(name, &link) != 0 || !S_ISLNK(link.st_mode)) {
        std::strcpy(target, name);
        return true;
    }
    char resolved[PATH_MAX];
    if (::realpath(name, resolved) == nullptr || std::strlen(resolved) >= file_path_limit) return false;
    std::strcpy(target, resolved);
    return true;
}

// A file without a name in the directory of w.name, or -1 where the file system has none.
int unnamed_open(const file_rewrite& w, mode_t mode) {
#ifdef O_TMPFILE
    char dir[file_path_limit];
    directory_of(w.name, dir);
    return ::open(dir, O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
#else
    (void)w;
    (void)mode;
    return -1;
#endif
}

// Gives the unnamed file its temporary name, ready to be renamed over the old file.
bool unnamed_link(file_rewrite& w) {
    int fd = ::fileno(w.file);
    ::unlink(w.temp_name);
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
    bool linked = ::linkat(fd, "", AT_FDCWD, w.temp_name, AT_EMPTY_PATH) == 0 ||
                  ::linkat(AT_FDCWD, self, AT_FDCWD, w.temp_name, AT_SYMLINK_FOLLOW) == 0;
    if (linked) w.unnamed = false;
    return linked;
}

}  // namespace

input_file::input_file(const char* name) {
    int fd = regular_open(name, O_RDONLY, 0, &special);
    if (fd < 0) return;
    file = ::fdopen(fd, "rb");
    if (file == nullptr) ::close(fd);
}

file_rewrite::~file_rewrite() { rewrite_drop(*this); }

bool rewrite_open(file_rewrite& w, const char* name, bool fresh) {
    w.failed = false;
    w.unnamed = false;
    char plain[file_name_limit + 1];
    if (!copy_name(plain, name)) return false;
    if (fresh) std::strcpy(w.name, plain);
    else if (!rewrite_target(plain, w.name)) return false;
    struct stat old {};
    bool exists = (fresh ? ::lstat(w.name, &old) : ::stat(w.name, &old)) == 0;
    if (exists && S_ISDIR(old.st_mode)) return false;             // a rename cannot replace a directory
    if (exists && !fresh && !S_ISREG(old.st_mode)) return false;  // a FIFO or a device stays
    exists = exists && !fresh;                                    // a fresh file takes no mode from what it replaces
    mode_t mode = exists ? (old.st_mode & 07777) : 0666;
    std::snprintf(w.temp_name, sizeof w.temp_name, "%s.%ld.tmp", w.name, static_cast<long>(::getpid()));
    int fd = unnamed_open(w, mode);
    w.unnamed = fd >= 0;
    if (fd < 0) {
        ::unlink(w.temp_name);  // left by a crash of an earlier process with this id
        fd = ::open(w.temp_name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    }
    if (!file_step_ok(fd >= 0)) {
        if (fd >= 0) ::close(fd);
        if (fd >= 0 && !w.unnamed) ::unlink(w.temp_name);
        w.temp_name[0] = '\0';
        return false;
    }
    if (w.unnamed && exists) ::fchmod(fd, mode);  // the old file's mode, whatever the umask
    w.file = ::fdopen(fd, "wb");
    if (w.file == nullptr) {
        ::close(fd);
        rewrite_drop(w);
        return false;
    }
    return true;
}

void rewrite_put(file_rewrite& w, const void* bytes, std::size_t size) {
    if (w.file == nullptr || w.failed || size == 0) return;
    if (!file_step_ok(std::fwrite(bytes, 1, size, w.file) == size)) w.failed = true;
}

namespace {

// Sets the file's modification time to the clock's nanoseconds: the kernel's own stamp is
// coarser (a tick of the clock), and two files written within one tick on the same inode would
// look the same.
void stamp_modified(int fd) {
    timespec times[2] = {{0, UTIME_OMIT}, {0, 0}};
    if (::clock_gettime(CLOCK_REALTIME, &times[1]) == 0) ::futimens(fd, times);
}

}  // namespace

bool rewrite_commit(file_rewrite& w) {
    if (w.file == nullptr) return false;
    bool ok = !w.failed && file_step_ok(std::fflush(w.file) == 0);
    if (ok) stamp_modified(::fileno(w.file));
    ok = ok && file_step_ok(::fsync(::fileno(w.file)) == 0);
    bool closed = file_step_ok(true);  // the close step: an injected fault still closes the file
    if (ok && closed && w.unnamed) ok = unnamed_link(w);
    closed = (std::fclose(w.file) == 0) && closed;
    w.file = nullptr;
    // A failing rename renames nothing.
    ok = ok && closed && file_step_ok(true) && std::rename(w.temp_name, w.name) == 0;
    if (!ok) {
        rewrite_drop(w);
        return false;
    }
    w.temp_name[0] = '\0';
    sync_directory(w.name);
    return true;
}

int file_replace(const char* name, const unsigned char* bytes, std::size_t size) {
    file_rewrite w;
    if (!rewrite_open(w, name)) return -2;
    rewrite_put(w, bytes, size);
    return rewrite_commit(w) ? 0 : -2;
}

int file_create_fresh(const char* name, const unsigned char* bytes, std::size_t size) {
    file_rewrite w;
    if (!rewrite_open(w, name, true)) return -2;
    rewrite_put(w, bytes, size);
    return rewrite_commit(w) ? 0 : -2;
}

int file_splice(const char* name, long offset, long cut, const unsigned char* bytes, std::size_t size) {
    input_file in(name);
    std::FILE* old = in.file;
    if (old == nullptr) return -1;
    file_rewrite w;
    if (!rewrite_open(w, name)) return -2;
    unsigned char buffer[4096];
    long at = 0;
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, old);
        if (got == 0) break;
        long end = at + static_cast<long>(got);
        // The part of this block before the cut, the new bytes where the cut starts, then the
        // part after it.
        long keep_to = offset < at ? at : (offset < end ? offset : end);
        rewrite_put(w, buffer, static_cast<std::size_t>(keep_to - at));
        if (offset >= at && offset < end) rewrite_put(w, bytes, size);
        long resume = offset + cut;
        long from = resume > keep_to ? resume : keep_to;
        if (from < end) rewrite_put(w, buffer + (from - at), static_cast<std::size_t>(end - from));
        at = end;
    }
    if (std::ferror(old)) return -1;
    if (offset >= at && size > 0) rewrite_put(w, bytes, size);  // at or after the end
    return rewrite_commit(w) ? 0 : -2;
}

file_append::~file_append() {
    if (file != nullptr) {
        failed = true;
        append_commit(*this);
    }
}

bool append_open(file_append& a, const char* name) {
    a.failed = false;
    a.created = false;
    if (!copy_name(a.name, name)) return false;
    bool special = false;
    int fd = regular_open(name, O_WRONLY | O_APPEND, 0666, &special);
    if (fd < 0 && errno == ENOENT && !special) {
        fd = regular_open(name, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0666);
        a.created = fd >= 0;
    }
    struct stat st {};
    if (!file_step_ok(fd >= 0 && ::fstat(fd, &st) == 0)) {
        if (fd >= 0) ::close(fd);
        if (a.created) ::unlink(name);
        return false;
    }
    a.old_length = static_cast<long>(st.st_size);
    a.file = ::fdopen(fd, "ab");
    if (a.file == nullptr) {
        ::close(fd);
        if (a.created) ::unlink(name);
        return false;
    }
    return true;
}

bool append_commit(file_append& a) {
    if (a.file == nullptr) return false;
    int fd = ::fileno(a.file);
    bool ok =
        !a.failed && file_step_ok(std::fflush(a.file) == 0) && file_step_ok(::fsync(fd) == 0) && file_step_ok(true);
    if (!ok) {
        // Whatever is still buffered goes nowhere: the file is cut back before it is closed.
        if (a.created) ::unlink(a.name);
        if (::ftruncate(fd, a.old_length) != 0) a.failed = true;
        std::fclose(a.file);
        if (!a.created && ::truncate(a.name, a.old_length) != 0) a.failed = true;
        a.file = nullptr;
        return false;
    }
    ok = std::fclose(a.file) == 0;
    a.file = nullptr;
    if (!ok) {
        if (a.created) ::unlink(a.name);
        else if (::truncate(a.name, a.old_length) != 0) a.failed = true;
    }
    return ok;
}

}  // namespace store
