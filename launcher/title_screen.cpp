// The title screen as a table of lines: each drawn from column 0 in attribute 7, as long as its text.
#include "launcher/title_screen.h"

#include <cstring>
#include <string>

#include "launcher/display.h"
#include "platform/glyphs.h"

namespace launcher {
namespace {

// The double box spans columns 8 to 70, the single box columns 2 to 77.
constexpr int dbl_left = 8, dbl_right = 70;
// Both boxes name the columns of their side glyphs, so the text room is what lies between: 70 - 8
// - 1 = 61 columns in the double box and 77 - 2 - 1 = 74 in the single one.
constexpr int sgl_left = 2, sgl_right = 77;
// The left credit has columns 4 to 47 and the right one 48 to 76, 44 and 29 characters. A longer
// left text is partly overwritten by the right one, and a longer right text runs over the side at
// 77.
constexpr int credits_left = 4, credits_right = 48;

// Six lines fill rows 3 to 8, one a row. The bottom rule is drawn at a fixed row 9, so a seventh
// line would be overwritten by it.
const char* const title_lines[] = {
    "CORVALE",
    "Clinical statistics at the keyboard",
    "",
    "The CORVALE developers (Editor)",
    "Contributors to this free edition (Associate Editors)",
    "Original DOS edition, 1988",
};

struct credit_line {
    const char* left;
    const char* right;
};

// Rows 14 to 19: what the package covers, and the terms it comes under.
const credit_line credit_lines[] = {
    {"The CORVALE developers", "Free software under the"},
    {"Biostatistics: tables, proportions,", "GNU General Public License,"},
    {"   means and linear regression", "version 3 or (at your option)"},
    {"Decision analysis: thresholds and trees", "any later version."},
    {"Clinical trials: randomization and lists", "It comes with NO WARRANTY."},
    {"Screens and data sets in the DOS layout", "You may share and change it."},
};

// The rule is right + 1 characters long: for the double box 8 blanks, a corner, 61 middles and a
// corner make 71. It needs right > left, since a negative difference cast to size_t becomes a huge
// length.
std::string box_rule(int left, char first, char middle, char last, int right) {
    return std::string(static_cast<std::size_t>(left), ' ') + first +
           std::string(static_cast<std::size_t>(right - left - 1), middle) + last;
}

// An empty line of a box: blanks before column left, the side there, blanks, the side at right.
std::string box_line(int left, char side, int right) {
    std::string line = std::string(static_cast<std::size_t>(left), ' ') + side +
                       std::string(static_cast<std::size_t>(right - left - 1), ' ') + side;
    return line;
}

// Overwrites as many characters as text has, so the line keeps its length and its right side stays
// put as long as the text ends before that side. An empty text changes nothing.
void place(std::string& line, int column, const char* text) {
    line.replace(static_cast<std::size_t>(column), std::strlen(text), text);
}

std::string centred_line(const char* text) {
    std::string line = box_line(dbl_left, glyph::double_vertical, dbl_right);
    int inside = dbl_right - dbl_left - 1;
    // The division rounds down, so an odd blank falls on the right. "CORVALE" has 7 characters:
    // (61 - 7) / 2 = 27, which puts it at column 36.
    place(line, dbl_left + 1 + (inside - static_cast<int>(std::strlen(text))) / 2, text);
    return line;
}

void line_at(int row, const std::string& line) {
    // The text goes through "%s", so a percent sign in it is printed and not read as a conversion.
    text_at(0, row, attr_normal, static_cast<int>(line.size()), "%s", line.c_str());
}

}  // namespace

void title_screen() {
    line_at(1,
            box_rule(dbl_left, glyph::double_top_left, glyph::double_horizontal, glyph::double_top_right, dbl_right));
    line_at(2, box_line(dbl_left, glyph::double_vertical, dbl_right));
    int row = 3;
    for (const char* text : title_lines) line_at(row++, centred_line(text));
    line_at(9, box_rule(dbl_left, glyph::double_bottom_left, glyph::double_horizontal, glyph::double_bottom_right,
                        dbl_right));
    line_at(11, box_rule(sgl_left, glyph::box_top_left, glyph::box_horizontal, glyph::box_top_right, sgl_right));
    std::string line = box_line(sgl_left, glyph::box_vertical, sgl_right);
    place(line, 21, "Diskette conceived and programmed by");
    line_at(12, line);
    line_at(13, box_line(sgl_left, glyph::box_vertical, sgl_right));
    row = 14;
    for (const credit_line& credit : credit_lines) {
        // The line is built afresh for each row, otherwise the tail of a longer credit above would
        // show behind a shorter one.
        line = box_line(sgl_left, glyph::box_vertical, sgl_right);
        place(line, credits_left, credit.left);
        place(line, credits_right, credit.right);
        line_at(row++, line);
    }
    line_at(20, box_rule(sgl_left, glyph::box_bottom_left, glyph::box_horizontal, glyph::box_bottom_right, sgl_right));
    text_at(26, 23, attr_highlight, 28, "Press any key to continue...");
    // The prompt is 28 characters from column 26, so column 54 is the one just after it. No key is
    // read here.
    cursor_place(54, 23);
}

}  // namespace launcher
