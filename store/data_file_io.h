// What the read and write operations of the four kinds of data set share: the file named by
// prefix and data-set number, its messages, and the title update in the catalogue afterwards.
#pragma once

#include <cstring>
#include <vector>

#include "store/catalogue.h"
#include "store/data_field.h"

namespace store {

// Reads at most capacity bytes of "<prefix><number>.DAT" into bytes and gives how many it read;
// -1 when the file cannot be opened ("ERROR" / "These data are no longer on disk!" shown),
// -4 when it could not be read to its end or is not a regular file (no message; the caller
// reports damage).
int data_file_read(const char* prefix, int number, unsigned char* bytes, int capacity);

// The "ERROR" / "These data are damaged on disk!" box.
void data_file_damaged();

// Saves the data set with catalogue_save on "<prefix>.DAT": the bytes as the whole data file,
// then the record with title (a record of number_new is added; one changed or deleted by
// another program is saved as a new data set). 0 done, the record updated; -2 or -3 nothing
// saved, the message shown and the record unchanged. Gives data_not_written for both.
int data_file_write(const char* prefix, const char* title, catalogue_record& record, const unsigned char* bytes,
                    int size);

// The "Unable to write on the disk" box (empty title), shared by every write path.
void unable_to_write();

// The read operation of a kind of data set whose record has a title and whose file decode turns
// into the record (0, or -1 for bytes that do not make a data set): a missing file keeps the data
// set as it was; a damaged one shows its message and leaves the data set cleared under its title.
// The file's bytes are held on the heap: a file of thousands of rows is larger than a stack
// should carry.
template <int capacity, class data_set>
int data_set_read(const char* prefix, data_set& data, const catalogue_record& record,
                  int (*decode)(data_set&, const unsigned char*, int), void (*clear)(data_set&)) {
    std::vector<unsigned char> bytes(capacity);
    int size = data_file_read(prefix, record.number, bytes.data(), capacity);
    if (size == -1) return data_missing;
    if (decode(data, bytes.data(), size) == 0) return 0;
    char title[sizeof data.title];
    std::memcpy(title, data.title, sizeof title);
    clear(data);
    std::memcpy(data.title, title, sizeof title);
    data_file_damaged();
    return data_missing;
}

// The write operation of such a kind: encode gives the file's bytes and their number.
template <int capacity, class data_set>
int data_set_write(const char* prefix, const data_set& data, catalogue_record& record,
                   int (*encode)(const data_set&, unsigned char*)) {
    std::vector<unsigned char> bytes(capacity);
    int size = encode(data, bytes.data());
    return data_file_write(prefix, data.title, record, bytes.data(), size);
}

}  // namespace store
