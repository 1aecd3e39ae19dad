// catalogue_add, catalogue_remove, catalogue_update and catalogue_withdraw. Adding appends one
// record (cut back if the write fails); removing and updating rewrite the file through a
// temporary file, so the old catalogue stays whole whatever goes wrong.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "shell/catalogue.h"
#include "shell/catalogue_table.h"
#include "shell/data_file_io.h"
#include "shell/file_fault.h"
#include "shell/file_write.h"
#include "stored/widths.h"
#include "ui/box.h"

namespace shell {
namespace {

void too_many_message() {
    const char* lines[] = {"There are too many data sets for", " this option. Please delete one",
                           "   before creating a new one."};
    ui::message_box("", 3, lines);
}

// The catalogue open for adding: closed when it goes out of scope, and removed again when this
// call created it and no record got into it.
struct add_file {
    const char* name = nullptr;
    int fd = -1;
    bool created = false;
    bool added = false;

    add_file() = default;
    add_file(const add_file&) = delete;
    add_file& operator=(const add_file&) = delete;
    ~add_file() {
        if (fd >= 0) ::close(fd);
        if (created && !added) ::unlink(name);
    }
    bool close_checked() {
        int result = ::close(fd);
        fd = -1;
        return result == 0;
    }
};

// Opens the catalogue for reading and appending, creating it if need be.
bool open_for_add(const char* file_name, add_file& file) {
    file.name = file_name;
    file.fd = ::open(file_name, O_RDWR);
    if (file.fd < 0 && errno == ENOENT) {
        file.fd = ::open(file_name, O_RDWR | O_CREAT | O_EXCL, 0666);
        file.created = file.fd >= 0;
    }
    return file_step_ok(file.fd >= 0);
}

// Reads the whole records at the start of the open file into the table.
bool load_for_add(int fd, catalogue_table& table) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    unsigned char bytes[catalogue_limit * catalogue_record_size];
    long size = static_cast<long>(st.st_size);
    long want = size < static_cast<long>(sizeof bytes) ? size : static_cast<long>(sizeof bytes);
    if (::pread(fd, bytes, static_cast<std::size_t>(want), 0) != want) return false;
    catalogue_table_decode(table, bytes, want);
    table.whole = size / catalogue_record_size;
    table.length = size;
    return true;
}

int lowest_free_number(const catalogue_table& table) {
    bool used[catalogue_limit] = {};
    for (int k = 0; k < table.count; ++k)
        if (table.listed[k]) used[table.records[k].number] = true;
    int n = 0;
    while (n < catalogue_limit && used[n]) ++n;
    return n;
}

// The end of the file that an added record is written over: a partial record, if any.
struct file_end {
    long at = 0;         // where the new record goes: 63 times the whole records
    long tail_size = 0;  // the bytes of a partial record found there
    unsigned char tail[catalogue_record_size] = {};
};

bool save_end(int fd, const catalogue_table& table, file_end& end) {
    end.at = table.whole * catalogue_record_size;
    end.tail_size = table.length - end.at;
    return end.tail_size == 0 || ::pread(fd, end.tail, static_cast<std::size_t>(end.tail_size), end.at) == end.tail_size;
}

// Puts the file back as it was before the record was written.
void restore_end(int fd, const file_end& end) {
    if (::ftruncate(fd, end.at) != 0) return;
    if (end.tail_size > 0 && ::pwrite(fd, end.tail, static_cast<std::size_t>(end.tail_size), end.at) != end.tail_size)
        return;
    ::fsync(fd);
}

// Writes the record at the end, syncs and closes the file; on any failure the file is put back
// (or removed when this call created it).
bool write_record(add_file& file, const file_end& end, const catalogue_record& record) {
    unsigned char bytes[catalogue_record_size];
    catalogue_record_encode(record, bytes);
    bool ok = file_step_ok(::pwrite(file.fd, bytes, sizeof bytes, end.at) == catalogue_record_size) &&
              file_step_ok(::fsync(file.fd) == 0) &&
              file_step_ok(true);  // the close step: an injected fault is met before the file is closed
    if (!ok && !file.created) restore_end(file.fd, end);
    bool closed = file.close_checked();
    if (ok && !closed && !file.created) {
        int again = ::open(file.name, O_RDWR);
        if (again >= 0) {
            restore_end(again, end);
            ::close(again);
        }
    }
    file.added = ok && closed;
    return file.added;
}

int rewrite_without(const char* file_name, int index) {
    return file_splice(file_name, static_cast<long>(index) * catalogue_record_size, catalogue_record_size, nullptr, 0);
}

}  // namespace

int catalogue_add(const char* file_name, catalogue_record* record) {
    record->title[stored::title_width] = '\0';
    add_file file;
    catalogue_table table;
    file_end end;
    if (!open_for_add(file_name, file) || !load_for_add(file.fd, table)) {
        unable_to_write();
        return -2;
    }
    if (table.whole >= catalogue_limit) {
        too_many_message();
        return -3;
    }
    catalogue_record added = *record;
    added.number = static_cast<std::int16_t>(lowest_free_number(table));
    if (!save_end(file.fd, table, end) || !write_record(file, end, added)) {
        unable_to_write();
        return -2;
    }
    record->number = added.number;
    return 0;
}

int catalogue_remove(const char* file_name, catalogue_record* record) {
    catalogue_table table;
    if (!catalogue_table_load(file_name, table) || table.whole == 0) {
        catalogue_empty_message();
        return -1;
    }
    int index = catalogue_table_find(table, record->number);
    if (index < 0) return 0;  // nothing listed with that number: the file stays as it is
    if (rewrite_without(file_name, index) != 0) {
        unable_to_write();
        return -2;
    }
    return 0;
}

int catalogue_update(const char* file_name, catalogue_record* record) {
    record->title[stored::title_width] = '\0';
    catalogue_table table;
    if (!catalogue_table_load(file_name, table) || table.whole == 0) {
        catalogue_empty_message();
        return -1;
    }
    int index = catalogue_table_find(table, record->number);
    if (index < 0) return -3;
    unsigned char bytes[catalogue_record_size];
    catalogue_record_encode(*record, bytes);
    if (file_splice(file_name, static_cast<long>(index) * catalogue_record_size, catalogue_record_size, bytes,
                    sizeof bytes) != 0) {
        unable_to_write();
        return -2;
    }
    return 0;
}

int catalogue_withdraw(const char* file_name, const catalogue_record* record) {
    catalogue_table table;
    if (!catalogue_table_load(file_name, table)) return -3;
    int index = catalogue_table_find(table, record->number);
    if (index < 0) return -3;
    return rewrite_without(file_name, index) == 0 ? 0 : -2;
}

}  // namespace shell
