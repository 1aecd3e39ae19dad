// The working table of the catalogue operations: the first 40 whole records of a catalogue file
// as they are on disk, and which of them are listed. A record whose number is outside 0 to 39,
// or repeats the number of an earlier record, is damaged: it is not listed, but it stays in the
// file byte for byte and its place counts.
#pragma once

#include "store/catalogue.h"

namespace store {

struct catalogue_table {
    long whole = 0;   // whole records in the file (may exceed 40 in a damaged file)
    long length = 0;  // bytes in the file
    int count = 0;    // records read: min(whole, 40)
    catalogue_record records[catalogue_limit];
    bool listed[catalogue_limit] = {};
};

void catalogue_record_encode(const catalogue_record& record, unsigned char* out);
void catalogue_record_decode(catalogue_record& record, const unsigned char* in);

// Decodes the first min(size / 63, 40) records of bytes and marks the listed ones.
void catalogue_table_decode(catalogue_table& table, const unsigned char* bytes, long size);

// Reads the file; false when it cannot be opened or read, *special set when it is not a
// regular file (a FIFO, a device, a directory), which is never waited for. Each listed record
// knows its data file as it is now (catalogue_record::data_file).
bool catalogue_table_load(const char* file_name, catalogue_table& table, bool* special = nullptr);

// How a catalogue file is, for the command line's messages: missing (an empty list), not a
// regular file, unreadable (error_number says why), damaged (not whole records, more than 40 of
// them, or one not listed: what is listed is in the table all the same), or readable.
enum class catalogue_state { readable, missing, not_regular, unreadable, damaged };
catalogue_state catalogue_table_state(const char* file_name, catalogue_table& table, int& error_number);

// Reads the records of an open file (a locked catalogue) from its start; false on a read error.
bool catalogue_table_read(int fd, catalogue_table& table);

// The index of the listed record with this number, or -1.
int catalogue_table_find(const catalogue_table& table, int number);

// The "  This list is empty." / "Use option CREATE first." box.
void catalogue_empty_message();

}  // namespace store
