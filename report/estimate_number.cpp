// The number rules of the estimate lines.
//
// Below 1e-4 and from 1e7 (in magnitude) the exponent form "%.3e". Otherwise the value is first
// rounded to four significant digits ("%.3e") and the decimal exponent of that decides the number
// of decimals, 3 - exponent, so that 9.99996 prints as 10.00 and 9999.6 as 10000; from exponent 4
// on the value is printed whole, with every digit.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "report/estimate_line.h"

namespace report {

std::string estimate_number(double v) {
    if (std::isnan(v)) return "-";
    if (std::isinf(v)) return v > 0 ? "infinity" : "-infinity";
    if (v == 0) return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.3e", v);
    if (std::fabs(v) < 1e-4 || std::fabs(v) >= 1e7) return text;
    int exponent = std::atoi(std::strchr(text, 'e') + 1);
    if (exponent >= 4) std::snprintf(text, sizeof text, "%.0f", v);
    else std::snprintf(text, sizeof text, "%.*f", 3 - exponent, v);
    return text;
}

std::string statistic_number(double v, int decimals) {
    if (std::isnan(v)) return "-";
    if (std::isinf(v)) return v > 0 ? "infinity" : "-infinity";
    char text[48];
    if (std::fabs(v) >= 1e6) std::snprintf(text, sizeof text, "%.3e", v);
    else std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string s = text;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string df_number(double df) {
    if (std::isfinite(df) && df == std::floor(df) && std::fabs(df) < 1e9) return statistic_number(df, 0);
    return statistic_number(df, 2);
}

std::string p_text(double p) {
    if (std::isnan(p)) return "P = -";
    if (p < 0.0001) return "P < 0.0001";
    char text[24];
    std::snprintf(text, sizeof text, "P = %.4f", p);
    return text;
}

}  // namespace report
