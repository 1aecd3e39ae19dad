// One proportion: its limits and tests against R, and the cases without a test.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/reference/proportion_text.h"
#include "report/table_report.h"
#include "report_capture.h"

namespace {

using namespace stats_test;

std::string statistics(float x, float without, double p0) {
    return lines(file_text([&](const report::sink& out) { report::proportion_statistics(out, x, without, p0); }));
}

TEST(ProportionStatistics, TheTextbookGroupOfTwenty) {
    EXPECT_EQ(statistics(7, 13, 0.5),
              "\n"
              " Proportion of successes   p  =  0.35\n"
              " Standard error of p    SE{p} =  0.11\n"
              " 95% confidence limits for p     0.18 - 0.57\n"
              "\n"
              " Test of significance: {Ho: p = po}\n"
              " Hypothetical proportion   po = 0.50\n"
              " Uncorrected  z = -1.342,   P = 0.180\n"
              " Corrected    z = -1.118,   P = 0.264");
}

TEST(ProportionStatistics, AgreesWithRInPrintedDigits) {
    for (const auto& ref : proportion_references) {
        SCOPED_TRACE(::testing::Message() << ref.x << " of " << ref.x + ref.without << ", p0 " << ref.p0);
        std::string text = statistics(ref.x, ref.without, ref.p0);
        std::string expected = reference_text::proportion_statistics_text(ref);
        EXPECT_EQ(text, expected);
    }
}

TEST(ProportionStatistics, EdgeCases) {
    // No event: p and SE 0, the upper limit above 0.
    std::string none = statistics(0, 20, 0.3);
    EXPECT_NE(none.find(" Proportion of successes   p  =  0.00\n Standard error of p    SE{p} =  0.00\n"
                        " 95% confidence limits for p     0.00 - 0.16\n"),
              std::string::npos)
        << none;
    // p equal to p0: both t are 0 and both P are 1.
    std::string equal = statistics(10, 10, 0.5);
    EXPECT_NE(equal.find(" Uncorrected  z =  0.000,   P = 1.000\n Corrected    z =  0.000,   P = 1.000"),
              std::string::npos)
        << equal;
    // p within half a subject of p0: the correction stops at p0 instead of crossing it.
    std::string close = statistics(5, 5, 0.49);
    EXPECT_NE(close.find(" Uncorrected  z =  0.063,   P = 0.950\n Corrected    z =  0.000,   P = 1.000"),
              std::string::npos)
        << close;
    // Closer still, below p0: the corrected t is a zero with a minus sign, printed without it.
    std::string below = statistics(3, 7, 0.32);
    EXPECT_NE(below.find(" Corrected    z =  0.000,   P = 1.000"), std::string::npos) << below;
    // p0 of 1 (or 0): the limits, then the one line and nothing more.
    for (double p0 : {0.0, 1.0}) {
        std::string text = statistics(7, 13, p0);
        const std::string tail =
            " 95% confidence limits for p     0.18 - 0.57\n\n Hypothetical proportion = 0 or 1, test impossible";
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    }
}

TEST(ProportionStatistics, NoSubjectsOrNegativeCountsGiveAReasonNotNumbers) {
    EXPECT_EQ(statistics(0, 0, 0.5), "\n The group has no subjects: no proportion can be calculated.");
    EXPECT_EQ(statistics(-2, 5, 0.5), "\n A count is negative: no proportion can be calculated.");
    EXPECT_EQ(statistics(7, 13, 1.5).find("nan"), std::string::npos);
    EXPECT_NE(statistics(7, 13, -0.5).find(" Hypothetical proportion outside 0 - 1, test impossible"),
              std::string::npos);
}

}  // namespace
