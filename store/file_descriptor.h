// An open file descriptor that closes itself, and whole reads and writes at an offset: the part of
// the file kit for files updated in place, record by record (see file_write.h for whole files).
#pragma once
#include <sys/types.h>
#include <cstddef>

namespace store {

struct file_descriptor {
    int fd = -1;
    explicit file_descriptor(int opened) : fd(opened) {}
    file_descriptor(const file_descriptor&) = delete;
    file_descriptor& operator=(const file_descriptor&) = delete;
    ~file_descriptor();
    bool is_open() const { return fd >= 0; }
};

// Both give 0 when all size bytes went through, -1 otherwise (a short read is -1 too).
int read_whole(int fd, unsigned char* data, std::size_t size, off_t offset);
int write_whole(int fd, const unsigned char* data, std::size_t size, off_t offset);

}  // namespace store
