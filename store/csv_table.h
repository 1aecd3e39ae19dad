// A CSV document as the data sets read it: the header row, the data rows, and the note lines
// "# name,value" that carry what is neither (a hypothetical value, a third name).
#pragma once
#include <string>
#include <vector>

#include "store/csv.h"

namespace store {

struct csv_note {
    const csv_record* record = nullptr;
    std::string name;  // the text after '#', blanks trimmed
};

struct csv_table {
    char separator = ',';
    const csv_record* header = nullptr;
    std::vector<const csv_record*> rows;
    std::vector<csv_note> notes;
};

// Sorts the records of the document; false (with the error) when there is no header row.
bool csv_table_of(const csv_document& document, csv_table& table, csv_error& error);

// Every note is one of the names listed, once, with one value (its column 2); else the error.
bool csv_notes_check(const csv_table& table, const std::vector<const char*>& names, csv_error& error);

// The note line of that name, or nullptr.
const csv_record* csv_note_named(const csv_table& table, const char* name);

// A note line: "# name," and the value as a cell.
std::string csv_note_line(const char* name, const std::string& value);

// The row has exactly columns fields; else the error names the first missing or extra column.
bool csv_columns_check(const csv_record& row, int columns, csv_error& error);

// Between least and most data rows; else the error names the first row too many.
bool csv_rows_check(const csv_table& table, int least, int most, const char* what, csv_error& error);

}  // namespace store
