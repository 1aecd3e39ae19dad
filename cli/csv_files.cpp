// csv_file_read and csv_file_write.
#include "cli/csv_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cli/commands.h"
#include "cli/messages.h"
#include "store/file_write.h"

namespace cli {
namespace {

constexpr long pipe_file_system = 0x50495045;  // PIPEFS_MAGIC: a pipe, not a FIFO of a folder

// Reads the open file to its end (at most csv_size_most + 1 bytes).
bool read_all(int fd, std::string& text) {
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is tried again and not taken
        // as a fault.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        text.append(buffer, static_cast<std::size_t>(n));
        // True although the end was not reached: the text may now exceed the limit by up to one
        // buffer, and csv_file_read refuses it by its size. This keeps an endless input from
        // filling memory. A file of exactly csv_size_most bytes reads on to its end and is
        // accepted.
        if (static_cast<long>(text.size()) > csv_size_most) return true;
    }
}

// What a file that is not regular is, for the message; nullptr for a pipe, which is read.
const char* unreadable_kind(int fd, const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) {
        struct statfs fs {};
        // The mode is the same for both, but a FIFO made in a folder reports the file system of
        // that folder, while a pipe reports the pipes' own.
        if (::fstatfs(fd, &fs) == 0 && static_cast<long>(fs.f_type) == pipe_file_system) return nullptr;
        return "a FIFO";
    }
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return nullptr;
}

// Whether name (a plain name) is that of a catalogue "ABC.DAT" or a data file "ABC<n>.DAT", n
// from 0 to 39.
bool data_folder_name(const char* name) {
    std::size_t length = std::strlen(name);
    // Three letters and ".DAT" make 7 characters, and up to two digits make 9; the test also keeps
    // the subtraction below from going under zero.
    if (length < 7 || length > 9 || std::strcmp(name + length - 4, ".DAT") != 0) return false;
    for (int k = 0; k < 3; ++k)
        if (name[k] < 'A' || name[k] > 'Z') return false;
    std::string digits(name + 3, length - 7);
    if (digits.empty()) return true;
    // A leading zero is not part of such a name: "TAB7.DAT" and "TAB0.DAT" match, "TAB07.DAT" does
    // not.
    if (digits.find_first_not_of("0123456789") != std::string::npos || (digits.size() == 2 && digits[0] == '0'))
        return false;
    return std::atoi(digits.c_str()) <= 39;
}

// The plain name of the file that file stands for when it lies in the data folder (the current
// directory), links followed; empty otherwise.
std::string in_data_folder(const std::string& file) {
    char resolved[PATH_MAX];
    std::string folder, name;
    // realpath fails for a file that does not exist yet; its folder and name are then taken from
    // the text as given.
    if (::realpath(file.c_str(), resolved) != nullptr) {
        std::string full = resolved;
        std::size_t slash = full.find_last_of('/');
        // For a file directly under the root the slash itself is the folder; cutting before it
        // would leave an empty path.
        folder = full.substr(0, slash == 0 ? 1 : slash);
        name = full.substr(slash + 1);
    } else {
        std::size_t slash = file.find_last_of('/');
        folder = slash == std::string::npos ? "." : file.substr(0, slash == 0 ? 1 : slash);
        name = slash == std::string::npos ? file : file.substr(slash + 1);
    }
    struct stat here {
    }, there{};
    if (::stat(".", &here) != 0 || ::stat(folder.c_str(), &there) != 0) return "";
    // Device and inode are compared, not the paths, so a roundabout way such as "../data/TAB.DAT"
    // is recognized too.
    return here.st_dev == there.st_dev && here.st_ino == there.st_ino ? name : "";
}

bool stream_write(std::FILE* out, const std::string& text) {
    // Flushed at once, so that a full disk shows up here and not after success was reported.
    return std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
}

}  // namespace

int csv_file_read(const std::string& file, std::string& text) {
    text.clear();
    // O_NONBLOCK makes the open of a FIFO without a writer return at once, so that its kind can be
    // looked at; O_NOCTTY keeps a terminal from becoming the controlling one.
    int fd = file == "-" ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fault("cannot read " + file + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fault("cannot read " + file + ": " + std::strerror(errno));
    // Standard input is taken whatever it is, a terminal or a device included.
    const char* kind = file == "-" || S_ISREG(st.st_mode) ? nullptr : unreadable_kind(fd, st);
    if (kind != nullptr) {
        ::close(fd);
        return fault(file + " is " + kind + ", not a CSV file (give - to read standard input)");
    }
    if (file != "-") {
        int flags = ::fcntl(fd, F_GETFL);
        // What is left may be a pipe, whose reads must wait for the writer: without waiting, a
        // slow one would give EAGAIN and look like a fault.
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    bool read = read_all(fd, text);
    // Kept before the close, which may change errno.
    int why = errno;
    if (file != "-") ::close(fd);
    if (!read) return fault("cannot read " + file + ": " + std::strerror(why));
    if (static_cast<long>(text.size()) > csv_size_most) return fault(file + ": the file is too large for a data set");
    return exit_done;
}

int csv_file_write(const std::string& file, const std::string& text) {
    if (file.empty() || file == "-")
        return stream_write(stdout, text) ? exit_done
                                          : fault(std::string("cannot write the output: ") + std::strerror(errno));
    // Comes before anything is opened, so that a refused file is left untouched.
    std::string mine = in_data_folder(file);
    if (!mine.empty() && data_folder_name(mine.c_str()))
        return fault("will not write over " + mine + ": it is a catalogue or data file of the data folder");
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return fault("cannot write " + file + ": it is a folder");
    // A file that does not exist yet fails this stat and goes on to the rewrite below, as a
    // regular file does.
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        // A FIFO, a device or a pipe: nothing to replace, the text goes through.
        std::FILE* out = std::fopen(file.c_str(), "wb");
        bool written = out != nullptr && stream_write(out, text);
        int why = errno;
        // fclose stands first so that it runs even after a failed write; its own failure also
        // counts.
        if (out != nullptr) written = std::fclose(out) == 0 && written;
        return written ? exit_done : fault("cannot write " + file + ": " + std::strerror(why));
    }
    store::file_rewrite w;
    // Cleared so that the message adds a reason only if a call from here on set one, not an errno
    // left by the stat calls above.
    errno = 0;
    bool written = store::rewrite_open(w, file.c_str());
    if (written) store::rewrite_put(w, text.data(), text.size());
    written = written && store::rewrite_commit(w);
    if (written) return exit_done;
    int why = errno;
    return fault("cannot write " + file + (why != 0 ? std::string(": ") + std::strerror(why) : std::string()));
}

}  // namespace cli
