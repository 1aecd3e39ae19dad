// The data file of a decision data set, read and written as its 127 bytes.
#include "decision/decision_file.h"

#include <cstring>

#include "decision/decision_data.h"
#include "shell/data_field.h"
#include "shell/data_file_io.h"

namespace decision {

int decision_data_read(const shell::catalogue_record& record) {
    unsigned char bytes[decision_data_size];
    int got = shell::data_file_read(data_prefix, record.number, bytes, decision_data_size);
    if (got == shell::data_missing) return shell::data_missing;  // the data in memory stay
    if (got < decision_data_size) {
        char kept[shell::title_size];
        std::memcpy(kept, title, sizeof kept);
        decision_data_clear();
        std::memcpy(title, kept, sizeof kept);
        shell::data_file_damaged();
        return shell::data_missing;
    }
    decision_data_decode(bytes, data);
    arrays_from_record();
    return 0;
}

int decision_data_write(shell::catalogue_record& record) {
    arrays_to_record();
    unsigned char bytes[decision_data_size];
    decision_data_encode(data, bytes);
    return shell::data_file_write(data_prefix, title, record, bytes, decision_data_size);
}

}  // namespace decision
