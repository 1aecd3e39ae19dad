// Reading and writing the data file "DCS<n>.DAT" of a decision data set.
#pragma once

#include "store/catalogue.h"
#include "store/decision_data.h"

namespace store {

// Reads the data file of record's number into set. 0; -1 when it is missing (the data in
// memory stay) or damaged (the data are cleared, the title kept), each after its message.
int decision_data_read(decision_set& set, const store::catalogue_record& record);

// Writes set to the data file of record's number and puts its title into the catalogue. 0; -2 when the
// file cannot be written (after its message; the catalogue is not touched).
int decision_data_write(const decision_set& set, store::catalogue_record& record);

}  // namespace store
