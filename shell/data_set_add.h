// Saving a new data set: its record added to the catalogue of its kind, then its data file.
#pragma once

#include "shell/catalogue.h"

namespace shell {

// Adds the record (its title given, its number chosen here) to the catalogue, then writes the
// data file through write on data; a data file that cannot be written takes the record back out, so no
// record points at data never written. 0 done; else the negative code of catalogue_add (-2 not
// writable, -3 full) or of write (data_not_written), each after its message.
int data_set_add(const char* catalogue_file, catalogue_record& record, int (*write)(void* data, catalogue_record& record), void* data);

}  // namespace shell
