// fit_line: the numbers of a line too wide written in fewer characters, then its blank runs.
#include "report/report_fit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "report/report_format.h"

namespace report {
namespace {

// Longer than any field of the reports ("%9.4f"): first written in the shortest form of its value.
constexpr std::size_t wider_than_fields = 10;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A number stands alone: after the start, a blank or an opening sign, before the end, a blank
// or a closing sign; so "X1-X2" or "SE{Y}" hold none.
bool opens_number(std::string_view line, std::size_t at) {
    return at == 0 || std::strchr(" ([=,:;", line[at - 1]) != nullptr;
}
bool closes_number(std::string_view line, std::size_t at) {
    return at == line.size() || std::strchr(" )],;:%", line[at]) != nullptr;
}

struct number_at {
    std::size_t at = 0, length = 0;
};

// The end of a number written as printf writes one ("-12.50", "1.5e+07") from at, or at.
std::size_t number_end(std::string_view line, std::size_t at) {
    std::size_t p = at;
    if (p < line.size() && (line[p] == '-' || line[p] == '+')) ++p;
    std::size_t digits = 0;
    for (; p < line.size() && is_digit(line[p]); ++p) ++digits;
    if (p < line.size() && line[p] == '.') {
        for (++p; p < line.size() && is_digit(line[p]); ++p) ++digits;
    }
    if (digits == 0) return at;
    if (p + 1 < line.size() && (line[p] == 'e' || line[p] == 'E')) {
        std::size_t q = p + 1;
        if (line[q] == '-' || line[q] == '+') ++q;
        std::size_t e = q;
        for (; q < line.size() && is_digit(line[q]); ++q) {}
        if (q > e) p = q;
    }
    return p;
}

std::vector<number_at> numbers_of(std::string_view line) {
    std::vector<number_at> found;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t end = opens_number(line, at) ? number_end(line, at) : at;
        if (end > at && closes_number(line, end)) {
            found.push_back({at, end - at});
            at = end;
        } else {
            ++at;
        }
    }
    return found;
}

int significant_digits(std::string_view number) {
    int count = 0;
    bool leading = true;
    for (char c : number) {
        if (c == 'e' || c == 'E') break;
        if (!is_digit(c)) continue;
        if (c != '0') leading = false;
        if (!leading) ++count;
    }
    return count == 0 ? 1 : count;
}

std::string with_precision(double value, int precision) {
    char conversion[16];
    std::snprintf(conversion, sizeof conversion, "%%.%dg", precision);
    char text[64];
    format_number(text, sizeof text, conversion, value);
    return text;
}

// The number at n written anew: the shortest form of the same value, or (floor above 0), when
// that leaves the line too wide, the most digits (not below floor) that let it fit, else floor
// digits. True when the line got shorter.
bool shorten(std::string& line, const number_at& n, int room, int floor) {
    std::string printed = line.substr(n.at, n.length);
    double value = std::strtod(printed.c_str(), nullptr);
    int digits = significant_digits(printed);
    int others = static_cast<int>(line.size() - n.length);
    std::string best = printed;
    for (int p = 1; p <= 17; ++p) {  // the same value in fewest digits
        std::string form = with_precision(value, p);
        if (std::strtod(form.c_str(), nullptr) == value) {
            if (form.size() < best.size()) best = form;
            break;
        }
    }
    if (floor > 0 && others + static_cast<int>(best.size()) > room) {
        for (int p = digits < 17 ? digits : 17; p >= floor; --p) {
            std::string form = with_precision(value, p);
            if (form.size() < best.size()) best = form;
            if (others + static_cast<int>(form.size()) <= room) break;
        }
    }
    if (best.size() >= printed.size()) return false;
    line.replace(n.at, n.length, best);
    return true;
}

bool fits(const std::string& line, int room) { return static_cast<int>(line.size()) <= room; }

// The numbers at least shortest characters long, the longest first, written anew until the line
// fits.
void shorten_numbers(std::string& line, int room, int floor, std::size_t shortest) {
    for (bool changed = true; changed && !fits(line, room);) {
        changed = false;
        std::vector<number_at> found = numbers_of(line);
        std::vector<bool> tried(found.size(), false);
        for (std::size_t round = 0; round < found.size() && !changed; ++round) {
            std::size_t longest = found.size();
            for (std::size_t k = 0; k < found.size(); ++k)
                if (!tried[k] && (longest == found.size() || found[k].length > found[longest].length)) longest = k;
            tried[longest] = true;
            if (found[longest].length < shortest) break;
            changed = shorten(line, found[longest], room, floor);
        }
    }
}

// Narrows the widest run of blanks inside the line by one, as long as it is too wide.
void narrow_blanks(std::string& line, int room) {
    while (!fits(line, room)) {
        std::size_t widest = 0, widest_at = 0;
        for (std::size_t at = 1; at < line.size(); ++at) {  // a leading blank stays
            if (line[at] != ' ' || line[at - 1] == ' ') continue;
            std::size_t end = at;
            while (end < line.size() && line[end] == ' ') ++end;
            if (end < line.size() && end - at > widest) {
                widest = end - at;
                widest_at = at;
            }
        }
        if (widest < 2) return;
        line.erase(widest_at, 1);
    }
}

}  // namespace

std::string fit_line(std::string_view text, int room) {
    std::string line(text);
    if (fits(line, room)) return line;
    shorten_numbers(line, room, 0, wider_than_fields);
    shorten_numbers(line, room, 6, 1);
    narrow_blanks(line, room);
    shorten_numbers(line, room, 1, 1);
    return line;
}

}  // namespace report
