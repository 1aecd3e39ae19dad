// The data set of a diagnostic ROC curve and its file ROCn.DAT: up to 2,000 patients, each with a
// status (1 the condition present, 0 absent) and the values of one or two tests; the names of
// the status and the tests, and for each test whether higher or lower values point to the
// condition.
#pragma once
#include <cstdint>

#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/data_field.h"
#include "store/widths.h"

namespace store {

inline constexpr int roc_patients_most = 2000;
inline constexpr int roc_tests_most = 2;
inline constexpr int roc_columns = 1 + roc_tests_most;  // status, test A, test B
inline constexpr int roc_value_width = 10;              // the fields of the grid
inline constexpr int roc_decimals = 4;                  // the decimals a value is kept to
inline constexpr real_field roc_value_field{"a test's value", roc_value_width};
inline constexpr int roc_file_base = 65;
inline constexpr int roc_file_limit = roc_file_base + 8 * roc_columns * roc_patients_most;

struct roc_data {
    char title[store::title_width + 1];
    std::int32_t tests;  // 1 or 2, or missing
    char status_name[store::name_width + 1];
    char test_names[roc_tests_most][store::name_width + 1];
    // The answers to "positive when": "Higher" or "Lower" (padded), by their first letter.
    char direction_answers[roc_tests_most][store::name_width + 1];
    // The cell array of the grid: column c (0 the status, 1 test A, 2 test B), row r (from 0) at
    // 2000 c + r; an empty row is no patient.
    double cells[roc_columns * roc_patients_most];
};

inline int roc_cell_at(int column, int row) { return roc_patients_most * column + row; }

// Whether a test's answer says that lower values point to the condition (its first letter L or
// l); and whether the answer can be read at all (H, h, L or l first).
bool roc_lower_positive(const roc_data& data, int test);
bool roc_direction_known(const char* answer);
void roc_direction_set(roc_data& data, int test, bool lower_positive);

// Whether a row holds a patient: any of its cells present (test B's only with two tests).
bool roc_row_used(const roc_data& data, int row);

// A new data set: tests missing, names blank, both answers "Higher", every cell missing.
void roc_data_clear(roc_data& data);
int roc_data_read(roc_data& data, const catalogue_record& record);
int roc_data_write(const roc_data& data, catalogue_record& record);

// Whether the curve can be drawn: one or two tests, then in row order the first patient whose
// status is not 0 or 1 or who has no value of test A (study: the row), then no patient with
// status 1, none with status 0 (incomplete: no patient, or two tests and no value of B).
data_check roc_check(const roc_data& data);

// The file: "ROC" and the layout's version 1, tests, the five names, the number of patients, then
// each patient's status and values (one or two), the rows in order without the empty ones; out
// holds roc_file_limit bytes; gives the size. decode puts the patients in rows 1 to count, the
// other rows missing; gives -1 (data unchanged) for another mark or version, tests out of range,
// a count outside 0 to 2,000, a size other than the count's, or a value its field could not hold.
int roc_data_encode(const roc_data& data, unsigned char* out);
int roc_data_decode(roc_data& data, const unsigned char* bytes, int size);

}  // namespace store
