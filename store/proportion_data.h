// The data set of proportion analysis and its file PROn.DAT, 129 bytes.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int proportion_file_size = 129;

struct proportion_data {
    char title[store::title_width + 1];
    std::int32_t groups;             // 1 to 5, or missing
    double hypothetical_proportion;  // used only with one group
    char event_name[store::name_width + 1];
    char group_variable[store::name_width + 1];
    char group_names[table_limit][store::name_width + 1];
    // The cell array of grid_counts, one column per group: group g (from 0) with the event at
    // 10 g, without at 10 g + 1.
    std::int32_t counts[table_limit * store::counts_per_column];
};

// A new data set: groups missing, hypothetical proportion 0.0, names blank, counts missing.
void proportion_data_clear(proportion_data& data);
int proportion_data_read(proportion_data& data, const catalogue_record& record);
int proportion_data_write(const proportion_data& data, catalogue_record& record);

// Whether the proportions can be analysed: 1 to 5 groups, every count present and none below 0.
data_check proportion_check(const proportion_data& data);

// 129 bytes; decode gives -1 for too few bytes or groups out of range.
int proportion_data_encode(const proportion_data& data, unsigned char* out);
int proportion_data_decode(proportion_data& data, const unsigned char* bytes, int size);

}  // namespace store
