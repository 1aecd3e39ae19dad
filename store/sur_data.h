// The survival data set (Kaplan-Meier) and its file SURn.DAT: three variable names, up to 2,000
// rows of a time, an event (1) or censoring (0) and a group name, and up to 5 times at which the
// survival is reported.
#pragma once
#include <cstdint>
#include <string>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/widths.h"

namespace store {

inline constexpr int sur_row_limit = 2000;
inline constexpr int sur_group_limit = 5;    // the first group in row order is the reference
inline constexpr int sur_time_limit = 5;     // times at which the survival is reported
inline constexpr int sur_time_width = 10;    // a time is entered in 10 characters,
inline constexpr int sur_time_decimals = 4;  // with at most 4 decimals, and is never negative

// SURn.DAT: "SUR" and the version byte, the three names, the five reporting times, the number of
// rows and each row's time, event and group name; 20 bytes a row.
inline constexpr unsigned char sur_file_version = 1;
inline constexpr int sur_file_base = 4 + 3 * (store::name_width + 1) + 8 * sur_time_limit + 2;
inline constexpr int sur_row_bytes = 8 + 1 + store::name_width + 1;
inline constexpr int sur_file_limit = sur_file_base + sur_row_bytes * sur_row_limit;

struct sur_data {
    char title[store::title_width + 1];
    char time_name[store::name_width + 1];
    char event_name[store::name_width + 1];
    char group_name[store::name_width + 1];
    double times[sur_time_limit];  // the reporting times, missing where not given
    // The cells of the entry grid, row r (from 0) of each column at r: the time (missing where
    // empty), the event 1 or 0 (store::missing_code where empty) and the group name (10
    // characters padded with blanks; all blanks where empty).
    double time[sur_row_limit];
    std::int8_t event[sur_row_limit];
    char group[sur_row_limit][store::name_width + 1];
};

// A new data set: names blank, no reporting time, every row empty.
void sur_data_clear(sur_data& data);
int sur_data_read(sur_data& data, const catalogue_record& record);
int sur_data_write(const sur_data& data, catalogue_record& record);

// A time as it was entered: fixed, with its decimals (at most 4) and no trailing zeros ("100000",
// "12.5", "0.0001"), so that it reads back as the same number; "" for the missing value.
std::string sur_time_text(double time);

// Whether a number is a time as the entry grid takes it: not below 0, at most 4 decimals (but for
// their rounding into a double), and its text at most 10 characters.
bool sur_time_decimals_fit(double time);
bool sur_time_fits(double time);

// Whether a row holds nothing at all, and whether a group name is all blanks.
bool sur_row_empty(const sur_data& data, int row);
bool sur_name_blank(const char* name);

// The groups of the rows that are not empty, in the order of their first rows: how many (at most
// sur_group_limit are named; more are counted) and their names.
struct sur_groups {
    int count = 0;
    const char* names[sur_group_limit] = {};
};
sur_groups sur_groups_of(const sur_data& data);

// The group (0 to count - 1) of a name, or -1.
int sur_group_index(const sur_groups& groups, const char* name);

// Whether the rows can be analysed: at least one row; every row that is not empty with its time,
// its event and its group (row_incomplete); no time below 0 (negative_time, also for a
// reporting time: study -1 - its index); at most 5 groups (too_many_groups at the first row of
// the sixth). The study of an outcome is the row (from 0).
data_check sur_check(const sur_data& data);

// encode writes the rows that are not empty, in order (out holds sur_file_limit bytes) and gives
// the size; decode puts them in rows 0 to count - 1, every other row empty; gives -1 (data
// unchanged) for another version, a size that is not the count's, or a value out of its range.
int sur_data_encode(const sur_data& data, unsigned char* out);
int sur_data_decode(sur_data& data, const unsigned char* bytes, int size);

}  // namespace store
