// A trial's definition saved with its catalogue entry in "CLI.DAT", the file always before the
// entry: a new trial (or one saved as new because another program changed or deleted its entry)
// gets a file of its own; an existing one a new definition while it has no allocations. And the
// reading and writing of the trial as a kind of data set (store/data_kinds.h).
#pragma once

#include "store/catalogue.h"
#include "store/trial_data.h"

namespace store {

// Saves the definition under the record's title (number_new for a new trial), its random bytes
// and time put into trial: 0 with the record's number set; negative after the notice of
// catalogue_save, fixed set when the file already held allocations (nothing was written).
int trial_save(trial_data& trial, catalogue_record& record, bool* fixed = nullptr);

// The trial file of the record read into the trial under the record's title: 0; data_missing
// (missing or not regular) or trial_damaged, the trial cleared under its title.
int trial_data_read(trial_data& trial, const catalogue_record& record);

// Saves a copy of the trial's definition with trial_save under trial's title.
int trial_data_write(const trial_data& trial, catalogue_record& record);

}  // namespace store
