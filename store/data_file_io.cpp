// Reading and writing the biostatistics data files "%s%d.DAT" and their messages.
#include "store/data_file_io.h"

#include <cstdio>
#include <cstring>

#include "store/data_file_names.h"
#include "store/file_write.h"
#include "store/notice.h"
#include "store/widths.h"

namespace store {

void unable_to_write() { tell(notice::unable_to_write); }

void data_file_damaged() { tell(notice::data_damaged); }

int data_file_read(const char* prefix, int number, unsigned char* bytes, int capacity) {
    char name[data_file_name_size];
    data_file_name(name, prefix, number);
    input_file in(name);
    if (in.special) return -4;  // a FIFO, a device or a directory: damaged, never waited for
    if (in.file == nullptr) {
        tell(notice::data_no_longer_on_disk);
        return -1;
    }
    std::size_t got = std::fread(bytes, 1, static_cast<std::size_t>(capacity), in.file);
    return std::ferror(in.file) != 0 ? -4 : static_cast<int>(got);
}

namespace {

struct data_file_bytes {
    const char* prefix;
    const unsigned char* bytes;
    int size;
};

int data_file_put(int number, bool fresh, const void* context) {
    const data_file_bytes& data = *static_cast<const data_file_bytes*>(context);
    char name[data_file_name_size];
    data_file_name(name, data.prefix, number);
    if (name[0] == '\0') return data_not_written;
    // A number new to the catalogue names no data set: whatever has its name (a file left
    // behind, a symbolic link) is replaced, never written through.
    std::size_t size = static_cast<std::size_t>(data.size);
    int written = fresh ? file_create_fresh(name, data.bytes, size) : file_replace(name, data.bytes, size);
    return written == 0 ? 0 : data_not_written;
}

}  // namespace

int data_file_write(const char* prefix, const char* title, catalogue_record& record, const unsigned char* bytes,
                    int size) {
    catalogue_record saved = record;
    std::memcpy(saved.title, title, sizeof saved.title);
    saved.title[store::title_width] = '\0';
    char catalogue[catalogue_name_size];
    catalogue_file_name(catalogue, prefix);
    data_file_bytes data{prefix, bytes, size};
    int result = catalogue_save(catalogue, &saved, data_writer{data_file_put, &data, true});
    if (result < 0) return data_not_written;
    record = saved;
    return 0;
}

}  // namespace store
