// Pages of a long view: a later page repeats the title and the heading its first line stands
// under, leaves blank lines off its top, and keeps a test on the page of its estimate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/paged_lines.h"

namespace {

report::paged_lines view_of(int estimates) {
    report::paged_lines v;
    v.title = 0;
    report::add_line(v, "Title");
    report::add_line(v, "");
    report::add_heading(v, "Heading");
    for (int i = 1; i <= estimates; ++i) {
        report::add_line(v, "Estimate " + std::to_string(i));
        report::add_line(v, " Test of overall effect " + std::to_string(i), true);
    }
    report::end_heading(v);
    report::add_line(v, "");
    report::add_line(v, "Last");
    return v;
}

TEST(PagedLines, LaterPagesRepeatTitleAndHeadingAndKeepATestWithItsEstimate) {
    report::paged_lines v = view_of(3);
    // Six rows a page: Title, blank, Heading, Estimate 1, its test, Estimate 2 would break the
    // second estimate from its test, so it goes to the next page.
    ASSERT_EQ(report::page_count(v, 6), 3);
    EXPECT_EQ(report::page_of(v, 0, 6),
              (std::vector<std::string>{"Title", "", "Heading", "Estimate 1", " Test of overall effect 1"}));
    EXPECT_EQ(report::page_of(v, 1, 6),
              (std::vector<std::string>{"Title", "Heading", "Estimate 2", " Test of overall effect 2", "Estimate 3",
                                        " Test of overall effect 3"}));
    // The blank line off the top; "Last" stands under no heading.
    EXPECT_EQ(report::page_of(v, 2, 6), (std::vector<std::string>{"Title", "Last"}));
    EXPECT_TRUE(report::page_of(v, 3, 6).empty());
    // On one page everything, as printed.
    EXPECT_EQ(report::page_count(v, 21), 1);
    EXPECT_EQ(report::page_of(v, 0, 21), v.lines);
    EXPECT_TRUE(report::with_previous(" Test of overall effect z = 1.234"));
    EXPECT_TRUE(report::with_previous("   (fewer than 10 studies: little power)"));
    EXPECT_FALSE(report::with_previous(" Random effects (REML)"));
}

}  // namespace
