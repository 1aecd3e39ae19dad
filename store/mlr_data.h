// The multiple regression data set and its file MLRn.DAT: an outcome and up to 10 predictors,
// each a named column of up to 5,000 cells, and the model (linear or logistic). A cell holds a
// number or a text of 10 characters as it was typed; a predictor whose cells are not all numbers
// is categorical, its levels in the order of their first rows (the first is the reference).
#pragma once
#include <cstdint>
#include <vector>

#include "stats/multiple_regression.h"
#include "store/catalogue.h"
#include "store/data_check.h"
#include "store/widths.h"

namespace store {

inline constexpr int mlr_predictor_limit = stats::max_regression_predictors;  // 10
inline constexpr int mlr_variable_limit = 1 + mlr_predictor_limit;            // column 0 the outcome
inline constexpr int mlr_row_limit = stats::max_regression_rows;              // 5,000
inline constexpr int mlr_level_limit = stats::max_predictor_levels;           // 8 levels of a predictor
inline constexpr int mlr_cell_width = store::name_width;                      // 10 characters

// The model asked for: chosen by the outcome (logistic when its cells are all 0 or 1, linear
// otherwise), linear, or logistic.
enum class mlr_model_choice : std::uint8_t { by_outcome = 0, linear = 1, logistic = 2 };

// MLRn.DAT: "MLR" and the version byte, the model choice, the 11 names, the number of rows (i16)
// and each row's 11 cells (11 bytes each, as the names); only the rows that are not empty.
inline constexpr unsigned char mlr_file_version = 1;
inline constexpr int mlr_text_bytes = mlr_cell_width + 1;
inline constexpr int mlr_file_base = 4 + 1 + mlr_variable_limit * mlr_text_bytes + 2;
inline constexpr int mlr_row_bytes = mlr_variable_limit * mlr_text_bytes;
inline constexpr int mlr_file_limit = mlr_file_base + mlr_row_bytes * mlr_row_limit;

struct mlr_data {
    char title[store::title_width + 1];
    mlr_model_choice model;
    // Column 0 the outcome, 1 to 10 the predictors: a blank name and no cell is a column not used.
    char names[mlr_variable_limit][mlr_text_bytes];
    // The cells of the entry grid, column c row r (both from 0) at cells[c][r]: 10 characters
    // padded with blanks and a NUL; all blanks where empty. "NA" is a missing value as an empty
    // cell is.
    char cells[mlr_variable_limit][mlr_row_limit][mlr_text_bytes];
};

// A new data set: title and names blank, the model chosen by the outcome, every cell empty.
void mlr_data_clear(mlr_data& data);
int mlr_data_read(mlr_data& data, const catalogue_record& record);
int mlr_data_write(const mlr_data& data, catalogue_record& record);

// Whether a cell (or a name) holds nothing but blanks; whether a row holds no cell at all.
bool mlr_text_blank(const char* text);
bool mlr_row_empty(const mlr_data& data, int row);

// Whether a cell is a missing value: empty, or "NA" (the blanks around it left out).
bool mlr_cell_missing(const char* cell);

// Whether a cell (the blanks around it left out) reads as a finite number with a decimal point,
// and the number.
bool mlr_cell_number(const char* cell, double& value);

// The columns in use: the outcome (0) always, then every predictor with a name or a cell.
std::vector<int> mlr_columns_used(const mlr_data& data);

// The data set as the model takes it, with the check of the entry screen.
//
// The columns used are the outcome and every predictor with a name or a cell; the rows are those
// that are not empty, in order. The check (study: a column from 0, or a row from 0):
// unnamed_variable  a column used has no name (study: the column);
// incomplete        no predictor is used;
// duplicate_name    a name is that of a column before it (study: the column);
// outcome_not_numeric  an outcome cell that is neither a number nor missing (study: the row);
// outcome_not_binary   logistic: an outcome other than 0 or 1 (study: the row);
// too_many_levels   a categorical predictor with a ninth level (study: the column);
// too_few_rows      fewer complete rows (no cell missing) than parameters + 1.
struct mlr_model {
    data_check check;
    bool logistic = false;        // the model used: chosen, or by the outcome
    std::vector<int> columns;     // the data set's columns in the model: 0 (the outcome), then the predictors
    std::vector<int> rows;        // the data set's rows, in order: those that are not empty
    int complete_rows = 0;        // rows without a missing cell
    int parameters = 0;           // the intercept and one a numeric predictor or a level after the first
    stats::regression_data data;  // set only when the check passes
};
void mlr_model_of(const mlr_data& data, mlr_model& model);
data_check mlr_check(const mlr_data& data);

// encode writes the rows that are not empty, in order (out holds mlr_file_limit bytes) and gives
// the size; decode puts them in rows 0 to count - 1, every other row empty, and gives -1 (data
// unchanged) for another version, a model outside the three, a size that is not the count's, a
// row with no cell, or a name or a cell with a NUL inside its 10 characters.
int mlr_data_encode(const mlr_data& data, unsigned char* out);
int mlr_data_decode(mlr_data& data, const unsigned char* bytes, int size);

}  // namespace store
