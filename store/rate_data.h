// The data set of incidence rates and its file RATn.DAT, 158 bytes: 1 to 5 groups, each a name,
// a count of events and a person-time; the unit of time and the multiplier of the rates.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int rate_file_size = 158;
inline constexpr int rate_groups_most = 5;
inline constexpr int rate_value_width = 10;  // the fields of events and person-time
inline constexpr real_field rate_time_field{"a person-time", rate_value_width};
// The cells kept for each group, as grid_reals keeps a column: events, then person-time.
inline constexpr int rate_cells_per_group = 5;
inline constexpr std::int32_t rate_multiplier_default = 1000;

struct rate_data {
    char title[store::title_width + 1];
    std::int32_t groups;      // 1 to 5, or missing
    std::int32_t multiplier;  // 1, 100, 1000, 10000 or 100000, or missing
    char time_unit[store::name_width + 1];
    char group_names[rate_groups_most][store::name_width + 1];
    // The cell array of grid_reals, one column per group: group g's events at 5 g, its
    // person-time at 5 g + 1 (the other cells unused and missing).
    double cells[rate_groups_most * rate_cells_per_group];
};

// Group g's events and person-time in the cell array.
inline int rate_events_at(int g) { return rate_cells_per_group * g; }
inline int rate_time_at(int g) { return rate_cells_per_group * g + 1; }

// A new data set: groups missing, multiplier 1000, unit "years" (padded), names blank, values
// missing.
void rate_data_clear(rate_data& data);
int rate_data_read(rate_data& data, const catalogue_record& record);
int rate_data_write(const rate_data& data, catalogue_record& record);

// Whether the rates can be analysed: 1 to 5 groups with every value present, then the first group
// (study) whose events are not a whole number from 0 to 9,999,999 or whose person-time is not above
// 0, then a multiplier that is not one of the five.
data_check rate_check(const rate_data& data);

// The file: "RAT" and the layout's version 1, groups, multiplier, unit, the five names, then the
// events and person-time of the five groups. decode gives -1 (data unchanged) for a size other
// than rate_file_size, another mark or version, groups or multiplier out of range, or a value
// that its field could not hold.
int rate_data_encode(const rate_data& data, unsigned char* out);
int rate_data_decode(rate_data& data, const unsigned char* bytes, int size);

}  // namespace store
