// The data set of linear regression and its file REGn.DAT, 24 + 16 count bytes.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int regression_file_base = 24;
inline constexpr int regression_file_limit = regression_file_base + 16 * store::points_per_column;

struct regression_data {
    char title[store::title_width + 1];
    char x_name[store::name_width + 1];
    char y_name[store::name_width + 1];
    // The cell array of grid_points: x of row r (from 0) at r, y at 200 + r.
    double points[2 * store::points_per_column];
    std::int16_t count;  // complete pairs
};

// A new data set: count 0, names blank, all points missing.
void regression_data_clear(regression_data& data);
int regression_data_read(regression_data& data, const catalogue_record& record);
int regression_data_write(const regression_data& data, catalogue_record& record);

// Whether the regression can be analysed: a point at least, every X with its Y; regression_count
// then sets count to the points present.
data_check regression_check(const regression_data& data);
void regression_count(regression_data& data);

// encode writes count and x, y of every row whose x is present (out holds
// regression_file_limit bytes); gives the size. decode puts the pairs in rows 1 to count;
// gives -1 for too few bytes or a count outside 0 to 200.
int regression_data_encode(const regression_data& data, unsigned char* out);
int regression_data_decode(regression_data& data, const unsigned char* bytes, int size);

}  // namespace store
