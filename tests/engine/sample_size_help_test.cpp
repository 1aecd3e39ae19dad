// The help page of the sample-size calculators: one screen page in the form help_show reads.
#include <gtest/gtest.h>

#include "tests/support/help_pages.h"

namespace {

TEST(SampleSizeHelp, OnePageShownLineForLine) {
    help_test::expect_one_page("ssz.hlp", 5);
    help_test::expect_shown_line_for_line("ssz.hlp");
}

}  // namespace
