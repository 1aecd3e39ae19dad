// The data set of several groups and its file GRPn.DAT: 3 to 5 groups of up to 1,000 values of
// one variable, each group named.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int grp_groups_least = 3;
inline constexpr int grp_groups_most = 5;
inline constexpr int grp_values_least = 2;           // in each group, for the analysis
inline constexpr int grp_values_most = 1000;         // rows of a group's column
inline constexpr int grp_value_width = point_width;  // a value is a data point of 8 characters

// "GRP", then the version of the layout: a file of another version is refused as damaged.
inline constexpr unsigned char grp_file_magic[4] = {'G', 'R', 'P', 1};
// The magic, the number of groups (i32), the variable's name and the five group names (11 bytes
// each), then for each of the groups its count (i16) and that many values (f64).
inline constexpr int grp_file_base = 4 + 4 + 6 * (store::name_width + 1);
inline constexpr int grp_file_limit = grp_file_base + grp_groups_most * (2 + 8 * grp_values_most);

struct grp_data {
    char title[store::title_width + 1];
    std::int32_t groups;                   // 3 to 5, or missing
    char variable[store::name_width + 1];  // blank: the reports call it "Value"
    char group_names[grp_groups_most][store::name_width + 1];
    // The cell array of the grid: group g (from 0), row r (from 0) at 1000 g + r; empty rows are
    // missing values.
    double values[grp_groups_most * grp_values_most];
};

// The value of group g (from 0) in row r (from 0).
inline double& grp_value(grp_data& data, int g, int r) { return data.values[grp_values_most * g + r]; }
inline double grp_value(const grp_data& data, int g, int r) { return data.values[grp_values_most * g + r]; }

// The values present in group g (from 0), in row order, into out (room for grp_values_most);
// gives how many.
int grp_values_of(const grp_data& data, int g, double* out);

// A new data set: title, variable and group names blank, groups missing, every value missing.
void grp_data_clear(grp_data& data);

// Whether the groups can be analysed: 3 to 5 groups (else incomplete), each with at least 2
// values present (else too_few_values, study naming the first such group).
data_check grp_check(const grp_data& data);

// encode writes the layout above with the values present of each group in row order into out
// (grp_file_limit bytes) and gives the size. decode puts each group's values in its rows 1 to
// count, the other rows missing; gives -1 (data unchanged) for another magic, a size other than
// the layout's, groups outside 3 to 5, a count outside 0 to 1000 or a value that the entry
// field cannot hold.
int grp_data_encode(const grp_data& data, unsigned char* out);
int grp_data_decode(grp_data& data, const unsigned char* bytes, int size);

int grp_data_read(grp_data& data, const catalogue_record& record);
int grp_data_write(const grp_data& data, catalogue_record& record);

}  // namespace store
