// What the data-file and catalogue operations have to tell the user, as named notices: the
// operations return their own codes, and the program decides how a notice reaches the user (the
// screens show it in a box, the command line says it on standard error in its own words, tests
// may record it). A notice is given once any lock of the operation is given back.
#pragma once

namespace store {

enum class notice {
    catalogue_empty,         // the list is empty: create a data set first
    too_many_data_sets,      // the catalogue already holds its 40 data sets
    saved_as_new,            // the data set was changed or deleted meanwhile: saved as a new one
    not_deleted,             // the data set was changed or deleted meanwhile: nothing was deleted
    unable_to_write,         // a file could not be written
    data_damaged,            // a data file or catalogue is damaged (or is not a regular file)
    data_no_longer_on_disk,  // the data file of a listed data set is gone
};

using notice_handler = void (*)(notice);

// Sets who is told of the notices from now on (nullptr: nobody) and gives the one before.
notice_handler notices_to(notice_handler handler);

// Gives the notice to the handler, if there is one.
void tell(notice n);

}  // namespace store
