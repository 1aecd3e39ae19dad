// trial_save, trial_data_read and trial_data_write.
#include "store/trial_save.h"

#include <cstring>

#include "store/trial_file.h"

namespace store {
namespace {

struct definition_put {
    trial_data* trial;
    int result = 0;
};

// The writer of catalogue_save, under the catalogue's lock.
int trial_file_put(int number, bool fresh, const void* context) {
    auto& put = *static_cast<definition_put*>(const_cast<void*>(context));
    put.result = fresh ? trial_file_create(number, *put.trial) : trial_definition_replace(number, *put.trial);
    return put.result;
}

}  // namespace

int trial_save(trial_data& trial, catalogue_record& record, bool* fixed) {
    definition_put put{&trial};
    // The trial's own file changes with every randomization besides: the save checks the title only.
    int saved = catalogue_save(trial_catalogue, &record, data_writer{trial_file_put, &put, false});
    if (fixed != nullptr) *fixed = put.result == trial_fixed;
    return saved;
}

int trial_data_read(trial_data& trial, const catalogue_record& record) {
    int read = trial_file_read(record.number, trial);
    if (read == 0) return 0;
    char title[title_width + 1];
    std::memcpy(title, trial.title, sizeof title);
    trial_data_clear(trial);
    std::memcpy(trial.title, title, sizeof title);
    return read;
}

int trial_data_write(const trial_data& trial, catalogue_record& record) {
    trial_data copy = trial;
    catalogue_record saved = record;
    std::memcpy(saved.title, trial.title, sizeof saved.title);
    int result = trial_save(copy, saved);
    if (result == 0) record = saved;
    return result;
}

}  // namespace store
