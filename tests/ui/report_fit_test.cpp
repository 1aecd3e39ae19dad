// Fitting report lines: the numbers written shorter, then the blank runs narrowed, the words
// kept; text through the sinks fitted line by line; the screen sink's last column and last row.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/memory_console.h"
#include "platform/video.h"
#include "report/report_fit.h"
#include "report/report_sink.h"
#include "report/report_sinks.h"
#include "tests/support/cp437_text.h"
#include "tests/support/report_file.h"
#include "tests/support/screen_shots.h"
#include "ui/key_bar.h"
#include "ui/screen.h"
#include "ui/screen_sink.h"

namespace {

TEST(ReportFit, NumbersGetShorterLongestFirstAndTheWordsStay) {
    const std::string v = screen_test::cp437(" Variance                             σ² = ");
    const std::string chi = " Test of RD = 0                   Chi-square = ";
    struct {
        std::string line;
        int room;
        std::string expected;
    } cases[] = {
        // Fitting already: as it is.
        {" Mean   = 1.000000  2.000000", 79, " Mean   = 1.000000  2.000000"},
        // The same values in fewer characters, the longest first.
        {v + "4999999900000001.0000  2499999950000000.0000", 79, v + "4999999900000001  2.49999995e+15"},
        {" Equation of regression line       Y  =  -119999997.000000 + 109999998.000000 * X", 79,
         " Equation of regression line       Y  =  -119999997 + 109999998.000000 * X"},
        // No shorter form of the same value: as many digits as fit; the P beside it untouched.
        {chi + "10001700072.011 on 1 df, P = 0.000", 79, chi + "10001700072 on 1 df, P = 0.000"},
        // Down to six digits, then the next number.
        {"x = 1.23456789012 y = 9.87654321098", 26, "x = 1.23457 y = 9.87654321"},
        // Counts cannot be shorter: the blank runs narrow; "µ1-µ2", "SE{Y}" and "16 df" hold none.
        {"TOTAL  |  444445      438890   |  2166675", 36, "TOTAL  |  444445  438890  |  2166675"},
        {screen_test::cp437(" SE{µ1-µ"
                            "2} on 16 df = 0.123456789"),
         30,
         screen_test::cp437(" SE{µ1-µ"
                            "2} on 16 df = 0.123457")},
        // Below six digits only when nothing else helps; a negative zero loses its sign.
        {"a 1.234567 b -0.0000001", 10, "a 1 b -1e-07"},
    };
    for (const auto& c : cases) {
        std::string fitted = report::fit_line(c.line, c.room);
        EXPECT_EQ(fitted, c.expected) << c.line;
    }
}

// A sink that keeps the text and stands at column 20, as after a piece of a line.
struct kept {
    std::string text;
};
void keep(void* to, std::string_view text) { static_cast<kept*>(to)->text.append(text); }
int at_twenty(const void* to) {
    const std::string& t = static_cast<const kept*>(to)->text;
    std::size_t nl = t.rfind('\n');
    return 20 + static_cast<int>(nl == std::string::npos ? t.size() : t.size() - nl - 1);
}

TEST(ReportFit, EachLineIsFittedIntoWhatIsLeftOfItsRow) {
    kept k;
    report::sink out{keep, &k, false, "", at_twenty};
    // 20 + 63 characters: too wide by four; the second line fits as it is.
    report::format(out, " value = %.6f and more words to make it wide enough\n%s\n", 123456789.0, "short");
    EXPECT_EQ(k.text, " value = 123456789 and more words to make it wide enough\nshort\n");
    kept plain;
    report::sink unfitted{keep, &plain, false, "", nullptr};
    std::string wide(100, 'x');
    report::put(unfitted, wide);
    EXPECT_EQ(plain.text, wide);
}

TEST(ReportFit, TheScreenSinkNeverWritesTheLastColumnNorScrolls) {
    screen_test::start();
    ui::key_bar("<Esc>=Menu", "Fake");
    std::string frame = screen_test::screen_now();
    ui::cursor_to(2, 0);
    report::report_target target;
    report::sink out = ui::screen_sink(target);
    // Past the fitting, straight to the sink: 85 characters, then more line ends than rows.
    out.write(out.target, std::string(85, 'x') + "\n");
    for (int k = 0; k < 30; ++k) out.write(out.target, "line\n");
    out.write(out.target, "after the last row");
    std::string now = screen_test::screen_now();
    EXPECT_EQ(screen_test::shot_row(now, 0), screen_test::shot_row(frame, 0));
    EXPECT_EQ(screen_test::shot_row(now, 1), screen_test::shot_row(frame, 1));
    EXPECT_EQ(screen_test::shot_row(now, 2), std::string(80, 'x'));
    EXPECT_EQ(screen_test::shot_bytes(now, 3, 0, 5), "line ");
    EXPECT_EQ(screen_test::shot_bytes(now, 24, 0, 5), "line ");
    EXPECT_FALSE(screen_test::shot_has(now, "after"));
}

TEST(ReportFit, PrintedLinesAreFittedToo) {
    std::string printed = report_test::file_bytes([](const report::sink& out) {
        report::format(out, " Equation of regression line       Y  =  %f + %f * X\n", -119999997.0, 109999998.0);
    });
    EXPECT_EQ(printed, " Equation of regression line       Y  =  -119999997 + 109999998.000000 * X\r\n");
}

}  // namespace
