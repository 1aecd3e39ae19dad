// The clinical trial as a data set: its definition (the treatments and their allocation weights,
// the method of allocation, the strata factors and their levels) and the log of its allocations,
// as the trial file "CLI<n>.DAT" holds them (store/trial_file.h); the limits of each, and the check
// of a definition.
#pragma once
#include <cstdint>
#include <vector>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/date_time_text.h"
#include "store/widths.h"

namespace store {

inline constexpr const char* trial_catalogue = "CLI.DAT";

inline constexpr int trial_treatment_least = 2;
inline constexpr int trial_treatment_most = 9;
inline constexpr int trial_weight_most = 9;  // weights are 1 to 9
inline constexpr int trial_block_size_count = 4;
inline constexpr int trial_block_size_most = 99;
inline constexpr int trial_factor_most = 3;
inline constexpr int trial_level_least = 2;
inline constexpr int trial_level_most = 6;
inline constexpr int trial_patient_width = 20;  // a patient's name and chart number
inline constexpr int trial_hash_size = 32;      // SHA-256
inline constexpr int trial_key_size = 16;       // random bytes of each trial, in its first hash
inline constexpr int trial_receipt_digits = 8;  // the hash's first hex digits an announcement ends with
// Minimization gives the arm of least imbalance with probability 4/5.
inline constexpr int trial_preferred_numerator = 4;
inline constexpr int trial_preferred_denominator = 5;

enum class trial_method : std::uint8_t { simple, blocks, minimization };

struct trial_factor {
    char name[name_width + 1] = {};
    std::int32_t level_count = 0;  // 2 to 6
    char levels[trial_level_most][name_width + 1] = {};
};

struct trial_definition {
    std::int32_t treatment_count = 0;  // 2 to 9 (1 to 9 in a file of the old layout)
    char treatment_names[trial_treatment_most][name_width + 1] = {};
    std::int32_t weights[trial_treatment_most] = {};  // 1 to 9: 2 and 1 give two of the first for one of the second
    trial_method method = trial_method::simple;
    // The block sizes to draw from (blocks only), multiples of the sum of the weights; a place
    // left empty holds the missing integer.
    std::int32_t block_sizes[trial_block_size_count] = {};
    std::int32_t factor_count = 0;  // 0 to 3
    trial_factor factors[trial_factor_most];
};

// One allocation, as the log keeps it.
struct trial_allocation {
    std::int32_t sequence = 0;  // from 1, in the order of randomization
    char patient_name[trial_patient_width + 1] = {};
    char chart_number[trial_patient_width + 1] = {};
    std::int32_t treatment = 0;                   // 1 to the number of treatments
    std::int32_t levels[trial_factor_most] = {};  // of each factor, from 1; 0 past the factors
    std::int32_t block_size = 0;                  // of the block it belongs to (blocks only, else 0)
    char time[date_time_length + 1] = {};         // "Thu Jan  1 10:00:00 2026"
    unsigned char hash[trial_hash_size] = {};     // SHA-256 of the previous hash and this record
};

// The layout of the file the trial was read from: the old one (103-byte header, 70-byte records,
// no hashes: a simple trial of equal weights) or the chained one.
enum class trial_layout { old_layout, chained };

struct trial_data {
    char title[title_width + 1] = {};  // from the catalogue
    trial_layout layout = trial_layout::chained;
    trial_definition definition;
    char created[date_time_length + 1] = {};          // when the definition was written
    unsigned char key[trial_key_size] = {};           // random bytes drawn then
    std::int32_t header_count = 0;                    // the allocations the header counts
    unsigned char header_last[trial_hash_size] = {};  // and the hash of the last of them
    std::vector<trial_allocation> allocations;
};

// A new trial: blank title and names, two treatments of weight 1, simple randomization, no block
// sizes, no factors, no allocations.
void trial_data_clear(trial_data& trial);

// What is wrong with a definition, and where: the treatment, block size or factor (from 0) and,
// for a level, its place (from 0).
enum class trial_fault {
    none,
    treatment_count,     // not 2 to 9
    treatment_unnamed,   // a treatment without a name
    treatment_repeated,  // a treatment of the name of an earlier one
    weight,              // not 1 to 9
    no_block_size,       // permuted blocks without a block size
    block_size,          // not a multiple of the sum of the weights (or above 99)
    factor_count,        // not 0 to 3
    factor_unnamed,
    factor_repeated,
    level_count,     // fewer than 2 or more than 6 levels
    level_unnamed,   // a level without a name among the factor's levels
    level_repeated,  // a level of the name of an earlier one of its factor
};

struct trial_definition_check {
    trial_fault fault = trial_fault::none;
    int item = -1;   // the treatment, block size place or factor
    int level = -1;  // the level of the factor
};

// The rules of a definition, in the order of the fields (method aside: its enum holds only the
// three methods). Names are compared as stored, trailing blanks included.
trial_definition_check trial_definition_checked(const trial_definition& definition);

// The check of the data set: complete, or definition_invalid.
data_check trial_check(const trial_data& trial);

// The block sizes listed, in their order, into sizes (trial_block_size_count places): how many.
int trial_block_sizes(const trial_definition& definition, int* sizes);

// The sum of the weights of the treatments.
int trial_weight_sum(const trial_definition& definition);

// The number of strata (the combinations of the factors' levels, 1 without factors) and the
// stratum of the levels given (from 0; the first factor varies slowest); -1 for a level out of
// range.
int trial_stratum_count(const trial_definition& definition);
int trial_stratum_of(const trial_definition& definition, const std::int32_t* levels);

}  // namespace store
