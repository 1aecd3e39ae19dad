// Saving a new data set: its data file first, then its record in the catalogue of its kind.
#pragma once

#include "store/catalogue.h"

namespace store {

// Saves data as a new data set (its title given in record, its number chosen by the save) through
// write, which writes the data file and then appends the record under the catalogue's lock, so no
// record ever points at data never written. 0 done; else the negative code of write, after its
// message.
int data_set_add(catalogue_record& record, int (*write)(void* data, catalogue_record& record), void* data);

}  // namespace store
