// The data set of table analysis and its file TABn.DAT, 240 bytes.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int table_file_size = 240;

struct table_data {
    char title[store::title_width + 1];  // the entry screen's title buffer
    std::int32_t rows;                   // 2 to 5, or missing
    std::int32_t columns;                // 2 to 5, or missing
    char row_variable[store::name_width + 1];
    char column_variable[store::name_width + 1];
    char row_names[table_limit][store::name_width + 1];
    char column_names[table_limit][store::name_width + 1];
    // The cell array of grid_counts: row r, column c (from 0) at 10 c + r; rows and columns
    // 0 to 4 are stored.
    std::int32_t counts[table_limit * store::counts_per_column];
};

// A new data set: title blank, rows and columns missing, names blank, counts missing.
void table_data_clear(table_data& data);

// Reads TABn.DAT for the record's number; see data_field.h for the results.
int table_data_read(table_data& data, const catalogue_record& record);

// Writes TABn.DAT, then copies the title into the record and updates it in TAB.DAT.
int table_data_write(const table_data& data, catalogue_record& record);

// Whether the table can be analysed: 2 to 5 rows and columns, every count present and none below 0.
data_check table_check(const table_data& data);

// The file's bytes: encode writes 240 bytes and gives 240; decode gives 0, or -1 when the bytes
// are too few or the rows or columns are out of range (data is then unchanged). Title untouched.
int table_data_encode(const table_data& data, unsigned char* out);
int table_data_decode(table_data& data, const unsigned char* bytes, int size);

}  // namespace store
