// The data-set catalogue: one file of 63-byte records (title, data-set number) per kind of data
// set, and the operations on it. Every operation shows its own message and returns 0 on
// success or a negative code (-1 empty or missing, -2 not writable, -3 full or not found).
// Every change of a catalogue holds its lock (store/file_lock.h) and shows its messages only
// once the lock is given back.
#pragma once
#include <cstdint>

#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int catalogue_record_size = 63;
inline constexpr int catalogue_limit = 40;

// The number of a data set that is not in its catalogue yet: saving it gives it a number.
inline constexpr std::int16_t number_new = -1;

struct catalogue_record {
    char title[store::title_width + 1] = {};
    std::int16_t number = 0;  // data-set number 0 to 39, or number_new
    // The title the catalogue held under this number when the record was last read from it or
    // written to it; empty when unknown. Not stored: a save checks it is still there.
    char listed_title[store::title_width + 1] = {};
};

int catalogue_add(const char* file_name, catalogue_record* record);
int catalogue_update(const char* file_name, catalogue_record* record);

// True, after the "There are too many data sets" box, when the catalogue already holds 40
// records; a catalogue that is missing or cannot be read is not full (adding tells its fault).
bool catalogue_full(const char* file_name);

// Takes the record of this number out, then, still under the lock, calls removed (when given)
// to delete the data file: a new data set of the same number cannot come between the two. A
// record whose listed title is known but no longer the one the catalogue holds is left alone
// (-3, no message): what the user chose was changed or deleted by another program.
int catalogue_remove(const char* file_name, catalogue_record* record,
                     void (*removed)(const catalogue_record& record, const void* context) = nullptr,
                     const void* context = nullptr);

// Takes back the record that catalogue_add has just appended, without a message, when the data
// set could not be saved after all: 0 done, -2 the file could not be rewritten, -3 not found.
int catalogue_withdraw(const char* file_name, const catalogue_record* record);

// Writes a data set's own file: called under the catalogue's lock with the data-set number it
// is saved under, fresh when that number is new to it. 0, or negative when nothing was written
// (no message: catalogue_save shows it).
struct data_writer {
    int (*write)(int number, bool fresh, const void* context) = nullptr;
    const void* context = nullptr;
};

// Saves a data set under the catalogue's lock, its data file always before its record so that
// no record ever points at data that are not on disk:
// - number_new: the lowest free number, the data file, then the record appended (cut back if
//   the append fails);
// - a number whose record still carries the listed title (or any title when that is unknown):
//   the data file, then the record rewritten with the title;
// - otherwise (the record was changed or deleted by another program) it is saved as a new data
//   set, and a box says so.
// 0 done, with number and listed_title set; -2 not written ("Unable to write on the disk", or
// "These data are damaged on disk!" for a catalogue that is not a regular file); -3 catalogue
// full (its message). The record is unchanged on failure.
int catalogue_save(const char* file_name, catalogue_record* record, const data_writer& writer);

}  // namespace store
