// Formatting and reading the text of the number fields, in the C notation whatever the locale.
#include "ui/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "store/missing_values.h"
#include "ui/field.h"

namespace ui {
namespace {

// Puts the form right-aligned over the underscores of the w positions; no form, or one
// longer than w, gives w '*'.
void place(const char* form, int w, char* text) {
    int length = form == nullptr ? w + 1 : static_cast<int>(std::strlen(form));
    if (length > w) {
        std::memset(text, '*', static_cast<std::size_t>(w));
        return;
    }
    std::memcpy(text + w - length, form, static_cast<std::size_t>(length));
}

// The six-significant-digit form, else the longest shorter one that fits without an exponent;
// a large value that has only exponent forms is written as a whole number when that fits.
bool real_form(double value, int w, char* form, std::size_t size) {
    if (!std::isfinite(value)) return false;
    for (int digits = 6; digits >= 1; --digits) {
        auto [end, error] = std::to_chars(form, form + size - 1, value, std::chars_format::general, digits);
        if (error != std::errc()) continue;
        *end = '\0';
        if (std::strchr(form, 'e') == nullptr && end - form <= w) return true;
    }
    if (std::fabs(value) < 1.0) return false;
    auto [end, error] = std::to_chars(form, form + size - 1, value, std::chars_format::fixed, 0);
    if (error != std::errc()) return false;
    *end = '\0';
    return end - form <= w;
}

}  // namespace

void empty_text(int w, char* text) {
    std::memset(text, '_', static_cast<std::size_t>(w));
    text[w] = ' ';
    text[w + 1] = '\0';
}

void real_text(double value, int w, char* text) {
    empty_text(w, text);
    if (store::is_missing(value)) return;
    char form[64];
    place(real_form(value, w, form, sizeof form) ? form : nullptr, w, text);
}

void integer_text(std::int32_t value, int w, char* text) {
    empty_text(w, text);
    if (value == store::missing_integer) return;
    char form[16];
    std::snprintf(form, sizeof form, "%ld", static_cast<long>(value));
    place(form, w, text);
}

bool read_real(const char* text, double& value) {
    while (*text == ' ') ++text;
    double read = 0.0;
    auto [end, error] = std::from_chars(text, text + std::strlen(text), read, std::chars_format::fixed);
    if (error != std::errc()) return false;
    value = read;
    return true;
}

bool read_integer(const char* text, std::int32_t& value) {
    while (*text == ' ') ++text;
    std::int32_t read = 0;
    auto [end, error] = std::from_chars(text, text + std::strlen(text), read);
    if (error != std::errc()) return false;
    value = read;
    return true;
}

}  // namespace ui
