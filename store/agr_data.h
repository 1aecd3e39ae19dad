// The data set of agreement analysis, a square table of paired ratings, and its file AGRn.DAT.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int agr_categories_least = 2;
inline constexpr int agr_categories_most = 5;

// "AGR" and the version of the layout, then the fields: 185 bytes.
inline constexpr unsigned char agr_file_magic[4] = {'A', 'G', 'R', 1};
inline constexpr int agr_file_size = 185;

struct agr_data {
    char title[store::title_width + 1];
    std::int32_t categories;                                          // 2 to 5, or missing: rows and columns alike
    char row_variable[store::name_width + 1];                         // the first rating, down the rows ("Reader A")
    char column_variable[store::name_width + 1];                      // the second, across the columns ("Reader B")
    char category_names[agr_categories_most][store::name_width + 1];  // heading rows and columns
    // The cell array of grid_counts: first rating r, second rating c (from 0) at 10 c + r.
    std::int32_t counts[agr_categories_most * store::counts_per_column];
};

// The count of first rating r and second rating c, both from 0.
inline std::int32_t& agr_count(agr_data& data, int r, int c) { return data.counts[store::counts_per_column * c + r]; }
inline std::int32_t agr_count(const agr_data& data, int r, int c) {
    return data.counts[store::counts_per_column * c + r];
}

// A new data set: title blank, categories and counts missing, names blank.
void agr_data_clear(agr_data& data);

// Reads AGRn.DAT for the record's number; see data_field.h for the results.
int agr_data_read(agr_data& data, const catalogue_record& record);

// Writes AGRn.DAT, then copies the title into the record and updates it in AGR.DAT.
int agr_data_write(const agr_data& data, catalogue_record& record);

// Whether the table can be analysed: 2 to 5 categories, every count present, none below 0, and
// at least one pair counted.
data_check agr_check(const agr_data& data);

// The file's bytes: encode writes agr_file_size bytes and gives their number; decode gives 0, or
// -1 (data unchanged) for bytes of another layout, too few or too many, categories out of range
// or a count that no count field holds. The title is the catalogue's and is left alone.
int agr_data_encode(const agr_data& data, unsigned char* out);
int agr_data_decode(agr_data& data, const unsigned char* bytes, int size);

}  // namespace store
