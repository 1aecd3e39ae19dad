// Report formatting: every conversion as printf writes it, and zeros without a minus sign.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "report/report_format.h"

namespace {

// Gives format_report the va_list it takes. The arguments must match the conversions in type, as
// for printf; the text is a string of its own, so the list can be ended before returning.
std::string formatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = report::format_report(format, args);
    va_end(args);
    return text;
}

TEST(ReportFormat, ZerosLoseTheirMinusSignAndOtherNumbersKeepIt) {
    struct {
        const char* conversion;
        double value;
        const char* expected;
    } cases[] = {
        {"t = %.3f,", -0.0001, "t = 0.000,"}, {"%6.3f", -0.0, " 0.000"}, {"%9.4f", -0.00004, "   0.0000"},
        {"%.3f", -0.0005001, "-0.001"},       {"%f", -1e-7, "0.000000"}, {"%e", -0.0, "0.000000e+00"},
        {"%.2e", -1e-300, "-1.00e-300"},      {"%g", -1e-10, "-1e-10"},  {"%+.1f", -0.01, "+0.0"},
        {"%-6.1f|", -0.04, "0.0   |"},        {"%.0f", -0.4, "0"},       {"%.0f", -0.6, "-1"},
    };
    // What counts is the printed text: -0.0001 at three decimals is all zeros and loses its sign,
    // while -0.0005001 rounds to -0.001 and keeps it. Padding is made up again, so widths hold.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conversion);
        EXPECT_EQ(formatted(c.conversion, c.value), c.expected);
        char text[64];
        report::format_number(text, sizeof text, c.conversion, c.value);
        EXPECT_STREQ(text, c.expected);
    }
    // Neither is a zero, so the sign stays.
    EXPECT_EQ(formatted("%f %f", -NAN, -INFINITY), "-nan -inf");
}

// Everything else is written as printf writes it, each argument taken at its own type.
TEST(ReportFormat, OtherConversionsAreWrittenAsPrintfWritesThem) {
    long long big = 1234567890123LL;
    std::size_t size = 42;
    EXPECT_EQ(formatted("%d|%5s|%-4c|%ld|%lld|%zu|%x|%u|100%%", -7, "ab", 'q', 123456789L, big, size, 255u, 3u),
              "-7|   ab|q   |123456789|1234567890123|42|ff|3|100%");
    // Widths and precisions taken from the arguments; a negative precision counts as none given,
    // hence six decimals for 2.5.
    EXPECT_EQ(formatted("%*d|%-*d|%8.*f|%.*f", 5, 12, 4, 3, 2, -0.001, -1, 2.5), "   12|3   |    0.00|2.500000");
    // %hhu keeps the low byte: 300 - 256 = 44.
    EXPECT_EQ(formatted("%Lf %hd %hhu", static_cast<long double>(-0.0), 7, 300), "0.000000 7 44");
    EXPECT_EQ(formatted("no conversion at the end %"), "no conversion at the end %");
}

}  // namespace
