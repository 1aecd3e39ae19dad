// The cells of a CSV row read into the fields of a data set, with the checks of the entry
// screens' number and name fields, and numbers written back as text that reads the same.
#pragma once
#include <cstdint>
#include <string>

#include "store/csv.h"

namespace store {

// What the number fields of the entry screens can hold: counts of five digits.

// A cell of a record: column from 1. Each reader gives false with the error set; an empty cell
// is missing (the missing value of the field) where missing is allowed, else an error.
bool cell_count(const csv_record& row, int column, std::int32_t& value, csv_error& error);
bool cell_real(const csv_record& row, int column, char separator, bool missing_allowed, double& value,
               csv_error& error);
bool cell_name(const csv_record& row, int column, char* field, int width, csv_error& error);

// The shortest text that reads back as the same double; "" for the missing value.
std::string real_cell(double value);
// The count as text; "" for the missing value.
std::string count_cell(std::int32_t value);

}  // namespace store
