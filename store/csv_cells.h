// The cells of a CSV row read into the fields of a data set, with the checks of the entry
// screens' number and name fields, and numbers written back as text that reads the same.
#pragma once
#include <cstdint>
#include <string>

#include "store/csv.h"
#include "store/data_field.h"

namespace store {

// What the number fields of the entry screens can hold: counts of five digits.

// A cell of a record: column from 1. Each reader gives false with the error set. An empty cell,
// or "NA" as R writes a missing value, is missing (the missing value of the field) where
// missing is allowed; else it is an error that says this kind of data set has no missing
// values (no count is ever missing). A number is one the field of the data file holds (see
// store/data_field.h), and never the value the file keeps for a missing one.
bool cell_count(const csv_record& row, int column, std::int32_t& value, csv_error& error);
bool cell_real(const csv_record& row, int column, char separator, bool missing_allowed, double& value, csv_error& error,
               const real_field& field = any_real_field);
bool cell_name(const csv_record& row, int column, char* field, int width, csv_error& error);

// Whether the text (blanks around it aside) is "NA" or empty: a missing value in R's CSV.
bool cell_missing(const std::string& text);

// Whether the text (blanks around it aside) reads as a number: a decimal comma with the
// semicolon separator.
bool cell_is_number(const std::string& text, char separator);

// The shortest text that reads back as the same double; "" for the missing value.
std::string real_cell(double value);
// The count as text; "" for the missing value.
std::string count_cell(std::int32_t value);

}  // namespace store
