// The block paste of the table of variables: split into rows and values, checked whole against
// the table's room and each cell's rules, then put in.
#include "ui/variable_paste.h"

#include "ui/box.h"
#include "ui/paste.h"
#include "ui/variable_cells.h"

namespace ui {
namespace {

bool line_end(char c) { return c == '\r' || c == '\n'; }

// The separator is chosen once for the whole paste, tab before semicolon before comma, so
// "1,5;2,5" splits into 1,5 and 2,5. Text with none of the three also gets the comma, and each of
// its lines is then a single value.
char separator_of(std::string_view text) {
    if (text.find('\t') != std::string_view::npos) return '\t';
    if (text.find(';') != std::string_view::npos) return ';';
    return ',';
}

// The last value of the row that is not empty, plus one: the columns the row asks for.
int width_of(const std::vector<std::string>& values) {
    // An empty value between filled ones still counts, trailing ones do not: the values of
    // "1,,3,," give 3.
    int width = 0;
    for (int k = 0; k < static_cast<int>(values.size()); ++k)
        if (values[static_cast<std::size_t>(k)].find_first_not_of(' ') != std::string::npos) width = k + 1;
    return width;
}

std::string quoted(const std::string& value) {
    // 31 characters or more become the first 27 and three points, 30 in all.
    std::string q = value.size() <= 30 ? value : value.substr(0, 27) + "...";
    // Without the cast, a byte above 127 would be negative where char is signed and would turn
    // into a question mark too.
    for (char& c : q)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return "\"" + q + "\"";
}

void refused(const std::string& first, const std::string& second) {
    const char* lines[] = {first.c_str(), second.c_str(), "Nothing was pasted."};
    message_box("ERROR", 3, lines);
}

std::string rows_and_columns(int rows, int columns) {
    return std::to_string(rows) + (rows == 1 ? " row" : " rows") + " and " + std::to_string(columns) +
           (columns == 1 ? " column" : " columns");
}

}  // namespace

std::vector<std::vector<std::string>> variable_paste_split(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    char separator = separator_of(text);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && !line_end(text[end])) ++end;
        std::string_view line = text.substr(at, end - at);
        std::vector<std::string> values;
        // A blank line is still pushed as a row, without values, so that the rows below it keep
        // their distance from the first.
        if (line.find_first_not_of(' ') != std::string_view::npos) {
            std::size_t from = 0;
            for (;;) {
                std::size_t to = line.find(separator, from);
                values.emplace_back(
                    line.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
                // Leaving only after the value is added keeps the one behind the last separator:
                // "a,b," gives three values, the last empty.
                if (to == std::string_view::npos) break;
                from = to + 1;
            }
        }
        rows.push_back(values);
        if (end >= text.size()) break;
        // CR LF is stepped over as one line end; taken singly, the LF would add an empty row after
        // each line.
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return rows;
}

bool variable_paste(const variable_table& table, int row, int column) {
    paste_text paste = paste_read(variable_paste_limit);
    if (paste.cut) {
        refused("The pasted text is longer than " + std::to_string(variable_paste_limit) + " characters:",
                "paste fewer rows at a time.");
        return false;
    }
    std::vector<std::vector<std::string>> rows = variable_paste_split(paste.bytes);
    int height = 0, width = 0;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        int w = width_of(rows[static_cast<std::size_t>(r)]);
        // Blank rows at the end drop out of the height, while those between filled rows count.
        if (w > 0) height = r + 1;
        width = std::max(width, w);
    }
    if (height == 0) return false;
    // The starting cell counts as room: from row index 98 of 100 there are 2 rows.
    int room_rows = table.rows - row, room_columns = table.column_count - column;
    if (height > room_rows || width > room_columns) {
        refused("The pasted block of " + rows_and_columns(height, width) + " does not fit:",
                "from row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1) +
                    " there is room for " + rows_and_columns(room_rows, room_columns) + ".");
        return false;
    }
    // This pass only converts and collects, so a refusal at any value leaves the table untouched.
    std::vector<cell_value> values;
    for (int r = 0; r < height; ++r) {
        const std::vector<std::string>& line = rows[static_cast<std::size_t>(r)];
        // Each row goes to its own width, so a shorter row leaves the cells to its right as they
        // were.
        for (int c = 0; c < width_of(line); ++c) {
            const variable_column& col = table.columns[column + c];
            cell_value v;
            const std::string& text = line[static_cast<std::size_t>(c)];
            if (variable_value_of(col, text, v) != cell_ok) {
                std::string name = col.name == nullptr ? "" : col.name;
                // For a name of blanks find_last_not_of gives npos, and npos + 1 wraps to 0: the
                // name becomes empty and its brackets are left out.
                name.resize(name.find_last_not_of(' ') + 1);
                refused("Row " + std::to_string(row + r + 1) + ", column " + std::to_string(column + c + 1) +
                            (name.empty() ? "" : " (" + name + ")") + ": " + quoted(text) + " cannot go there;",
                        "the column takes " + variable_takes(col) + ".");
                return false;
            }
            values.push_back(v);
        }
    }
    // The loops must visit the cells in the same order and with the same bounds as the checking
    // pass, since next alone pairs each value with its cell.
    std::size_t next = 0;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width_of(rows[static_cast<std::size_t>(r)]); ++c)
            variable_value_put(table.columns[column + c], row + r, values[next++]);
    return true;
}

}  // namespace ui
