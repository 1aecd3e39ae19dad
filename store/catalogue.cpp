// catalogue_full, catalogue_add, catalogue_save, catalogue_remove, catalogue_update and
// catalogue_withdraw, each under the catalogue's lock. Adding appends one record (cut back if the
// write fails); removing and updating rewrite the file through a temporary file, so the old
// catalogue stays whole whatever goes wrong.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/catalogue.h"
#include "store/catalogue_table.h"
#include "store/data_file_io.h"
#include "store/data_file_names.h"
#include "store/file_fault.h"
#include "store/file_lock.h"
#include "store/file_write.h"
#include "store/notice.h"
#include "store/widths.h"

namespace store {
namespace {

// What a locked operation found; its message is shown once the lock is given back.
enum outcome { done, empty, not_writable, damaged, full, not_found, changed };

void too_many_message() { tell(notice::too_many_data_sets); }

void saved_as_new_message() { tell(notice::saved_as_new); }

// Shows the message of an outcome and gives the operation's result.
int reported(outcome result) {
    switch (result) {
    case done: return 0;
    case empty: catalogue_empty_message(); return -1;
    case not_writable: unable_to_write(); return -2;
    case damaged: data_file_damaged(); return -2;
    case full: too_many_message(); return -3;
    case not_found: return -3;
    case changed: tell(notice::not_deleted); return -3;
    }
    return -2;
}

// The catalogue locked and its records read. A catalogue that this lock created and that got
// no record is removed again when the lock goes.
struct locked_catalogue {
    const char* name = nullptr;
    file_lock lock;
    catalogue_table table;
    bool added = false;

    locked_catalogue() = default;
    locked_catalogue(const locked_catalogue&) = delete;
    locked_catalogue& operator=(const locked_catalogue&) = delete;
    ~locked_catalogue() {
        if (lock.created && !added && lock.fd >= 0) ::unlink(name);
    }
};

// Locks and reads the catalogue: done, empty (missing, when create is not set), damaged (not a
// regular file) or not_writable.
outcome catalogue_open(locked_catalogue& c, const char* file_name, bool create) {
    c.name = file_name;
    bool locked = file_lock_take(c.lock, file_name, create);
    bool missing = !locked && errno == ENOENT;
    if (create) locked = file_step_ok(locked);  // the open of an add
    if (!locked) {
        if (c.lock.special) return damaged;
        return create || !missing ? not_writable : empty;  // a read-only catalogue cannot be changed
    }
    if (!catalogue_table_read(c.lock.fd, c.table)) return create ? not_writable : empty;
    return done;
}

// The lowest number that no listed record uses and whose data file is not a directory; 40 when
// there is none.
int lowest_free_number(const char* file_name, const catalogue_table& table) {
    bool used[catalogue_limit] = {};
    for (int k = 0; k < table.count; ++k)
        if (table.listed[k]) used[table.records[k].number] = true;
    int n = 0;
    while (n < catalogue_limit && (used[n] || data_number_blocked(file_name, n))) ++n;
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
    return end.tail_size == 0 ||
           ::pread(fd, end.tail, static_cast<std::size_t>(end.tail_size), end.at) == end.tail_size;
}

// Puts the file back as it was before the record was written: cutting it back needs no space.
void restore_end(int fd, const file_end& end) {
    if (::ftruncate(fd, end.at) != 0) return;
    if (end.tail_size > 0 && ::pwrite(fd, end.tail, static_cast<std::size_t>(end.tail_size), end.at) != end.tail_size)
        return;
    ::fsync(fd);
}

// Writes the record at the end of the locked file and syncs it; on any failure the file is
// put back as it was.
bool append_record(locked_catalogue& c, const catalogue_record& record) {
    file_end end;
    if (!save_end(c.lock.fd, c.table, end)) return false;
    unsigned char bytes[catalogue_record_size];
    catalogue_record_encode(record, bytes);
    bool ok = file_step_ok(::pwrite(c.lock.fd, bytes, sizeof bytes, end.at) == catalogue_record_size) &&
              file_step_ok(::fsync(c.lock.fd) == 0) &&
              file_step_ok(true);  // the close step: the file is closed with the lock
    if (!ok) restore_end(c.lock.fd, end);
    c.added = ok;
    return ok;
}

bool rewrite_record(const locked_catalogue& c, int index, const catalogue_record& record) {
    unsigned char bytes[catalogue_record_size];
    catalogue_record_encode(record, bytes);
    return file_splice(c.name, static_cast<long>(index) * catalogue_record_size, catalogue_record_size, bytes,
                       sizeof bytes) == 0;
}

bool rewrite_without(const locked_catalogue& c, int index) {
    return file_splice(c.name, static_cast<long>(index) * catalogue_record_size, catalogue_record_size, nullptr, 0) ==
           0;
}

bool title_listed(const catalogue_table& table, int index, const catalogue_record& record) {
    return record.listed_title[0] == '\0' ||
           std::memcmp(table.records[index].title, record.listed_title, store::title_width) == 0;
}

data_file_identity identity_now(const char* file_name, int number) {
    char name[data_file_name_size];
    catalogue_data_file(name, file_name, number);
    return name[0] == '\0' ? data_file_identity{} : data_file_identity_of(name);
}

// Whether the record's data file is still the one it knows (or it knows none).
bool data_file_kept(const char* file_name, const catalogue_record& record) {
    return !record.data_file.known || same_data_file(record.data_file, identity_now(file_name, record.number));
}

// The data file under a new number, then the record appended.
outcome save_new(locked_catalogue& c, catalogue_record& record, const data_writer& writer) {
    if (c.table.whole >= catalogue_limit) return full;
    catalogue_record added = record;
    int number = lowest_free_number(c.name, c.table);
    if (number >= catalogue_limit) return not_writable;  // every free number is taken by a directory
    added.number = static_cast<std::int16_t>(number);
    if (writer.write != nullptr && writer.write(added.number, true, writer.context) < 0) return not_writable;
    if (!append_record(c, added)) return not_writable;
    record.number = added.number;
    return done;
}

void listed_as_saved(catalogue_record& record) {
    record.title[store::title_width] = '\0';
    std::memcpy(record.listed_title, record.title, sizeof record.listed_title);
}

}  // namespace

bool catalogue_full(const char* file_name) {
    catalogue_table table;
    if (!catalogue_table_load(file_name, table) || table.whole < catalogue_limit) return false;
    too_many_message();
    return true;
}

int catalogue_add(const char* file_name, catalogue_record* record) {
    record->title[store::title_width] = '\0';
    catalogue_record added = *record;
    added.number = number_new;
    outcome result;
    {
        locked_catalogue c;
        result = catalogue_open(c, file_name, true);
        if (result == done) result = save_new(c, added, data_writer{});
    }
    if (result == done) {
        record->number = added.number;
        listed_as_saved(*record);
    }
    return reported(result);
}

int catalogue_save(const char* file_name, catalogue_record* record, const data_writer& writer) {
    catalogue_record saved = *record;
    saved.title[store::title_width] = '\0';
    outcome result;
    bool moved = false;
    {
        locked_catalogue c;
        result = catalogue_open(c, file_name, true);
        int index = result == done && saved.number != number_new ? catalogue_table_find(c.table, saved.number) : -1;
        moved = result == done && saved.number != number_new &&
                (index < 0 || !title_listed(c.table, index, saved) ||
                 (writer.whole_file && !data_file_kept(file_name, saved)));
        if (result == done && index >= 0 && !moved) {
            if (writer.write(saved.number, false, writer.context) < 0 || !rewrite_record(c, index, saved))
                result = not_writable;
        } else if (result == done) {
            result = save_new(c, saved, writer);
        }
        // What the data file is now that this save wrote it, taken while nobody else can write it.
        saved.data_file =
            result == done && writer.whole_file ? identity_now(file_name, saved.number) : data_file_identity{};
    }
    if (result != done) return reported(result);
    *record = saved;
    listed_as_saved(*record);
    if (moved) saved_as_new_message();
    return 0;
}

int catalogue_remove(const char* file_name, catalogue_record* record,
                     void (*removed)(const catalogue_record& record, const void* context), const void* context) {
    outcome result;
    {
        locked_catalogue c;
        result = catalogue_open(c, file_name, false);
        if (result == done && c.table.whole == 0) result = empty;
        int index = result == done ? catalogue_table_find(c.table, record->number) : -1;
        if (result == done &&
            ((index >= 0 && !title_listed(c.table, index, *record)) || !data_file_kept(file_name, *record)))
            result = changed;
        if (result == done && index >= 0 && !rewrite_without(c, index)) result = not_writable;
        // Nothing listed with that number: the file stays as it is, the data file goes.
        if (result == done && removed != nullptr) removed(*record, context);
    }
    return reported(result);
}

int catalogue_update(const char* file_name, catalogue_record* record) {
    record->title[store::title_width] = '\0';
    outcome result;
    {
        locked_catalogue c;
        result = catalogue_open(c, file_name, false);
        if (result == done && c.table.whole == 0) result = empty;
        int index = result == done ? catalogue_table_find(c.table, record->number) : -1;
        if (result == done && index < 0) result = not_found;
        if (result == done && !rewrite_record(c, index, *record)) result = not_writable;
    }
    if (result == done) listed_as_saved(*record);
    return reported(result);
}

char* catalogue_data_file(char* out, const char* catalogue, int number) {
    out[0] = '\0';
    std::size_t length = catalogue == nullptr ? 0 : std::strlen(catalogue);
    if (length < 5 || length > 7 || std::strcmp(catalogue + length - 4, ".DAT") != 0) return out;
    char prefix[4] = {};
    std::memcpy(prefix, catalogue, length - 4);
    return data_file_name(out, prefix, number);
}

bool data_number_blocked(const char* catalogue, int number) {
    char name[data_file_name_size];
    struct stat st {};
    return catalogue_data_file(name, catalogue, number)[0] != '\0' && ::stat(name, &st) == 0 && S_ISDIR(st.st_mode);
}

data_file_identity data_file_identity_of(const char* name) {
    data_file_identity id;
    id.known = true;
    struct stat st {};
    if (::stat(name, &st) != 0) return id;  // missing (or unreadable): no file to compare
    id.present = true;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::int64_t>(st.st_size);
    id.modified_s = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    id.modified_ns = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    id.changed_s = static_cast<std::int64_t>(st.st_ctim.tv_sec);
    id.changed_ns = static_cast<std::int64_t>(st.st_ctim.tv_nsec);
    return id;
}

bool same_data_file(const data_file_identity& a, const data_file_identity& b) {
    if (a.present != b.present) return false;
    return !a.present ||
           (a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified_s == b.modified_s &&
            a.modified_ns == b.modified_ns && a.changed_s == b.changed_s && a.changed_ns == b.changed_ns);
}

int catalogue_withdraw(const char* file_name, const catalogue_record* record) {
    locked_catalogue c;
    if (catalogue_open(c, file_name, false) != done) return -3;
    int index = catalogue_table_find(c.table, record->number);
    if (index < 0) return -3;
    return rewrite_without(c, index) ? 0 : -2;
}

}  // namespace store
