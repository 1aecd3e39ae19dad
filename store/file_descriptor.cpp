// Closing, and reads and writes that go on until every byte has been moved.
#include "store/file_descriptor.h"

#include <unistd.h>
#include <cerrno>

namespace store {

// Closes an owned descriptor, and moves whole blocks with pread and pwrite, which leave the file
// position alone. done counts the bytes moved, so each further call resumes there.
file_descriptor::~file_descriptor() {
    if (fd >= 0) ::close(fd);
}

int read_whole(int fd, unsigned char* data, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) continue;
        // 0 is the end of the file: 100 bytes asked with 60 there gives -1, the 60 already in
        // data.
        if (got <= 0) return -1;
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

int write_whole(int fd, const unsigned char* data, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t put = ::pwrite(fd, data + done, size - done, offset + static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return -1;
        done += static_cast<std::size_t>(put);
    }
    return 0;
}

}  // namespace store
