// Randomizing one patient into a trial under its file's lock: the file read and its chain's end
// checked (the last record against the one before it and the header, so that the check costs the
// same at any length), the patient refused when the chart number is in the trial already, the
// treatment drawn, the record written and flushed to the disk, and the header's count and last
// hash brought up to date after it; only then may the allocation be announced.
#pragma once
#include <cstdint>

#include "stats/allocation.h"
#include "store/trial_allocation.h"
#include "store/trial_data.h"

namespace store {

// Who is randomized: a name or a chart number (or both; blanks after the text), and a level of
// each of the trial's factors (from 1).
struct trial_patient {
    char patient_name[trial_patient_width + 1] = {};
    char chart_number[trial_patient_width + 1] = {};
    std::int32_t levels[trial_factor_most] = {};
};

enum class randomize_outcome {
    allocated,         // recorded: allocation is the new one
    already_in_trial,  // the chart number is in the trial: allocation is its first one, nothing written
    missing,           // no trial file of that number, or not a regular file
    damaged,           // the file is not a trial file, or a field is out of range
    chain_broken,      // the end of the chain or the header does not match: corvale verify says why
    unidentified,      // neither a name nor a chart number
    level_missing,     // a level is not one of its factor's
    no_random,         // the system's random generator could not be read
    not_written,       // the record could not be written whole (cut back: nobody is randomized)
};

struct randomize_result {
    randomize_outcome outcome = randomize_outcome::not_written;
    trial_data trial;  // as read under the lock, the new allocation added; its title is left blank
    trial_allocation allocation;
    bool header_behind =
        false;  // the record is written but the header could not be: the next randomization brings it up to date
};

// Randomizes the patient into the trial of the number, drawing from source.
randomize_result trial_randomize(int number, const trial_patient& patient,
                                 const stats::random_words& source = trial_random_words());

// The first allocation of the chart number (not blank) in the trial; nullptr when there is none.
const trial_allocation* trial_chart_allocation(const trial_data& trial, const char* chart_number);

}  // namespace store
