// The data file of a decision data set, read and written as its 127 bytes.
#include "decision/decision_file.h"

#include <cstring>

#include "decision/decision_data.h"
#include "shell/data_field.h"
#include "shell/data_file_io.h"
#include "stored/widths.h"

namespace decision {

// Converts between a decision_set and a fixed-size byte image: shell does the file access, the
// decode and encode functions know the layout, and a failed read gives data_missing whether the
// file was absent or too short.
int decision_data_read(decision_set& set, const shell::catalogue_record& record) {
    unsigned char bytes[decision_data_size];
    int got = shell::data_file_read(data_prefix, record.number, bytes, decision_data_size);
    if (got == shell::data_missing) return shell::data_missing;  // the data in memory stay
    if (got < decision_data_size) {
        char kept[stored::title_width + 1];
        // The title is held aside with its terminator because the bytes carry only the record, so
        // it could not be restored from them.
        std::memcpy(kept, set.title, sizeof kept);
        decision_data_clear(set);
        std::memcpy(set.title, kept, sizeof kept);
        shell::data_file_damaged();
        return shell::data_missing;
    }
    decision_data_decode(bytes, set.record);
    return 0;
}

int decision_data_write(const decision_set& set, shell::catalogue_record& record) {
    unsigned char bytes[decision_data_size];
    decision_data_encode(set.record, bytes);
    return shell::data_file_write(data_prefix, set.title, record, bytes, decision_data_size);
}

}  // namespace decision
