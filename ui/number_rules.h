// The typing rules of a number field, apart from the screen: which character the field takes
// where, so that typed and pasted characters pass the same checks.
#pragma once
#include <string>

namespace ui {

struct number_rules {
    int w = 0;
    bool reals = false;
    int p = 0;     // where the next character goes, 0 to w
    int sign = 0;  // 0 nothing typed yet, -1 a minus typed, 1 a digit typed
    bool point = false;
};

// Refusals of number_take.
inline constexpr int refused_here = -1;   // a digit, sign or point, but not here
inline constexpr int refused_never = -2;  // a character the field never takes
inline constexpr int refused_full = -3;   // a digit, sign or point past the field's width

// A decimal comma is read as the decimal point.
int number_char(int ch);

// What the rules make of a character (after number_char): the byte that goes at position p (a
// blank typed before any digit is an empty position "_"), or a refusal.
int number_take(const number_rules& r, int ch);

// The rules after the character was taken: p one on, the sign state and the decimal point.
void number_took(number_rules& r, int ch);

// The row-24 line for a character the field never takes.
const char* number_refusal_text(bool reals);

// The row-24 line for a character past the width of a field of w characters.
std::string number_full_text(int w);

}  // namespace ui
