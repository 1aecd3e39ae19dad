// CSV text as RFC 4180 has it: records of fields, quoted fields with doubled quotes, CR LF or LF
// line ends, a UTF-8 byte-order mark skipped; comma or semicolon separators.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace store {

struct csv_field {
    std::string text;
    bool quoted = false;  // written between quotes in the file
};

struct csv_record {
    int line = 0;  // the file line the record starts on, from 1
    std::vector<csv_field> fields;
};

struct csv_document {
    char separator = ',';             // ';' when the first line has a semicolon outside quotes
    std::vector<csv_record> records;  // blank lines left out
};

// A fault of the file's text: the line (from 1), the column (from 1, or 0 for the whole line)
// and what is wrong.
struct csv_error {
    int line = 0;
    int column = 0;
    std::string what;
};

// Splits the text into records; false with the error for a quote left open, a quote inside a
// field that is not quoted, or text after a closing quote.
bool csv_parse(std::string_view text, csv_document& document, csv_error& error);

// One field as a CSV cell: quoted when it holds the separator, a quote, a line end, a leading
// or trailing blank or a leading '#'.
std::string csv_cell(std::string_view text);

// The cells joined by commas, ended by a line feed.
std::string csv_line(const std::vector<std::string>& cells);

}  // namespace store
