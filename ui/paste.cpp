// Reading a paste, splitting it into rows and values, and checking each value by the typing rules.
#include "ui/paste.h"

#include "platform/bell.h"
#include "platform/key_codes.h"
#include "ui/box.h"
#include "ui/field.h"
#include "ui/field_keys.h"
#include "ui/number_edit.h"
#include "ui/number_rules.h"
#include "ui/number_text.h"
#include "ui/screen.h"

namespace ui {
namespace {

// Collects the keys of a paste as text, cuts it into values with a row and a column, and checks
// each number by the rules that typing obeys. The path runs from paste_read through paste_split
// and, where labels may occur, paste_skip_labels, to paste_real or paste_integer; their result
// code is what paste_refused words for the user. The caller settles the meaning of commas with
// paste_commas_separate before splitting. No state is kept between calls. Rows and columns count
// from 0 in the values, but paste_refused prints the numbers it is given and takes row 0 as no
// position.
bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_blank(char c) { return c == ' '; }

bool is_hard_separator(char c, bool commas) { return c == '\t' || c == ';' || (commas && c == ','); }

// The values of one line: fields between hard separators (each may be empty), and within a
// field the values between blanks, or (blanks not separating) the field without its outer blanks.
void split_line(std::string_view line, bool commas, bool blanks, int row, std::vector<paste_value>& out) {
    // Without this test a blank line would yield one empty value, a missing number, instead of a
    // row with no values.
    bool only_blanks = true;
    for (char c : line) only_blanks = only_blanks && is_blank(c);
    if (only_blanks) return;
    int column = 0;
    std::size_t at = 0;
    for (;;) {
        std::size_t end = at;
        while (end < line.size() && !is_hard_separator(line[end], commas)) ++end;
        std::string_view field = line.substr(at, end - at);
        bool any = false;
        if (!blanks) {
            std::size_t from = field.find_first_not_of(' ');
            if (from != std::string_view::npos) {
                out.push_back(paste_value{row, column++,
                                          std::string(field.substr(from, field.find_last_not_of(' ') + 1 - from))});
                any = true;
            }
        }
        for (std::size_t k = 0; blanks && k < field.size();) {
            while (k < field.size() && is_blank(field[k])) ++k;
            std::size_t start = k;
            while (k < field.size() && !is_blank(field[k])) ++k;
            if (k > start) {
                out.push_back(paste_value{row, column++, std::string(field.substr(start, k - start))});
                any = true;
            }
        }
        // A field without a value still takes up a column, so that later ones stay in place:
        // "1;;3" fills columns 0, 1 and 2, and "5;" gives 5 and an empty value.
        if (!any) out.push_back(paste_value{row, column++, std::string()});
        if (end >= line.size()) return;
        at = end + 1;
    }
}

// The text a field would hold after the value was typed into it, checked by the typing rules.
int typed_text(const std::string& value, int w, bool reals, char* text) {
    // The buffer needs w + 2 bytes, since empty_text writes a blank at w and a zero byte after it.
    number_rules rules;
    rules.w = w;
    rules.reals = reals;
    empty_text(w, text);
    for (char c : value) {
        int ch = number_char(static_cast<unsigned char>(c));
        int took = number_take(rules, ch);
        // The first refusal decides: with w = 3, "12.5" fills the field with "12." and the 5 gives
        // paste_too_long, while "1x" gives paste_not_a_number.
        if (took < 0) return took == refused_full ? paste_too_long : paste_not_a_number;
        // The byte is stored before number_took moves rules.p on. It can differ from ch: a leading
        // blank is stored as "_".
        text[rules.p] = static_cast<char>(took);
        number_took(rules, ch);
    }
    number_text_finish(text, w);
    return paste_number_ok;
}

// Whether a value would go into some number field: empty (the missing value), or a number that
// a field wide enough takes.
bool is_number(const paste_value& v) {
    // Tested as a real at the greatest width, whatever field the value is meant for, so "2.5" is
    // no label even in a paste of integers.
    double ignored = 0;
    return v.text.empty() || paste_real(v.text, number_width_max, ignored) == paste_number_ok;
}

// Whether the value goes into a text field.
bool is_text(const paste_value& v, const std::vector<bool>& text_columns) {
    // A column past the end of text_columns counts as a number column, so an empty vector means
    // that there are no text columns.
    return v.column < static_cast<int>(text_columns.size()) && text_columns[static_cast<std::size_t>(v.column)];
}

// Whether every value but those in the row `row` (-1: none) and in column 0 (when `column`) is a
// number, at least one of them given, and one of those left out is not; values into text fields
// count for neither.
bool only_labels_outside(const std::vector<paste_value>& values, const std::vector<bool>& text_columns, int row,
                         bool column) {
    // Both must end up true: data keeps a paste of labels alone from being emptied, label keeps a
    // row or column of plain numbers from being dropped.
    bool data = false, label = false;
    for (const paste_value& v : values) {
        if (is_text(v, text_columns)) continue;
        bool skipped = v.row == row || (column && v.column == 0);
        if (skipped) label = label || !is_number(v);
        else if (!is_number(v)) return false;
        else data = data || !v.text.empty();
    }
    return data && label;
}

}  // namespace

paste_labels paste_skip_labels(std::vector<paste_value>& values) { return paste_skip_labels(values, {}); }

paste_labels paste_skip_labels(std::vector<paste_value>& values, const std::vector<bool>& text_columns) {
    if (values.empty()) return paste_labels::none;
    bool numbers = true;
    for (const paste_value& v : values) numbers = numbers && (is_text(v, text_columns) || is_number(v));
    if (numbers) return paste_labels::none;
    // Leading blank lines hold no values, so the first row need not be 0. This relies on the
    // values being in row order, as paste_split gives them.
    const int first = values.front().row;
    const std::vector<bool>& t = text_columns;
    // The order matters when more than one reading fits: for the rows "x;1" and "2;3" both the
    // header and the row labels would pass, and the header wins, so the 1 goes with it.
    paste_labels skipped = only_labels_outside(values, t, first, false)  ? paste_labels::header
                           : only_labels_outside(values, t, -1, true)    ? paste_labels::row_labels
                           : only_labels_outside(values, t, first, true) ? paste_labels::both
                                                                         : paste_labels::none;
    if (skipped == paste_labels::none) return skipped;
    const bool header = skipped != paste_labels::row_labels, labels = skipped != paste_labels::header;
    std::vector<paste_value> kept;
    for (paste_value& v : values) {
        if ((header && v.row == first) || (labels && v.column == 0)) continue;
        if (header && v.row > first) --v.row;
        // text_columns is not shifted along: it still counts the columns as pasted, one higher
        // than the values do from here on.
        if (labels) --v.column;
        kept.push_back(std::move(v));
    }
    values = std::move(kept);
    return skipped;
}

const char* paste_labels_text(paste_labels skipped) {
    switch (skipped) {
    case paste_labels::header: return " The first row, not numbers, was taken for a header and left out.";
    case paste_labels::row_labels: return " The first column, not numbers, was taken for row labels and left out.";
    case paste_labels::both: return " The first row and column, not numbers, were taken for labels and left out.";
    case paste_labels::none: break;
    }
    return nullptr;
}

// Returns only at key_paste_end. Bytes past the limit are still read, or they would be left for
// the next reader of keys; cut is set only when one is really lost, not when the paste just fills
// the limit.
paste_text paste_read(std::size_t limit) {
    paste_text paste;
    for (;;) {
        platform::key key = get_key_or_paste();
        if (key == platform::key_paste_end) return paste;
        if (key > 255) continue;  // no key but characters comes inside a paste
        if (paste.bytes.size() < limit) paste.bytes += static_cast<char>(key);
        else paste.cut = true;
    }
}

void paste_skip() {
    paste_read();
    platform::console_bell();
}

// A character that is not taken is skipped and the later ones still count: with room 3, "ab", a
// Tab and "cd" give "abc", and the bell rings once for both losses.
std::string paste_printable(int room) {
    paste_text paste = paste_read();
    std::string kept;
    bool dropped = paste.cut;
    for (char c : paste.bytes) {
        bool printable = is_text_character(static_cast<unsigned char>(c));
        if (printable && static_cast<int>(kept.size()) < room) kept += c;
        else dropped = true;
    }
    if (dropped) platform::console_bell();
    return kept;
}

// Pass the whole paste, not one line, since a single point changes how every comma is read: "1,5"
// alone is one real, 1.5, but "1,5.0" is the two values 1 and 5.0.
bool paste_commas_separate(std::string_view text, bool reals) {
    return !reals || text.find('.') != std::string_view::npos;
}

std::vector<paste_value> paste_split(std::string_view text, bool commas_separate, bool blanks_separate) {
    std::vector<paste_value> values;
    int row = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && !is_line_end(text[end])) ++end;
        split_line(text.substr(at, end - at), commas_separate, blanks_separate, row, values);
        // A line end at the very end of the text starts no further row, while a blank line in
        // between counts: "1", an empty line and "2" give rows 0 and 2.
        if (end >= text.size()) break;
        // CR LF is one line end.
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        ++row;
    }
    return values;
}

// out is written only when the result is paste_number_ok.
int paste_real(const std::string& value, int w, double& out) {
    if (value.empty()) {
        out = store::missing_real();
        return paste_number_ok;
    }
    // w may be at most number_width_max: 38 characters, the blank and the zero byte fill the 40
    // bytes.
    char text[number_text_size];
    int result = typed_text(value, w, true, text);
    if (result != paste_number_ok) return result;
    // The rules let some texts through that are no number, such as a lone "-" in a field of two or
    // more; the reading turns those down.
    return read_real(text, out) ? paste_number_ok : paste_not_a_number;
}

int paste_integer(const std::string& value, int w, std::int32_t& out) {
    if (value.empty()) {
        out = store::missing_integer;
        return paste_number_ok;
    }
    char text[number_text_size];
    int result = typed_text(value, w, false, text);
    if (result != paste_number_ok) return result;
    // A value beyond 32 bits fails here, so 99999999999 in a field of 12 is reported as not a
    // number, not as too long.
    return read_integer(text, out) ? paste_number_ok : paste_not_a_number;
}

void paste_refused(int row, int column, const std::string& value, int why) {
    // 27 characters and the three dots make up the limit of 30.
    std::string quoted = value.size() <= 30 ? value : value.substr(0, 27) + "...";
    // Control characters (an Esc, say) would act on the screen: shown as "?".
    for (char& c : quoted)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    std::string line;
    if (row > 0) line = "Row " + std::to_string(row) + ", column " + std::to_string(column) + ": ";
    line += "\"" + quoted + "\"";
    line += why == paste_too_long   ? " is too long for the field."
            : why == paste_outside  ? " is outside the grid."
            : why == paste_not_text ? " cannot be a name."
                                    : " is not a number.";
    // The array holds a pointer into line, so line must be complete by now and outlive the box.
    const char* lines[] = {line.c_str(), "Nothing was pasted."};
    message_box("ERROR", 2, lines);
}

void paste_too_much() {
    // The figure is written out, so it has to be changed together with paste_limit.
    static const char* const lines[] = {"The pasted text is longer than 65536 characters;", "nothing was pasted."};
    message_box("ERROR", 2, lines);
}

}  // namespace ui
