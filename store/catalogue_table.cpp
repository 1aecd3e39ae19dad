// Catalogue records field by field, and the working table read from a catalogue file.
#include "store/catalogue_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstring>

#include "store/byte_order.h"
#include "store/data_file_names.h"
#include "store/file_write.h"
#include "store/notice.h"
#include "store/widths.h"

namespace store {

// Converts catalogue records to and from their disk bytes and builds the working table of a
// catalogue file. catalogue_table_load opens the file by name and passes its descriptor to
// catalogue_table_read, which reads the leading records and has catalogue_table_decode mark the
// listed ones; load then adds the identity of each listed record's data file.
// catalogue_table_state runs load and turns the outcome into a state. A caller that uses
// catalogue_table_read directly gets a table whose data_file identities are not filled in.
void catalogue_record_encode(const catalogue_record& record, unsigned char* out) {
    put_i16(put_text(out, record.title, store::title_width + 1), record.number);
}

void catalogue_record_decode(catalogue_record& record, const unsigned char* in) {
    record.number = get_i16(get_text(in, record.title, store::title_width + 1));
    std::memcpy(record.listed_title, record.title, sizeof record.listed_title);
}

void catalogue_table_decode(catalogue_table& table, const unsigned char* bytes, long size) {
    // Integer division drops a partial record at the end: 130 bytes at 63 a record give whole = 2,
    // and the 4 bytes left over show only in length.
    table.whole = size / catalogue_record_size;
    table.length = size;
    table.count = table.whole < catalogue_limit ? static_cast<int>(table.whole) : catalogue_limit;
    bool seen[catalogue_limit] = {};
    for (int k = 0; k < table.count; ++k) {
        catalogue_record_decode(table.records[k], bytes + k * catalogue_record_size);
        int n = table.records[k].number;
        // The number comes from the file, so its range is tested before it indexes seen. The first
        // record with a number wins: numbers 3, 3, 41 are listed as true, false, false.
        table.listed[k] = n >= 0 && n < catalogue_limit && !seen[n];
        if (table.listed[k]) seen[n] = true;
    }
}

bool catalogue_table_load(const char* file_name, catalogue_table& table, bool* special) {
    table = catalogue_table{};
    input_file in(file_name);
    // Set before the early return, so that a caller can tell a failed open from a name that is no
    // regular file.
    if (special != nullptr) *special = in.special;
    if (in.file == nullptr || !catalogue_table_read(::fileno(in.file), table)) return false;
    // Which data file each listed record has now: a save or delete of it later checks it is the same.
    for (int k = 0; k < table.count; ++k) {
        char name[data_file_name_size];
        if (table.listed[k] && catalogue_data_file(name, file_name, table.records[k].number)[0] != '\0')
            table.records[k].data_file = data_file_identity_of(name);
    }
    return true;
}

catalogue_state catalogue_table_state(const char* file_name, catalogue_table& table, int& error_number) {
    bool special = false;
    // Cleared first, so that a failure which sets no errno is not reported with a value left by an
    // earlier call.
    errno = 0;
    if (!catalogue_table_load(file_name, table, &special)) {
        error_number = errno;
        if (special) return catalogue_state::not_regular;
        return error_number == ENOENT ? catalogue_state::missing : catalogue_state::unreadable;
    }
    // An empty file passes these tests: length and count are 0, so it is readable with no records.
    bool damaged = table.length % catalogue_record_size != 0 || table.whole > catalogue_limit;
    for (int k = 0; k < table.count; ++k) damaged = damaged || !table.listed[k];
    return damaged ? catalogue_state::damaged : catalogue_state::readable;
}

bool catalogue_table_read(int fd, catalogue_table& table) {
    table = catalogue_table{};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    unsigned char bytes[catalogue_limit * catalogue_record_size];
    long size = static_cast<long>(st.st_size);
    long want = size < static_cast<long>(sizeof bytes) ? size : static_cast<long>(sizeof bytes);
    long got = 0;
    while (got < want) {
        // pread takes its offset from got, so the descriptor's own position neither matters nor
        // moves. A short read goes round the loop again for the rest.
        ssize_t n = ::pread(fd, bytes + got, static_cast<std::size_t>(want - got), got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;  // cut short meanwhile: what is there is what counts
        got += n;
    }
    // The decoder sees at most 40 records, so the whole and length it sets are replaced below: a
    // file of 45 records ends with count 40 and whole 45, which catalogue_table_state needs to
    // find the excess.
    catalogue_table_decode(table, bytes, got);
    // Records after the 40th are not read, but they are there.
    table.whole = (got < want ? got : size) / catalogue_record_size;
    table.length = got < want ? got : size;
    return true;
}

int catalogue_table_find(const catalogue_table& table, int number) {
    // Listed numbers are unique after decoding, so the first match is the only one.
    for (int k = 0; k < table.count; ++k)
        if (table.listed[k] && table.records[k].number == number) return k;
    return -1;
}

void catalogue_empty_message() { tell(notice::catalogue_empty); }

}  // namespace store
