// data_set_add: the catalogue record and the data file of a new data set, or neither.
#include "shell/data_set_add.h"

namespace shell {

int data_set_add(const char* catalogue_file, catalogue_record& record, int (*write)(void* data, catalogue_record& record), void* data) {
    int added = catalogue_add(catalogue_file, &record);
    if (added < 0) return added;
    int written = write(data, record);
    if (written < 0) {
        catalogue_withdraw(catalogue_file, &record);
        return written;
    }
    return 0;
}

}  // namespace shell
