// The number field's rules: digits while there is room, one leading minus with room behind it,
// one decimal point in a real field, blanks before anything else.
#include "ui/number_rules.h"

namespace ui {

int number_char(int ch) { return ch == ',' ? '.' : ch; }

int number_take(const number_rules& r, int ch) {
    if (ch >= '0' && ch <= '9') return r.p < r.w ? ch : refused_here;
    if (ch == '-') return r.sign == 0 && r.p < r.w - 1 ? ch : refused_here;
    if (ch == '.' && r.reals) return !r.point && r.p < r.w ? ch : refused_here;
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

}  // namespace ui
