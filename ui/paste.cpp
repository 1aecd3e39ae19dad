// Reading a paste, splitting it into rows and values, and checking each value by the typing rules.
#include "ui/paste.h"

#include "platform/bell.h"
#include "platform/key_codes.h"
#include "ui/box.h"
#include "ui/field.h"
#include "ui/number_edit.h"
#include "ui/number_rules.h"
#include "ui/number_text.h"
#include "ui/screen.h"

namespace ui {
namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }
bool is_blank(char c) { return c == ' '; }

bool is_hard_separator(char c, bool commas) { return c == '\t' || c == ';' || (commas && c == ','); }

// The values of one line: fields between hard separators (each may be empty), and within a
// field the values between blanks.
void split_line(std::string_view line, bool commas, int row, std::vector<paste_value>& out) {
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
        for (std::size_t k = 0; k < field.size();) {
            while (k < field.size() && is_blank(field[k])) ++k;
            std::size_t start = k;
            while (k < field.size() && !is_blank(field[k])) ++k;
            if (k > start) {
                out.push_back(paste_value{row, column++, std::string(field.substr(start, k - start))});
                any = true;
            }
        }
        if (!any) out.push_back(paste_value{row, column++, std::string()});
        if (end >= line.size()) return;
        at = end + 1;
    }
}

// The text a field would hold after the value was typed into it, checked by the typing rules.
int typed_text(const std::string& value, int w, bool reals, char* text) {
    number_rules rules;
    rules.w = w;
    rules.reals = reals;
    empty_text(w, text);
    for (char c : value) {
        int ch = number_char(static_cast<unsigned char>(c));
        int took = number_take(rules, ch);
        if (took < 0) return took == refused_here && rules.p >= w ? paste_too_long : paste_not_a_number;
        text[rules.p] = static_cast<char>(took);
        number_took(rules, ch);
    }
    number_text_finish(text, w);
    return paste_number_ok;
}

}  // namespace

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

std::string paste_printable(int room) {
    paste_text paste = paste_read();
    std::string kept;
    bool dropped = paste.cut;
    for (char c : paste.bytes) {
        bool printable = c >= 32 && c <= 126;
        if (printable && static_cast<int>(kept.size()) < room) kept += c;
        else dropped = true;
    }
    if (dropped) platform::console_bell();
    return kept;
}

bool paste_commas_separate(std::string_view text, bool reals) {
    return !reals || text.find('.') != std::string_view::npos;
}

std::vector<paste_value> paste_split(std::string_view text, bool commas_separate) {
    std::vector<paste_value> values;
    int row = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = at;
        while (end < text.size() && !is_line_end(text[end])) ++end;
        split_line(text.substr(at, end - at), commas_separate, row, values);
        if (end >= text.size()) break;
        // CR LF is one line end.
        at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
        ++row;
    }
    return values;
}

int paste_real(const std::string& value, int w, double& out) {
    if (value.empty()) {
        out = store::missing_real();
        return paste_number_ok;
    }
    char text[number_text_size];
    int result = typed_text(value, w, true, text);
    if (result != paste_number_ok) return result;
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
    return read_integer(text, out) ? paste_number_ok : paste_not_a_number;
}

void paste_refused(int row, int column, const std::string& value, int why) {
    std::string quoted = value.size() <= 30 ? value : value.substr(0, 27) + "...";
    // Control characters (an Esc, say) would act on the screen: shown as "?".
    for (char& c : quoted)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    std::string line;
    if (row > 0) line = "Row " + std::to_string(row) + ", column " + std::to_string(column) + ": ";
    line += "\"" + quoted + "\"";
    line += why == paste_too_long  ? " is too long for the field."
            : why == paste_outside ? " is outside the grid."
                                   : " is not a number.";
    const char* lines[] = {line.c_str()};
    message_box("ERROR", 1, lines);
}

void paste_too_much() {
    static const char* const lines[] = {"The pasted text is longer than 65536 characters;", "nothing was pasted."};
    message_box("ERROR", 2, lines);
}

}  // namespace ui
