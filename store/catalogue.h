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

// Which file a data file was: its device, inode, size and modification and change times (to the
// nanosecond), or that it was missing. A file written again, or deleted and made anew (even on
// the inode of the old one), is another file: every whole-file write stamps its modification
// time with the clock's nanoseconds.
struct data_file_identity {
    bool known = false;    // false: never looked at, nothing to compare
    bool present = false;  // the file was there (a missing file is known too)
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_s = 0, modified_ns = 0, changed_s = 0, changed_ns = 0;
};

// The identity of the file name stands for now (symbolic links followed).
data_file_identity data_file_identity_of(const char* name);

// Whether two known identities are of one file, unchanged (two missing files are the same).
bool same_data_file(const data_file_identity& a, const data_file_identity& b);

struct catalogue_record {
    char title[store::title_width + 1] = {};
    std::int16_t number = 0;  // data-set number 0 to 39, or number_new
    // The title the catalogue held under this number when the record was last read from it or
    // written to it; empty when unknown. Not stored: a save checks it is still there.
    char listed_title[store::title_width + 1] = {};
    // The record's data file ("<catalogue's prefix><number>.DAT") as it was when the catalogue
    // was listed (catalogue_table_load) or the data set last saved through a whole-file writer;
    // not known for a record made otherwise. Not stored: a save or delete checks it under the
    // catalogue's lock, and any change means another program changed or deleted the data set.
    data_file_identity data_file;
};

int catalogue_add(const char* file_name, catalogue_record* record);
int catalogue_update(const char* file_name, catalogue_record* record);

// True, after the "There are too many data sets" box, when the catalogue already holds 40
// records; a catalogue that is missing or cannot be read is not full (adding tells its fault).
bool catalogue_full(const char* file_name);

// Takes the record of this number out, then, still under the lock, calls removed (when given)
// to delete the data file: a new data set of the same number cannot come between the two. A
// record whose listed title is known but no longer the one the catalogue holds, or whose data
// file is known and is no longer that file, is left alone and its data file too (-3, after the
// not_deleted notice): what the user chose was changed or deleted by another program.
int catalogue_remove(const char* file_name, catalogue_record* record,
                     void (*removed)(const catalogue_record& record, const void* context) = nullptr,
                     const void* context = nullptr);

// Takes back the record that catalogue_add has just appended, without a message, when the data
// set could not be saved after all: 0 done, -2 the file could not be rewritten, -3 not found.
int catalogue_withdraw(const char* file_name, const catalogue_record* record);

// Writes a data set's own file: called under the catalogue's lock with the data-set number it
// is saved under, fresh when that number is new to it. 0, or negative when nothing was written
// (no message: catalogue_save shows it). A writer of whole_file replaces the data file
// "<catalogue's prefix><number>.DAT" whole and nothing else writes it meanwhile: the save then
// checks the record's data_file identity and records the new one; a writer whose files also
// change otherwise (the patients appended to a trial) checks the title only.
struct data_writer {
    int (*write)(int number, bool fresh, const void* context) = nullptr;
    const void* context = nullptr;
    bool whole_file = false;
};

// Saves a data set under the catalogue's lock, its data file always before its record so that
// no record ever points at data that are not on disk:
// - number_new: the lowest free number whose data file is not a directory (data_number_blocked),
//   the data file, then the record appended (cut back if the append fails);
// - a number whose record still carries the listed title (or any title when that is unknown)
//   and, for a whole-file writer, whose data file is still the one the record knows (or any
//   when that is unknown): the data file, then the record rewritten with the title;
// - otherwise (the record was changed or deleted by another program) it is saved as a new data
//   set, and the saved_as_new notice says so.
// 0 done, with number and listed_title set; -2 not written ("Unable to write on the disk", or
// "These data are damaged on disk!" for a catalogue that is not a regular file); -3 catalogue
// full (its message). The record is unchanged on failure.
int catalogue_save(const char* file_name, catalogue_record* record, const data_writer& writer);

// The name of the data file of number in the catalogue "<prefix>.DAT", "<prefix><number>.DAT",
// into out (data_file_name_size bytes); empty for another catalogue name or number.
char* catalogue_data_file(char* out, const char* catalogue, int number);

// True when the data file of number in the catalogue is a directory, which no save can replace:
// a new data set takes the next free number instead.
bool data_number_blocked(const char* catalogue, int number);

}  // namespace store
