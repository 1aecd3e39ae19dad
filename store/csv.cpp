// csv_parse, csv_cell and csv_line: reading and writing RFC 4180 text one character at a time.
#include "store/csv.h"

namespace store {
namespace {

// Splits CSV text into records of fields, and writes cells back as CSV. csv_parse skips a
// byte-order mark, takes the separator from the first line, then moves one reader through the
// text, choosing quoted_field or plain_field by the first character of each field. On success both
// stop at a separator, a line end or the end of the text, and csv_parse steps over it. The reader
// carries the shared position and line number, which line_end advances together. csv_line builds
// its output from csv_cell and joins with commas.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// The separator of the file: a semicolon outside quotes on the first line makes it ';'.
char separator_of(std::string_view text) {
    bool quoted = false;
    for (char c : text) {
        // A doubled quote flips the flag twice and so changes nothing. While the flag is set, a
        // line end does not end the first line.
        if (c == '"') quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r')) break;
        else if (!quoted && c == ';') return ';';
    }
    return ',';
}

struct reader {
    std::string_view text;
    std::size_t at = 0;
    int line = 1;
    char separator = ',';

    bool end() const { return at >= text.size(); }
    // There is no bounds test here: callers check end() first.
    char peek() const { return text[at]; }
    // A line end at the reading place (CR LF, LF or CR) is passed over; true if there was one.
    bool line_end() {
        if (end()) return false;
        if (peek() == '\r') {
            ++at;
            // CR LF is passed as one line end, so line goes up by one, not two.
            if (!end() && peek() == '\n') ++at;
        } else if (peek() == '\n') {
            ++at;
        } else {
            return false;
        }
        ++line;
        return true;
    }
};

bool quoted_field(reader& r, csv_field& field, int column, csv_error& error) {
    // Kept because the scan may run to the end of the text before the open quote is noticed; the
    // error names the line where it began.
    int opened = r.line;
    field.quoted = true;
    ++r.at;
    for (;;) {
        if (r.end()) {
            error = {opened, column, "a quoted field is not closed"};
            return false;
        }
        char c = r.peek();
        if (c == '"') {
            ++r.at;
            // A second quote straight after the first stands for one quote in the text; anything
            // else means the field is closed. The cell "a""b" reads as a"b.
            if (r.end() || r.peek() != '"') break;
            field.text += '"';
            ++r.at;
        } else if (c == '\r' || c == '\n') {
            std::size_t from = r.at;
            // line_end keeps the line count right, and the append below copies the line end as
            // written, CR LF included.
            r.line_end();
            field.text.append(r.text.substr(from, r.at - from));
        } else {
            field.text += c;
            ++r.at;
        }
    }
    if (!r.end() && r.peek() != r.separator && r.peek() != '\r' && r.peek() != '\n') {
        error = {r.line, column, "text after the closing quote"};
        return false;
    }
    return true;
}

bool plain_field(reader& r, csv_field& field, int column, csv_error& error) {
    while (!r.end()) {
        char c = r.peek();
        if (c == r.separator || c == '\r' || c == '\n') break;
        if (c == '"') {
            error = {r.line, column, "a quote inside a field that is not quoted"};
            return false;
        }
        field.text += c;
        ++r.at;
    }
    return true;
}

}  // namespace

bool csv_parse(std::string_view text, csv_document& document, csv_error& error) {
    if (text.substr(0, byte_order_mark.size()) == byte_order_mark) text.remove_prefix(byte_order_mark.size());
    reader r{text};
    r.separator = document.separator = separator_of(text);
    document.records.clear();
    while (!r.end()) {
        if (r.line_end()) continue;  // a blank line
        csv_record record;
        record.line = r.line;
        for (;;) {
            csv_field field;
            int column = static_cast<int>(record.fields.size()) + 1;
            // After a separator at the very end of the text, plain_field returns an empty field,
            // so "a," gives two fields.
            bool ok = !r.end() && r.peek() == '"' ? quoted_field(r, field, column, error)
                                                  : plain_field(r, field, column, error);
            if (!ok) return false;
            record.fields.push_back(std::move(field));
            if (r.end() || r.line_end()) break;
            ++r.at;  // the separator
        }
        document.records.push_back(std::move(record));
    }
    return true;
}

std::string csv_cell(std::string_view text) {
    // A leading '#' is quoted because an unquoted one would make the record a note in
    // csv_table_of. Both separators force quotes, so the cell stays whole whichever one a file is
    // read with.
    bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.front() == '#');
    for (char c : text) quote = quote || c == ',' || c == ';' || c == '"' || c == '\r' || c == '\n';
    if (!quote) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

std::string csv_line(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) out += ',';
        out += csv_cell(cells[k]);
    }
    return out + '\n';
}

}  // namespace store
