// The data set of mean analysis and its file MEAn.DAT, 49 + 8 (count1 + count2) bytes.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int mean_file_base = 49;
inline constexpr int mean_file_limit = mean_file_base + 8 * 2 * store::points_per_column;

struct mean_data {
    char title[store::title_width + 1];
    std::int32_t groups;       // 1 or 2, or missing
    double hypothetical_mean;  // used only with one group
    char group_names[2][store::name_width + 1];
    char paired_answer[store::name_width + 1];  // the answer to "Paired data (Y or N)?"
    int paired;                                 // 1 paired; from paired_answer, not stored
    // The cell array of grid_points: group g (from 0), row r (from 0) at 200 g + r.
    double values[2 * store::points_per_column];
    std::int16_t count1;  // values present in group 1
    std::int16_t count2;  // values present in group 2 (0 with one group)
};

// A new data set: groups missing, hypothetical mean 0.0, names blank, paired answer "No"
// (padded), paired 0, counts 0, values missing.
void mean_data_clear(mean_data& data);
int mean_data_read(mean_data& data, const catalogue_record& record);
int mean_data_write(const mean_data& data, catalogue_record& record);

// Whether the means can be analysed: one or two groups, a value in each, the hypothetical mean
// of one group given, both values of every pair of paired data. mean_count then sets count1 and
// count2 to the values present.
data_check mean_check(const mean_data& data);
void mean_count(mean_data& data);

// encode writes count1 and the present values of group 1, count2 and (when count2 is not 0)
// the present values of group 2; out holds mean_file_limit bytes; gives the size. decode puts
// the values in rows 1 to count, the other rows missing; gives -1 for too few bytes, groups out
// of range or counts outside 0 to 200.
int mean_data_encode(const mean_data& data, unsigned char* out);
int mean_data_decode(mean_data& data, const unsigned char* bytes, int size);

}  // namespace store
