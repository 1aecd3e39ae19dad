// The cells of the table of variables: shown as fields of underscores, checked by the typing rules
// of the number fields (with the column's decimals and sign) or as codes and texts, and edited.
#include "ui/variable_cells.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/key_codes.h"
#include "store/csv_cells.h"
#include "store/missing_values.h"
#include "ui/bottom_message.h"
#include "ui/help.h"
#include "ui/number_rules.h"
#include "ui/number_text.h"
#include "ui/screen.h"

namespace ui {
namespace {

// Shows, checks, stores and edits single cells of a table whose columns keep numbers, codes or
// texts in separate arrays. Typed text passes through variable_typed_check at each key; on
// leaving, variable_value_of turns it into a cell_value and variable_value_put writes that to the
// column. Texts lie in one block with width + 1 bytes a row, the extra byte for the terminator,
// which is the stride text_at uses. variable_cell_text gives exactly width characters, and the
// drawing code relies on that.
char* text_at(const variable_column& c, int row) { return c.texts + static_cast<std::ptrdiff_t>(row) * (c.width + 1); }

// The number with at most d decimals and no trailing zeros, in the C notation; "" when it has no
// such form.
std::string fixed_text(double v, int d) {
    // A magnitude with too many digits for the buffer makes to_chars report a fault, which comes
    // back as the empty string.
    char text[64];
    auto [end, fault] = std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, d);
    if (fault != std::errc{}) return "";
    const char* stop = end;
    // Zeros are stripped only behind a decimal point; with d = 0 the same loop would turn 100 into
    // 1. With d = 2, 2.50 becomes 2.5 and 3.00 becomes 3.
    if (d > 0) {
        while (stop[-1] == '0') --stop;
        if (stop[-1] == '.') --stop;
    }
    // A small negative such as -0.001 at two decimals is first -0.00 and then -0, and the sign is
    // skipped here.
    const char* from = stop - text == 2 && text[0] == '-' && text[1] == '0' ? text + 1 : text;  // no "-0"
    return std::string(from, stop);
}

// Bytes from 128 up pass, while control characters and 127 do not.
bool printable(unsigned char c) { return (c >= 32 && c <= 126) || c >= 128; }

// Whether the column keeps its cells as text: a text column, or one of numbers or texts.
bool held_as_text(const variable_column& c) {
    return c.type == variable_type::text || c.type == variable_type::number_or_text;
}

std::string trimmed(const std::string& text) {
    std::size_t from = text.find_first_not_of(' ');
    if (from == std::string::npos) return "";
    return text.substr(from, text.find_last_not_of(' ') - from + 1);
}

// Replays the text through the number rules one character at a time, as if it were typed, and
// stops at the first refusal. It judges a beginning, not a whole number, so an empty text is fine.
int number_check(const variable_column& c, const std::string& text) {
    number_rules rules;
    rules.w = c.width;
    rules.reals = c.decimals > 0;
    int decimals = 0;
    for (char raw : text) {
        int ch = number_char(static_cast<unsigned char>(raw));
        if (ch == '-' && !c.negative) return cell_negative;
        // Tested before number_take so that this fault gets its own code: with 2 decimals, the 4
        // of 1.234 stops here.
        if (ch >= '0' && ch <= '9' && rules.point && decimals == c.decimals) return cell_too_many_decimals;
        int took = number_take(rules, ch);
        if (took == refused_never) return cell_not_taken;
        if (took == refused_here) return rules.p >= c.width ? cell_too_long : cell_misplaced;
        if (rules.point && ch >= '0' && ch <= '9') ++decimals;
        number_took(rules, ch);
    }
    return cell_ok;
}

// The screen text of the value being typed: what was typed, then underscores.
void show_typed(const std::string& typed, int width, cell at, int cursor) {
    cursor_to(at);
    for (int k = 0; k < width; ++k) {
        if (k == cursor) attr_reverse();
        put_char(k < static_cast<int>(typed.size()) ? static_cast<unsigned char>(typed[static_cast<std::size_t>(k)])
                                                    : '_');
        attr_normal();
    }
}

// A cursor of -1 matches no position, so the value is drawn without a highlight.
void show_value(const variable_column& c, int row, cell at, int cursor) {
    std::string shown = variable_cell_text(c, row);
    cursor_to(at);
    for (int k = 0; k < c.width; ++k) {
        if (k == cursor) attr_reverse();
        put_char(static_cast<unsigned char>(shown[static_cast<std::size_t>(k)]));
        attr_normal();
    }
}

// F1 is left out because help is shown without leaving the cell. The range test relies on F2 to
// F10 having consecutive codes.
bool ends_cell(platform::key key) {
    switch (key) {
    case platform::key_esc:
    case platform::key_enter:
    case platform::key_up:
    case platform::key_down:
    case platform::key_left:
    case platform::key_right:
    case platform::key_home:
    case platform::key_end:
    case platform::key_pgup:
    case platform::key_pgdn:
    case platform::key_paste_begin: return true;
    default: return key >= platform::key_f2 && key <= platform::key_f10;
    }
}

}  // namespace

std::string variable_cell_text(const variable_column& c, int row) {
    std::string shown(static_cast<std::size_t>(c.width), '_');
    if (c.type == variable_type::code) {
        std::int8_t v = c.code_cells[row];
        if (v != store::missing_code) shown[0] = static_cast<char>('0' + v);
        return shown;
    }
    if (held_as_text(c)) {
        const char* t = text_at(c, row);
        int end = c.width;
        while (end > 0 && (t[end - 1] == ' ' || t[end - 1] == '\0')) --end;
        std::string text(t, static_cast<std::size_t>(end));
        for (char& ch : text)
            if (ch == '\0') ch = ' ';
        // In a mixed column a number is pushed to the right: 12.5 in a width of 10 starts at
        // position 6. Other texts start at 0.
        std::size_t from = c.type == variable_type::number_or_text && store::cell_is_number(text, ',')
                               ? shown.size() - trimmed(text).size()
                               : 0;
        if (from > 0) text = trimmed(text);
        shown.replace(from, text.size(), text);
        return shown;
    }
    double v = c.numbers[row];
    if (store::is_missing(v)) return shown;
    // Gives up decimals until the number fits: 123.4567 with 4 decimals in a width of 6 is tried
    // as 123.4567 and 123.457 and shown as 123.46. Only the display is rounded; the stored number
    // stays as it is.
    for (int d = c.decimals; d >= 0; --d) {
        std::string form = fixed_text(v, d);
        if (!form.empty() && static_cast<int>(form.size()) <= c.width) {
            shown.replace(shown.size() - form.size(), form.size(), form);
            return shown;
        }
    }
    // Even the whole number is too wide, so asterisks stand in for digits that would mislead if
    // cut off.
    return std::string(static_cast<std::size_t>(c.width), '*');
}

// Blanks and null characters both count as nothing in a text cell.
bool variable_cell_empty(const variable_column& c, int row) {
    if (c.type == variable_type::code) return c.code_cells[row] == store::missing_code;
    if (c.type == variable_type::number) return store::is_missing(c.numbers[row]);
    const char* t = text_at(c, row);  // a text
    for (int k = 0; k < c.width; ++k)
        if (t[k] != ' ' && t[k] != '\0') return false;
    return true;
}

void variable_cell_clear(const variable_column& c, int row) {
    if (c.type == variable_type::code) c.code_cells[row] = store::missing_code;
    else if (c.type == variable_type::number) c.numbers[row] = store::missing_real();
    else {
        std::memset(text_at(c, row), ' ', static_cast<std::size_t>(c.width));
        text_at(c, row)[c.width] = '\0';
    }
}

// The length is tested first for every type, in bytes; variable_value_of depends on this limit
// when it copies a text.
int variable_typed_check(const variable_column& c, const std::string& text) {
    if (static_cast<int>(text.size()) > c.width) return cell_too_long;
    if (c.type == variable_type::number) return number_check(c, text);
    for (char ch : text)
        if (!printable(static_cast<unsigned char>(ch))) return cell_not_taken;
    // With 2 codes, the digit 5 gives cell_not_a_code and the letter x gives cell_not_taken.
    if (c.type == variable_type::code && !text.empty() && !(text[0] >= '0' && text[0] < '0' + c.codes))
        return text[0] >= '0' && text[0] <= '9' ? cell_not_a_code : cell_not_taken;
    return cell_ok;
}

// Trims before checking, so blanks around a value do not use up the width. If the check finds a
// fault, value is left untouched.
int variable_value_of(const variable_column& c, const std::string& text, cell_value& value) {
    std::string v = trimmed(text);
    int fault = variable_typed_check(c, v);
    if (fault != cell_ok) return fault;
    value = cell_value{};
    if (held_as_text(c)) {
        // A number with a decimal comma, as a spreadsheet of a comma locale pastes it, with its point;
        // NA, R's missing value, is an empty cell.
        if (c.type == variable_type::number_or_text && store::cell_is_number(v, ';') && !store::cell_is_number(v, ','))
            for (char& ch : v)
                if (ch == ',') ch = '.';
        // In a pure text column NA stays an ordinary text.
        if (c.type == variable_type::number_or_text && v == "NA") v.clear();
        // Pads to the full width, the form in which variable_value_put copies it. The column's
        // width must not exceed variable_text_most, or the buffer would overflow.
        std::memset(value.text, ' ', static_cast<std::size_t>(c.width));
        std::memcpy(value.text, v.data(), v.size());
        return cell_ok;
    }
    // Sets both members, since number and code columns share this path and variable_value_put
    // picks the one it needs.
    if (v.empty()) {
        value.number = store::missing_real();
        value.code = store::missing_code;
        return cell_ok;
    }
    if (c.type == variable_type::code) {
        value.code = static_cast<std::int8_t>(v[0] - '0');
        return cell_ok;
    }
    for (char& ch : v) ch = static_cast<char>(number_char(static_cast<unsigned char>(ch)));
    // The check also lets beginnings such as a lone minus through; as a whole value they must read
    // as a finite number, or they count as misplaced.
    return read_real(v.c_str(), value.number) && std::isfinite(value.number) ? cell_ok : cell_misplaced;
}

// Writes without checking, so value should come from a variable_value_of call on the same column
// that gave cell_ok.
void variable_value_put(const variable_column& c, int row, const cell_value& value) {
    if (c.type == variable_type::code) c.code_cells[row] = value.code;
    else if (c.type == variable_type::number) c.numbers[row] = value.number;
    else {
        std::memcpy(text_at(c, row), value.text, static_cast<std::size_t>(c.width));
        text_at(c, row)[c.width] = '\0';
    }
}

// Gives a phrase without capital or full stop, because variable_cell_edit sets it into a sentence.
std::string variable_takes(const variable_column& c) {
    std::string w = std::to_string(c.width);
    if (c.type == variable_type::text) return "a text of up to " + w + " characters";
    if (c.type == variable_type::number_or_text) return "a number or a text of up to " + w + " characters";
    if (c.type == variable_type::code)
        return c.codes == 2 ? "1 or 0" : "a digit from 0 to " + std::to_string(c.codes - 1);
    std::string takes = (c.decimals == 0 ? "a whole number (" : "a number (") + w + " characters";
    if (!c.negative) takes += ", 0 or more";
    if (c.decimals > 0) takes += ", up to " + std::to_string(c.decimals) + (c.decimals == 1 ? " decimal" : " decimals");
    return takes + ")";
}

// While changed is false the stored value is on show and typed is empty, so the first character
// replaces the value and Backspace does nothing. The column is written only on leaving.
platform::key variable_cell_edit(const variable_column& c, int row, cell at, const char* help_file) {
    std::string typed;
    bool changed = false;
    for (;;) {
        // The highlight marks the next free place, or the last character once the cell is full.
        if (changed) show_typed(typed, c.width, at, std::min(static_cast<int>(typed.size()), c.width - 1));
        else show_value(c, row, at, 0);
        platform::key key = get_key_or_paste();
        bottom_message_clear();
        if (ends_cell(key)) {
            cell_value value;
            // A text that is not yet a value, such as a lone minus, is dropped, and the line below
            // then shows the old value again.
            if (changed && variable_value_of(c, typed, value) == cell_ok) variable_value_put(c, row, value);
            show_value(c, row, at, -1);
            return key;
        }
        if (key == platform::key_f1) {
            if (help_file != nullptr) help_show(help_file);
        } else if (key == platform::key_del) {
            typed.clear();
            // An empty text with changed set is stored as an empty cell on leaving. Taking back
            // every typed character with Backspace ends the same way.
            changed = true;
        } else if (key == platform::key_backspace) {
            if (!typed.empty()) typed.pop_back();
        } else if (key >= 32 && key <= 255 && key != 127) {
            // The character is tried on a copy, so a refused key leaves typed and the stored value
            // on show as they were.
            std::string next = (changed ? typed : std::string()) + static_cast<char>(key);
            int fault = variable_typed_check(c, next);
            if (fault == cell_ok) {
                typed = next;
                changed = true;
            } else {
                std::string line = " Here: " + variable_takes(c) + ".";
                // What the cell takes is named only for a wrong kind of character, too many
                // decimals, a minus or a bad code; a full cell or a misplaced character passes no
                // line.
                key_refused(fault == cell_too_long || fault == cell_misplaced ? nullptr : line.c_str());
            }
        }
    }
}

}  // namespace ui
