// What the read and write operations of the four kinds of data set share: the file named by
// prefix and data-set number, its messages, and the title update in the catalogue afterwards.
#pragma once

#include "shell/catalogue.h"

namespace shell {

// Reads at most capacity bytes of "<prefix><number>.DAT" into bytes and gives how many it read;
// -1 when the file cannot be opened ("ERROR" / "These data are no longer on disk!" shown),
// -4 when it could not be read to its end (no message; the caller reports damage).
int data_file_read(const char* prefix, int number, unsigned char* bytes, int capacity);

// The "ERROR" / "These data are damaged on disk!" box.
void data_file_damaged();

// Writes the bytes as the whole data file, then copies title into the record and updates the
// record in "<prefix>.DAT". 0 done (also when the record is no longer in the catalogue); -2
// when the data file could not be written ("Unable to write on the disk" shown, the record and
// the catalogue untouched) or catalogue_update could not rewrite the catalogue.
int data_file_write(const char* prefix, const char* title, catalogue_record& record, const unsigned char* bytes,
                    int size);

// The "Unable to write on the disk" box (empty title), shared by every write path.
void unable_to_write();

}  // namespace shell
