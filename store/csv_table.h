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

// Sorts the records of the document; false (with the error) when there is no header row, or
// when the first row holds nothing but numbers (and empty cells), not quoted: that is a data
// row, and the file has no header.
bool csv_table_of(const csv_document& document, csv_table& table, csv_error& error);

// R's write.csv writes the row names in a first column under an empty header cell: when the
// first cell of the header row (the first record that is not a note) is empty, that column is
// taken out of the header and of every data row after it, and true is given. The columns that
// errors name are then one less than the file's: csv_error_in_file puts them back.
bool csv_row_names_drop(csv_document& document);

// The error with the column of the file, for an error on the header or a data row of a table
// whose row names were dropped.
void csv_error_in_file(const csv_table& table, csv_error& error);

// The header row of names as a line: as csv_line, but an empty first cell is written as a
// quoted blank (it reads back as a blank name, not as R's row names) and a name that reads as a
// number is quoted (a first row of numbers only is no header).
std::string csv_header_line(const std::vector<std::string>& cells);

// The CSV text without its note lines: the header row and the data rows only.
std::string csv_without_notes(std::string_view text);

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
