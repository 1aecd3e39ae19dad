// csv_table_of and the checks of a table's shape: notes, columns and rows.
#include "store/csv_table.h"

namespace store {
namespace {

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
            table.notes.push_back({&record, trimmed(record.fields.front().text.substr(1))});
        } else if (table.header == nullptr) {
            table.header = &record;
        } else {
            table.rows.push_back(&record);
        }
    }
    if (table.header != nullptr) return true;
    error = {0, 0, "there is no header row"};
    return false;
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
        if (note.record->fields.size() != 2) {
            error = {note.record->line, 0, "the line \"# " + note.name + "\" must hold one value"};
            return false;
        }
        for (const csv_note& other : table.notes) {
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
    return std::string("# ") + name + "," + csv_cell(value) + "\n";
}

bool csv_columns_check(const csv_record& row, int columns, csv_error& error) {
    int n = static_cast<int>(row.fields.size());
    if (n < columns) {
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
