// The number field's rules: digits while there is room, one leading minus with room behind it,
// one decimal point in a real field, blanks before anything else; a digit, sign or point past the
// width refused as such, so that the field can say how wide it is.
#include "ui/number_rules.h"

namespace ui {
namespace {

bool is_number_char(int ch, bool reals) { return (ch >= '0' && ch <= '9') || ch == '-' || (ch == '.' && reals); }

}  // namespace

int number_char(int ch) { return ch == ',' ? '.' : ch; }

int number_take(const number_rules& r, int ch) {
    if (r.p >= r.w && is_number_char(ch, r.reals)) return refused_full;
    if (ch >= '0' && ch <= '9') return ch;
    if (ch == '-') return r.sign == 0 && r.p < r.w - 1 ? ch : refused_here;
    if (ch == '.' && r.reals) return !r.point ? ch : refused_here;
    if (ch == ' ') return r.sign == 0 && r.p < r.w ? '_' : refused_here;
    return refused_never;
}

void number_took(number_rules& r, int ch) {
    if (ch == '-') r.sign = -1;
    else if (ch == '.') r.point = true;
    else if (ch >= '0' && ch <= '9' && r.sign == 0) r.sign = 1;
    ++r.p;
}

const char* number_refusal_text(bool reals) {
    return reals ? " Only digits, a sign and a decimal point can be typed here."
                 : " Only digits and a sign can be typed here.";
}

std::string number_full_text(int w) {
    return " The field is full: it holds " + std::to_string(w) + (w == 1 ? " character." : " characters.");
}

}  // namespace ui
