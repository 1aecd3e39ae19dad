// The data file of a decision data set, read and written as its 127 bytes.
#include "decision/decision_file.h"

#include <cstring>

#include "decision/decision_data.h"
#include "shell/data_field.h"
#include "shell/data_file_io.h"

namespace decision {
namespace {

constexpr int real_width = 7;  // the pre-test probability, the test and the utilities fields

// The numbers a decision file may hold: what the entry fields take, probabilities 0 to 1.
bool numbers_fit(const decision_data& d) {
    const double probabilities[] = {d.pretest, d.sensitivity, d.specificity};
    const double others[] = {d.no_disease, d.disease_untreated, d.disease_treated, d.test_risk, d.treatment_risk};
    for (double p : probabilities)
        if (!shell::proportion_fits(p)) return false;
    for (double u : others)
        if (!shell::real_fits(u, real_width)) return false;
    return true;
}

}  // namespace

int decision_data_read(const shell::catalogue_record& record) {
    unsigned char bytes[decision_data_size];
    int got = shell::data_file_read(data_prefix, record.number, bytes, decision_data_size);
    if (got == shell::data_missing) return shell::data_missing;  // the data in memory stay
    decision_data read{};
    if (got == decision_data_size) decision_data_decode(bytes, read);
    if (got < decision_data_size || !numbers_fit(read)) {
        char kept[shell::title_size];
        std::memcpy(kept, title, sizeof kept);
        decision_data_clear();
        std::memcpy(title, kept, sizeof kept);
        shell::data_file_damaged();
        return shell::data_missing;
    }
    data = read;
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
