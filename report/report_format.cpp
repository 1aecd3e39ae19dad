// Report formatting: the format read conversion by conversion, each argument taken at its type,
// and printed zeros written without their minus sign.
#include "report/report_format.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace report {
namespace {

// A printed number is zero when it shows no digit but 0 (the exponent of "%e" included).
bool printed_negative_zero(const char* text) {
    if (std::strchr(text, '-') == nullptr) return false;
    for (const char* p = text; *p != '\0'; ++p)
        if (*p >= '1' && *p <= '9') return false;
    return true;
}

// One conversion: "%", its flags, width, precision and length, and the conversion letter, with
// the widths and precisions given as '*' read from the arguments and written into the text.
struct conversion {
    char text[64] = {};
    int length = 0;
    char letter = 0;
    char size[3] = {};  // the length modifier: "", "h", "hh", "l", "ll", "L", "z", "j" or "t"
};

void append(conversion& c, const char* text) {
    for (const char* p = text; *p != '\0' && c.length < static_cast<int>(sizeof c.text) - 1; ++p)
        c.text[c.length++] = *p;
    c.text[c.length] = '\0';
}

void append_char(conversion& c, char ch) {
    char one[2] = {ch, '\0'};
    append(c, one);
}

// Reads the conversion that starts at p (just after the '%'); gives the first byte after it.
const char* read_conversion(const char* p, va_list* args, conversion& c) {
    append_char(c, '%');
    while (*p != '\0' && std::strchr("-+ #0", *p) != nullptr) append_char(c, *p++);
    char number[16];
    if (*p == '*') {
        std::snprintf(number, sizeof number, "%d", va_arg(*args, int));
        append(c, number);
        ++p;
    }
    while (*p >= '0' && *p <= '9') append_char(c, *p++);
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            int precision = va_arg(*args, int);
            // A negative precision counts as none.
            if (precision >= 0) {
                std::snprintf(number, sizeof number, ".%d", precision);
                append(c, number);
            }
            ++p;
        } else {
            append_char(c, '.');
        }
        while (*p >= '0' && *p <= '9') append_char(c, *p++);
    }
    int s = 0;
    while (*p != '\0' && std::strchr("hlLzjt", *p) != nullptr && s < 2) {
        c.size[s++] = *p;
        append_char(c, *p++);
    }
    c.letter = *p;
    if (*p != '\0') append_char(c, *p++);
    return p;
}

template <typename T>
void put_value(std::string& out, const char* text, T value) {
    int length = std::snprintf(nullptr, 0, text, value);
    if (length <= 0) return;
    std::string piece(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(piece.data(), piece.size(), text, value);
    out.append(piece.data(), static_cast<std::size_t>(length));
}

void put_signed(std::string& out, const conversion& c, va_list* args) {
    std::string_view size(c.size);
    if (size == "l") put_value(out, c.text, va_arg(*args, long));
    else if (size == "ll") put_value(out, c.text, va_arg(*args, long long));
    else if (size == "z") put_value(out, c.text, va_arg(*args, std::size_t));
    else if (size == "j") put_value(out, c.text, va_arg(*args, std::intmax_t));
    else if (size == "t") put_value(out, c.text, va_arg(*args, std::ptrdiff_t));
    else put_value(out, c.text, va_arg(*args, int));
}

void put_unsigned(std::string& out, const conversion& c, va_list* args) {
    std::string_view size(c.size);
    if (size == "l") put_value(out, c.text, va_arg(*args, unsigned long));
    else if (size == "ll") put_value(out, c.text, va_arg(*args, unsigned long long));
    else if (size == "z") put_value(out, c.text, va_arg(*args, std::size_t));
    else if (size == "j") put_value(out, c.text, va_arg(*args, std::uintmax_t));
    else if (size == "t") put_value(out, c.text, va_arg(*args, std::ptrdiff_t));
    else put_value(out, c.text, va_arg(*args, unsigned));
}

void put_floating(std::string& out, const conversion& c, va_list* args) {
    double value = c.size[0] == 'L' ? static_cast<double>(va_arg(*args, long double)) : va_arg(*args, double);
    conversion plain = c;
    // The value goes in as a double: a long double conversion is written without its 'L'.
    if (c.size[0] == 'L') {
        plain.length = 0;
        for (const char* p = c.text; *p != '\0'; ++p)
            if (*p != 'L') append_char(plain, *p);
    }
    char text[512];
    int length = format_number(text, sizeof text, plain.text, value);
    if (length < static_cast<int>(sizeof text)) {
        out.append(text);
        return;
    }
    std::string wide(static_cast<std::size_t>(length) + 1, '\0');
    format_number(wide.data(), wide.size(), plain.text, value);
    out.append(wide.data(), static_cast<std::size_t>(length));
}

}  // namespace

int format_number(char* out, std::size_t size, const char* conversion, double value) {
    int length = std::snprintf(out, size, conversion, value);
    if (!std::isfinite(value) || length < 0 || static_cast<std::size_t>(length) >= size) return length;
    if (printed_negative_zero(out)) length = std::snprintf(out, size, conversion, 0.0);
    return length;
}

std::string format_report(const char* format, va_list args) {
    // The helpers take the arguments through a pointer so that each goes on where the last stopped.
    va_list list;
    va_copy(list, args);
    std::string out;
    for (const char* p = format; *p != '\0';) {
        if (*p != '%') {
            out += *p++;
            continue;
        }
        if (p[1] == '%') {
            out += '%';
            p += 2;
            continue;
        }
        conversion c;
        p = read_conversion(p + 1, &list, c);
        switch (c.letter) {
        case 'd':
        case 'i': put_signed(out, c, &list); break;
        case 'u':
        case 'x':
        case 'X':
        case 'o': put_unsigned(out, c, &list); break;
        case 'c': put_value(out, c.text, va_arg(list, int)); break;
        case 's': put_value(out, c.text, va_arg(list, const char*)); break;
        case 'p': put_value(out, c.text, va_arg(list, void*)); break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
        case 'a':
        case 'A': put_floating(out, c, &list); break;
        default: out.append(c.text); break;  // not a conversion: written as it stands
        }
    }
    va_end(list);
    return out;
}

}  // namespace report
