// csv_table_of and the checks of a table's shape: notes, columns and rows.
#include "store/csv_table.h"

#include "store/csv_cells.h"

namespace store {
namespace {

// Sorts the records of a parsed CSV document into notes, a header and data rows, and checks that
// shape. The table holds pointers into the document, so the document must outlive it and keep its
// records in place. csv_row_names_drop changes the document and therefore belongs before
// csv_table_of; after a drop, csv_error_in_file turns column numbers back into those of the file.
// The check functions stop at the first fault and describe it in the error. is_note takes the
// first field unasked, so a record must have at least one.
bool is_note(const csv_record& record) {
    const csv_field& first = record.fields.front();
    return !first.quoted && !first.text.empty() && first.text.front() == '#';
}

std::string trimmed(const std::string& text) {
    std::size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

}  // namespace

bool csv_table_of(const csv_document& document, csv_table& table, csv_error& error) {
    table = csv_table{};
    table.separator = document.separator;
    for (const csv_record& record : document.records) {
        if (is_note(record)) {
            // The name is what follows the '#' with blanks removed, so "#size" and "#  size" are
            // the same note.
            table.notes.push_back({&record, trimmed(record.fields.front().text.substr(1))});
        } else if (table.header == nullptr) {
            table.header = &record;
        } else {
            table.rows.push_back(&record);
        }
    }
    if (table.header == nullptr) {
        error = {0, 0, "there is no header row"};
        return false;
    }
    bool numbers_only = false;
    for (const csv_field& field : table.header->fields) {
        // One quoted or non-numeric name is enough to accept the header. Empty cells decide
        // nothing: ",1,2" is refused as numbers only, while a row of empty cells is accepted.
        if (field.quoted || (!field.text.empty() && !cell_is_number(field.text, table.separator))) return true;
        numbers_only = numbers_only || !field.text.empty();
    }
    if (!numbers_only) return true;
    error = {table.header->line, 0, "the first row holds numbers only: the file has no header row of names"};
    return false;
}

bool csv_row_names_drop(csv_document& document) {
    bool header_seen = false;
    for (csv_record& record : document.records) {
        if (is_note(record)) continue;
        if (!header_seen) {
            // Row names are recognised by an empty first header cell with at least one more
            // column. The header is the first record that is not a note, so nothing has been
            // erased when this returns false.
            if (record.fields.size() < 2 || !record.fields.front().text.empty()) return false;
            header_seen = true;
        }
        record.fields.erase(record.fields.begin());
        // A row of one field would be left with none, and is_note calls front() on the fields.
        if (record.fields.empty()) record.fields.emplace_back();
    }
    return header_seen;
}

void csv_error_in_file(const csv_table& table, csv_error& error) {
    // Column 0 means the whole line and has nothing to shift. Notes kept all their fields in
    // csv_row_names_drop, so an error on a note's line stays as it is.
    if (error.column <= 0 || table.header == nullptr) return;
    bool on_row = table.header->line == error.line;
    for (const csv_record* row : table.rows) on_row = on_row || row->line == error.line;
    // With the row names gone, column 2 of the document is column 3 of the file.
    if (on_row) ++error.column;
}

std::string csv_header_line(const std::vector<std::string>& cells) {
    std::string out;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        if (k > 0) out += ',';
        // An empty first name is written as a quoted blank, because csv_row_names_drop would take
        // an empty cell for the head of a row-names column. Names that read as numbers are quoted
        // so that csv_table_of sees names: 1 and 2 become "1","2".
        if (k == 0 && cells[k].empty()) out += "\" \"";
        else if (cell_is_number(cells[k], ',')) out += "\"" + cells[k] + "\"";
        else out += csv_cell(cells[k]);
    }
    return out + '\n';
}

std::string csv_without_notes(std::string_view text) {
    std::string out;
    bool quoted = false, record_start = true, note = false;
    for (char c : text) {
        if (record_start) note = c == '#';
        record_start = false;
        // Quotes are followed inside notes too, so a line feed within a quoted note value does not
        // end the note.
        if (c == '"') quoted = !quoted;
        // The line feed that ends a note is left out with it, so no blank line remains.
        if (!note) out += c;
        if (c == '\n' && !quoted) record_start = true;
    }
    return out;
}

bool csv_notes_check(const csv_table& table, const std::vector<const char*>& names, csv_error& error) {
    for (const csv_note& note : table.notes) {
        bool known = false;
        for (const char* name : names) known = known || note.name == name;
        if (!known) {
            error = {note.record->line, 0,
                     std::string("\"#") + note.record->fields.front().text.substr(1) +
                         "\" is not a line of this kind of data set"};
            return false;
        }
        // Exactly a name and a value, the form csv_note_line writes; trailing separators count as
        // further fields and are refused.
        if (note.record->fields.size() != 2) {
            error = {note.record->line, 0, "the line \"# " + note.name + "\" must hold one value"};
            return false;
        }
        for (const csv_note& other : table.notes) {
            // Stopping at the note itself compares it with earlier ones only, so the error falls
            // on the second of two equal names.
            if (&other == &note) break;
            if (other.name == note.name) {
                error = {note.record->line, 0, "a second \"# " + note.name + "\" line"};
                return false;
            }
        }
    }
    return true;
}

const csv_record* csv_note_named(const csv_table& table, const char* name) {
    for (const csv_note& note : table.notes)
        if (note.name == name) return note.record;
    return nullptr;
}

std::string csv_note_line(const char* name, const std::string& value) {
    // Only the value goes through csv_cell; a comma in name would split the line into more fields.
    return std::string("# ") + name + "," + csv_cell(value) + "\n";
}

bool csv_columns_check(const csv_record& row, int columns, csv_error& error) {
    int n = static_cast<int>(row.fields.size());
    if (n < columns) {
        // Points at the first absent column: 2 fields where 4 are needed give column 3.
        error = {row.line, n + 1, "missing"};
        return false;
    }
    if (n > columns) {
        error = {row.line, columns + 1,
                 "\"" + row.fields[static_cast<std::size_t>(columns)].text + "\" is beyond the header's " +
                     std::to_string(columns) + " columns"};
        return false;
    }
    return true;
}

bool csv_rows_check(const csv_table& table, int least, int most, const char* what, csv_error& error) {
    int n = static_cast<int>(table.rows.size());
    std::string limits = least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
    if (n > most) {
        // rows[most] is the first row too many, and exists because n > most: with most = 40 the
        // error is on the 41st data row.
        error = {table.rows[static_cast<std::size_t>(most)]->line, 0,
                 std::string("row ") + std::to_string(most + 1) + ": at most " + std::to_string(most) + " " + what +
                     " can be stored"};
        return false;
    }
    if (n < least) {
        error = {0, 0, std::to_string(n) + " data rows; " + limits + " " + what + " are needed"};
        return false;
    }
    return true;
}

}  // namespace store
