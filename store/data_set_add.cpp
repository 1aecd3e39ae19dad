// data_set_add: a new data set saved under the next free number.
#include "store/data_set_add.h"

namespace store {

int data_set_add(catalogue_record& record, int (*write)(void* data, catalogue_record& record), void* data) {
    record.number = number_new;
    record.listed_title[0] = '\0';
    int written = write(data, record);
    return written < 0 ? written : 0;
}

}  // namespace store
