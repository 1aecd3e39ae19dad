// What the data sets share: blank fields, the limits of the biostatistics data sets, and the
// results of reading a data file. The stored widths are in store/widths.h.
#pragma once
#include <cstdint>
#include <string>

#include "store/widths.h"

namespace store {

inline constexpr int table_limit = 5;     // rows, columns and groups of tables and proportions
inline constexpr int count_digits = 5;    // a count is entered in 5 digits,
inline constexpr int count_most = 99999;  // so it is at most 99999

// Results of the read and write operations (each shows its own message first):
//   0 done;
//  -1 the data file is missing ("These data are no longer on disk!", the data set is left as it
//     was) or damaged ("These data are damaged on disk!", the data set is cleared, title kept);
//  -2 the data file could not be written ("Unable to write on the disk"): nothing was saved and
//     the catalogue is untouched; also when the catalogue title could not be updated after the
//     data file was written (catalogue_update has shown the same message).
inline constexpr int data_missing = -1;
inline constexpr int data_not_written = -2;

// Whether a number read from a data file is one that an entry field of w characters (digits,
// a point, a leading minus) can hold, or the missing value: NaN, an infinity or a magnitude
// beyond the field marks the file as damaged. A proportion is 0 to 1 (or missing).
bool real_fits(double value, int w);
bool integer_fits(std::int32_t value, int w);
bool proportion_fits(double value);

// Whether the n little-endian 32-bit counts at bytes all fit a count field.
bool counts_fit(const unsigned char* bytes, int n);

// Field widths of the numbers of the data files, as their entry screens edit them.
inline constexpr int count_width = 5;       // the counts of tables, proportions and studies
inline constexpr int hypothesis_width = 5;  // the hypothetical proportion and mean
inline constexpr int point_width = 8;       // the data points of means and regression
inline constexpr int utility_width = 7;     // the utilities and risks of a decision analysis

// A number field of the data files as the readers of the files and the CSV import check it:
// a field of width characters holds what real_fits(value, width) takes (width 0: any finite
// number); none holds the missing value as a number, which the file keeps for an empty field.
struct real_field {
    const char* name;  // for messages: "a data point"
    int width;
};
inline constexpr real_field any_real_field{"a number", 0};
inline constexpr real_field point_field{"a data point", point_width};
inline constexpr real_field hypothetical_mean_field{"the hypothetical mean", hypothesis_width};
inline constexpr real_field utility_field{"a utility or risk", utility_width};

// Whether a value read from a data file (the missing value included) is one the field holds.
bool real_field_holds(const real_field& field, double value);
// What the field holds, for a message: "a data point lies above -10000000 and below 100000000";
// empty for a field of any finite number.
std::string real_field_limits(const real_field& field);

// Sets a field of width characters (width + 1 bytes) to blanks and a NUL.
void field_blank(char* field, int width);
// Sets a name field to 10 blanks and a NUL.
void name_blank(char* name);
// Sets a title to 60 blanks and a NUL.
void title_blank(char* title);

}  // namespace store
