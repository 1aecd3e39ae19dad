// Pasted text: what arrives between the paste marks, read in one piece, split into values by rows
// and columns, and each value checked as a number field would check it typed.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// At most this many bytes of a paste are kept; the rest is read and dropped (cut is set).
inline constexpr std::size_t paste_limit = 65536;

struct paste_text {
    std::string bytes;
    bool cut = false;
};

// After key_paste_begin: every key up to key_paste_end, the character codes kept as bytes (at
// most limit of them).
paste_text paste_read(std::size_t limit = paste_limit);

// A paste where nothing can be pasted: read, dropped, and the bell rung.
void paste_skip();

// A paste into a text field: the characters of the next paste that a text field takes
// (is_text_character: code page 437 without its control codes), at most room of them; the bell
// rings when any character was left out (a line end, a Tab, one that code page 437 has not, one
// beyond the room).
std::string paste_printable(int room);

// One value of pasted text, at its row and column counted from the first (both from 0). Values
// on a row are separated by tabs, semicolons, commas (when commas_separate) or blanks (when
// blanks_separate; else a value keeps the blanks inside it and loses those around it); two tabs,
// semicolons or commas in a row hold an empty value; a line end (CR, LF or CR LF) starts the next
// row, and a line of nothing but blanks is a row with no values.
struct paste_value {
    int row = 0, column = 0;
    std::string text;
};

// Commas separate the values of integers, and of reals when the text holds a decimal point
// anywhere; otherwise a comma is a decimal comma.
bool paste_commas_separate(std::string_view text, bool reals);

std::vector<paste_value> paste_split(std::string_view text, bool commas_separate, bool blanks_separate = true);

// A header row or row labels among pasted values: a first row (the first that holds values), or
// a first column, that holds a value that is not a number where every value outside it is one (and
// one at least is there), or both at once; tried in that order. What is skipped is taken out of the values, the rows
// after a header moved up by one and the columns after the labels left by one.
enum class paste_labels { none, header, row_labels, both };
paste_labels paste_skip_labels(std::vector<paste_value>& values);

// The same for a paste whose pasted columns k with text_columns[k] go into text fields: their
// values are data whatever they hold, so they neither make a header or row labels nor stand in
// their way (a column of names is not taken for row labels); they are left out with the row or
// moved with the rest.
paste_labels paste_skip_labels(std::vector<paste_value>& values, const std::vector<bool>& text_columns);

// The row-24 line that says what was skipped (nullptr for none).
const char* paste_labels_text(paste_labels skipped);

// A pasted value as a number field of w characters would take it typed (a decimal comma read as
// the point): an empty value is the missing value.
inline constexpr int paste_number_ok = 0;
inline constexpr int paste_not_a_number = 1;
inline constexpr int paste_too_long = 2;

int paste_real(const std::string& value, int w, double& out);
int paste_integer(const std::string& value, int w, std::int32_t& out);

// What a value that cannot be pasted did: one of the two above, or it fell outside the grid, or
// (in a name's field) it holds a character the field does not take.
inline constexpr int paste_outside = 3;
inline constexpr int paste_not_text = 4;

// The ERROR box for the value (quoted, at most 30 characters): at the row and column of a grid as
// the message counts them (from 1), or of a single field when row is 0; and that nothing of the
// paste was kept.
void paste_refused(int row, int column, const std::string& value, int why);

// The ERROR box for a paste longer than paste_limit, of which nothing was pasted.
void paste_too_much();

}  // namespace ui
