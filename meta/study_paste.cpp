// study_paste: the values of a paste checked against the studies and the cells they go into, then
// put in whole.
#include "meta/study_paste.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "ui/bottom_message.h"
#include "ui/box.h"
#include "ui/field_keys.h"
#include "ui/paste.h"

namespace meta {
namespace {

// A value that its cell takes, and the cell.
struct checked_value {
    // Points into the data set, but is written through only by value_put, once every value has
    // passed.
    study_value cell;
    int width = 0;
    std::string name;
    std::int32_t count = 0;
    double real = 0;
};

// A name as a text field of width characters takes it typed.
int name_check(const std::string& text, int width) {
    for (char c : text)
        if (!ui::is_text_character(static_cast<unsigned char>(c))) return ui::paste_not_text;
    // A character that is not allowed is reported before the length, so a name with both faults
    // gives paste_not_text.
    return static_cast<int>(text.size()) > width ? ui::paste_too_long : ui::paste_number_ok;
}

// The pointer that is set in the cell chooses the parser. The result is kept in v, and the data
// set is not touched.
int value_check(const std::string& text, checked_value& v) {
    if (v.cell.name != nullptr) {
        v.name = text;
        return name_check(text, v.width);
    }
    if (v.cell.count != nullptr) return ui::paste_integer(text, v.width, v.count);
    return ui::paste_real(text, v.width, v.real);
}

void value_put(const checked_value& v) {
    if (v.cell.name != nullptr) {
        // Padded with blanks to the full width and then ended: "Alpha" in a width of 10 gives five
        // letters, five blanks and the zero at index 10. The field therefore needs width + 1
        // bytes, and the copy fits because name_check has refused longer text.
        std::memset(v.cell.name, ' ', static_cast<std::size_t>(v.width));
        std::memcpy(v.cell.name, v.name.data(), v.name.size());
        v.cell.name[v.width] = '\0';
    } else if (v.cell.count != nullptr) {
        *v.cell.count = v.count;
    } else {
        *v.cell.real = v.real;
    }
}

std::string studies_text(int n) { return std::to_string(n) + (n == 1 ? " study" : " studies"); }

void too_many_rows(int rows, int r0, int room) {
    std::string first = "The paste has " + std::to_string(rows) + " rows; from study " + std::to_string(r0 + 1) +
                        " the table has " + studies_text(room) + ".";
    const char* lines[] = {first.c_str(), "Raise the number of studies above the table first.", "Nothing was pasted."};
    ui::message_box("ERROR", 3, lines);
}

}  // namespace

bool study_paste(const study_table& table, int r0, int c0) {
    ui::paste_text paste = ui::paste_read();
    if (paste.cut) {
        ui::paste_too_much();
        return false;
    }
    // The pasted columns that go into names, and whether any goes into a real.
    std::vector<bool> names;
    bool reals = false;
    // Row r0 stands for all rows, as the kind of a cell depends on its column. Entry 0 of names is
    // column c0, matching the column numbers of the pasted values.
    for (int c = c0; c < table.column_count; ++c) {
        study_value cell = table.columns[c].value(table.data, r0, c);
        names.push_back(cell.name != nullptr);
        reals = reals || cell.real != nullptr;
    }
    const std::string_view text = paste.bytes;
    const bool tabs = text.find('\t') != std::string_view::npos;
    const bool semicolons = text.find(';') != std::string_view::npos;
    // Whether some column takes a real matters here, since a comma may then be a decimal comma.
    const bool commas = !tabs && !semicolons && ui::paste_commas_separate(text, reals);
    // Commas may be allowed as separators in text that has none, and then blanks still separate:
    // "12 14" is split, while "Alpha one,12" keeps the blank in its name.
    const bool blanks = !tabs && !semicolons && !(commas && text.find(',') != std::string_view::npos);
    std::vector<ui::paste_value> values = ui::paste_split(text, commas, blanks);
    // May take labels out of values, so it has to come before the rows are counted.
    ui::paste_labels skipped = ui::paste_skip_labels(values, names);

    // Counts up to the last row with a value in it, so empty lines at the end do not make a paste
    // too long. From r0 = 27 in a table of 30, three rows fit and a fourth is refused.
    int rows = 0;
    for (const ui::paste_value& v : values)
        if (!v.text.empty() && v.row + 1 > rows) rows = v.row + 1;
    if (rows > table.rows - r0) {
        too_many_rows(rows, r0, table.rows - r0);
        return false;
    }
    std::vector<checked_value> checked;
    for (const ui::paste_value& v : values) {
        int r = r0 + v.row, c = c0 + v.column;
        // Tested before columns is indexed below. Rows with a value were already held to the table
        // above, so a row beyond it can only bring empty values here.
        if (r >= table.rows || c >= table.column_count) {
            if (v.text.empty()) continue;  // an empty value beyond the table asks nothing of it
            ui::paste_refused(r + 1, c + 1, v.text, ui::paste_outside);
            return false;
        }
        checked_value value;
        value.cell = table.columns[c].value(table.data, r, c);
        value.width = table.columns[c].width;
        int why = value_check(v.text, value);
        if (why != ui::paste_number_ok) {
            ui::paste_refused(r + 1, c + 1, v.text, why);
            return false;
        }
        checked.push_back(value);
    }
    // The first write to the data set: every refusal has returned by now, which is what makes the
    // paste all or nothing.
    for (const checked_value& v : checked) value_put(v);
    if (skipped != ui::paste_labels::none) ui::bottom_message_show(ui::paste_labels_text(skipped));
    return !checked.empty();
}

}  // namespace meta
