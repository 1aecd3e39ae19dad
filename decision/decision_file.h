// Reading and writing the data file "DCS<n>.DAT" of the data set in hand.
#pragma once

#include "shell/catalogue.h"

namespace decision {

// Reads the data file of record's number into the data set. 0; -1 when it is missing (the data in
// memory stay) or damaged (the data are cleared, the title kept), each after its message.
int decision_data_read(const shell::catalogue_record& record);

// Writes the data file of record's number and puts the title into the catalogue. 0; -2 when the
// file cannot be written (after its message; the catalogue is not touched).
int decision_data_write(shell::catalogue_record& record);

}  // namespace decision
