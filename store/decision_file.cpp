// The data file of a decision data set, read and written as its 127 bytes.
#include "store/decision_file.h"

#include <cstring>

#include "store/data_field.h"
#include "store/data_file_io.h"
#include "store/decision_data.h"
#include "store/widths.h"

namespace store {
namespace {

// The numbers a decision file may hold: what the entry fields take, probabilities 0 to 1.
bool numbers_fit(const decision_data& d) {
    if (!store::proportion_fits(d.pretest)) return false;
    for (double p : d.test_values)
        if (!store::proportion_fits(p)) return false;
    for (double u : d.utilities)
        if (!store::real_field_holds(store::utility_field, u)) return false;
    return true;
}

}  // namespace

int decision_data_read(decision_set& set, const store::catalogue_record& record) {
    unsigned char bytes[decision_data_size];
    int got = store::data_file_read(data_prefix, record.number, bytes, decision_data_size);
    if (got == store::data_missing) return store::data_missing;  // the data in memory stay
    decision_data read{};
    if (got == decision_data_size) decision_data_decode(bytes, read);
    if (got < decision_data_size || !numbers_fit(read)) {
        char kept[store::title_width + 1];
        std::memcpy(kept, set.title, sizeof kept);
        decision_data_clear(set);
        std::memcpy(set.title, kept, sizeof kept);
        store::data_file_damaged();
        return store::data_missing;
    }
    set.record = read;
    return 0;
}

int decision_data_write(const decision_set& set, store::catalogue_record& record) {
    unsigned char bytes[decision_data_size];
    decision_data_encode(set.record, bytes);
    return store::data_file_write(data_prefix, set.title, record, bytes, decision_data_size);
}

}  // namespace store
