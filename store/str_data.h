// The data set of stratified 2 x 2 tables (Cochran-Mantel-Haenszel analysis) and its file
// STRn.DAT: each stratum's name and its four counts, the exposure's and the outcome's names, and
// the design of the study.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int str_strata_least = 2;
inline constexpr int str_strata_most = 10;

// The columns of a stratum's counts (rows exposure, columns outcome).
enum str_count_column {
    exposed_with = 0,     // exposed, with the outcome (a)
    exposed_without = 1,  // exposed, without it (b)
    unexposed_with = 2,   // unexposed, with the outcome (c)
    unexposed_without = 3,
};

enum str_design : std::int32_t { str_cohort = 0, str_case_control = 1 };

// "STR" and the version of the layout, then the fields: 304 bytes.
inline constexpr unsigned char str_file_magic[4] = {'S', 'T', 'R', 1};
inline constexpr int str_file_size = 304;

struct str_data {
    char title[store::title_width + 1];
    std::int32_t strata;  // 2 to 10, or missing
    std::int32_t design;  // str_cohort or str_case_control
    char exposure_name[store::name_width + 1];
    char outcome_name[store::name_width + 1];
    char stratum_names[str_strata_most][store::name_width + 1];
    // The cell array of grid_counts, one column per str_count_column: stratum s (from 0), column c
    // at 10 c + s.
    std::int32_t counts[4 * store::counts_per_column];
};

static_assert(str_strata_most <= store::counts_per_column);

// The count of stratum s in column c (a str_count_column), both from 0.
inline std::int32_t& str_count(str_data& data, int s, int c) { return data.counts[store::counts_per_column * c + s]; }
inline std::int32_t str_count(const str_data& data, int s, int c) {
    return data.counts[store::counts_per_column * c + s];
}

// A new data set: title and names blank, strata and counts missing, a cohort.
void str_data_clear(str_data& data);

// Reads STRn.DAT for the record's number; see data_field.h for the results.
int str_data_read(str_data& data, const catalogue_record& record);

// Writes STRn.DAT, then copies the title into the record and updates it in STR.DAT.
int str_data_write(const str_data& data, catalogue_record& record);

// Whether the strata can be analysed: 2 to 10 strata, every count present, none below 0 and no
// stratum whose four counts are all 0 (empty_stratum, with the stratum).
data_check str_check(const str_data& data);

// The file's bytes: encode writes str_file_size bytes and gives their number; decode gives 0, or
// -1 (data unchanged) for bytes of another layout, too few or too many, strata or design out of
// range or a count that no count field holds. The title is the catalogue's and is left alone.
int str_data_encode(const str_data& data, unsigned char* out);
int str_data_decode(str_data& data, const unsigned char* bytes, int size);

}  // namespace store
