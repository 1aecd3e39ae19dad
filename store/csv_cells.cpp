// The cell readers and writers: whole counts, reals (a decimal comma with semicolon separators),
// names in code page 437.
#include "store/csv_cells.h"

#include <charconv>
#include <cmath>

#include "store/cp437_text.h"
#include "store/data_field.h"
#include "store/missing_values.h"

namespace store {
namespace {

// Reads CSV cells into counts, reals and names, and writes numbers back as cell text. The readers
// get their field through cell_at, which refuses a row that is too short, then put line and column
// into the error before checking the content. Numbers are parsed from trimmed text, while the
// messages quote the cell as it was written. real_cell and count_cell go the other way and give
// empty text for the missing value, which cell_missing recognises.
std::string trimmed(const std::string& text) {
    std::size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

bool parsed_real(std::string text, char separator, double& value) {
    // With semicolons "1,5" becomes "1.5", and a decimal point is still accepted. With a comma
    // separator the comma stays, parsing stops there and a quoted "1,5" is refused.
    if (separator == ';') {
        for (char& c : text)
            if (c == ',') c = '.';
    }
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // The whole text must be used up, so "12a" fails. isfinite is needed because from_chars also
    // accepts "inf" and "nan".
    return fault == std::errc{} && stop == end && std::isfinite(value);
}

constexpr const char* none_missing = ": this kind of data set has no missing values";

// Why a missing value is refused: an empty cell, or "NA".
std::string missing_fault(const std::string& text, const char* what) {
    return (trimmed(text).empty() ? std::string("the ") + what + " is missing" : quoted(text) + " is a missing value") +
           none_missing;
}

bool field_real(const csv_field& field, int line, int column, char separator, bool missing_allowed,
                const real_field& limit, double& value, csv_error& error) {
    std::string text = trimmed(field.text);
    // After success the error still holds this place with an empty text, so the return value alone
    // tells the outcome.
    error = {line, column, ""};
    if (cell_missing(text)) {
        if (!missing_allowed) {
            error.what = missing_fault(field.text, "value");
            return false;
        }
        value = store::missing_real();
        return true;
    }
    // This may write value before a later check refuses it, so callers must not use value after
    // false.
    if (!parsed_real(text, separator, value)) {
        error.what = quoted(field.text) + " is not a number";
        return false;
    }
    // Stored as it is, this number would read back as a missing value.
    if (store::is_missing(value)) {
        error.what = quoted(field.text) + " is the number the data file keeps for a missing value";
        return false;
    }
    if (!real_field_holds(limit, value)) {
        error.what = quoted(field.text) + " is beyond what the data file holds: " + real_field_limits(limit);
        return false;
    }
    return true;
}

// Whether the text is a whole number of digits (a sign first): one too long for a count still is.
bool all_digits(const std::string& text) {
    std::size_t from = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    return from < text.size() && text.find_first_not_of("0123456789", from) == std::string::npos;
}

// The field of the column, or nullptr with the error when the row is too short.
const csv_field* cell_at(const csv_record& row, int column, csv_error& error) {
    // Columns count from 1 and the vector from 0; column must be at least 1.
    if (column <= static_cast<int>(row.fields.size())) return &row.fields[static_cast<std::size_t>(column - 1)];
    error = {row.line, column, "missing"};
    return nullptr;
}

}  // namespace

bool cell_count(const csv_record& row, int column, std::int32_t& value, csv_error& error) {
    const csv_field* field = cell_at(row, column, error);
    if (field == nullptr) return false;
    const std::string& raw = field->text;
    std::string text = trimmed(raw);
    error = {row.line, column, ""};
    if (cell_missing(text)) {
        error.what = missing_fault(raw, "count");
        return false;
    }
    long long whole = 0;
    const char* end = text.data() + text.size();
    auto [stop, fault] = std::from_chars(text.data(), end, whole);
    // Digits too many for a long long are still a number, so they get the message about size or
    // sign. With other characters after them they fall through to the next test.
    if (fault == std::errc::result_out_of_range && all_digits(text)) {
        error.what = quoted(raw) +
                     (text[0] == '-' ? " is a negative count" : " is more than " + std::to_string(store::count_most));
        return false;
    }
    if (fault != std::errc{} || stop != end) {
        // Parsing again as a real only chooses the message: "12.5" is not a whole number, "12a" is
        // not a number.
        double real = 0;
        bool number = parsed_real(text, ',', real);
        error.what = quoted(raw) + (number ? " is not a whole number" : " is not a number");
        return false;
    }
    if (whole < 0) {
        error.what = quoted(raw) + " is a negative count";
        return false;
    }
    if (whole > store::count_most) {
        error.what = quoted(raw) + " is more than " + std::to_string(store::count_most);
        return false;
    }
    // The only write to value, so a refused cell leaves it unchanged.
    value = static_cast<std::int32_t>(whole);
    return true;
}

bool cell_real(const csv_record& row, int column, char separator, bool missing_allowed, double& value, csv_error& error,
               const real_field& limit) {
    const csv_field* field = cell_at(row, column, error);
    return field != nullptr && field_real(*field, row.line, column, separator, missing_allowed, limit, value, error);
}

bool cell_missing(const std::string& text) {
    std::string t = trimmed(text);
    return t.empty() || t == "NA";
}

bool cell_is_number(const std::string& text, char separator) {
    double value = 0;
    return parsed_real(trimmed(text), separator, value);
}

bool cell_name(const csv_record& row, int column, char* field, int width, csv_error& error) {
    const csv_field* cell = cell_at(row, column, error);
    if (cell == nullptr) return false;
    error = {row.line, column, ""};
    // The cell is neither trimmed nor tested with cell_missing: "NA" is an ordinary name here, and
    // an empty cell fills the field with blanks. field needs width + 1 bytes.
    return field_from_utf8(cell->text, field, width, error.what);
}

std::string real_cell(double value) {
    if (store::is_missing(value)) return "";
    // The shortest form that reads back the same takes at most 24 characters, as in
    // -1.7976931348623157e+308. to_chars writes no NUL, so the string is built from the end
    // pointer.
    char text[32];
    auto [end, fault] = std::to_chars(text, text + sizeof text, value);
    return fault == std::errc{} ? std::string(text, end) : std::string();
}

std::string count_cell(std::int32_t value) { return store::is_missing(value) ? "" : std::to_string(value); }

}  // namespace store
