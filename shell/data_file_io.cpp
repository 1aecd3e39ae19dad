// Reading and writing the biostatistics data files "%s%d.DAT" and their messages.
#include "shell/data_file_io.h"

#include <cstdio>
#include <cstring>

#include "shell/data_file_names.h"
#include "shell/file_write.h"
#include "stored/widths.h"
#include "ui/box.h"

namespace shell {

void unable_to_write() {
    const char* lines[] = {"Unable to write on the disk"};
    ui::message_box("", 1, lines);
}

void data_file_damaged() {
    const char* lines[] = {"These data are damaged on disk!"};
    ui::message_box("ERROR", 1, lines);
}

int data_file_read(const char* prefix, int number, unsigned char* bytes, int capacity) {
    char name[data_file_name_size];
    data_file_name(name, prefix, number);
    input_file in(name);
    if (in.file == nullptr) {
        const char* lines[] = {"These data are no longer on disk!"};
        ui::message_box("ERROR", 1, lines);
        return -1;
    }
    // A file longer than capacity is cut there without notice, and an empty one gives 0, so
    // judging the length is left to the caller.
    std::size_t got = std::fread(bytes, 1, static_cast<std::size_t>(capacity), in.file);
    return std::ferror(in.file) != 0 ? -4 : static_cast<int>(got);
}

// The data file is replaced before the catalogue is touched, and a failure there returns with the
// record's title still unchanged.
int data_file_write(const char* prefix, const char* title, catalogue_record& record, const unsigned char* bytes,
                    int size) {
    char name[data_file_name_size];
    data_file_name(name, prefix, record.number);
    // data_file_name gives an empty name for a prefix or number it rejects; testing it first keeps
    // file_replace from being called with no name.
    if (name[0] == '\0' || file_replace(name, bytes, static_cast<std::size_t>(size)) != 0) {
        unable_to_write();
        return data_not_written;
    }
    // Copies the full size of the record's field, so title must be a buffer at least that long,
    // not a short literal.
    std::memcpy(record.title, title, sizeof record.title);
    record.title[stored::title_width] = '\0';
    char catalogue[catalogue_name_size];
    catalogue_file_name(catalogue, prefix);
    // The new data are already on disk here, so data_not_written from this line means that only
    // the catalogue update failed.
    return catalogue_update(catalogue, &record) == -2 ? data_not_written : 0;
}

}  // namespace shell
