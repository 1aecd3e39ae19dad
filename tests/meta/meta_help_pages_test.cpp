// The pages of this program (the literature guide and the three meta-analysis kinds): one
// screen page each, in the form help_show reads, and shown line for line.
#include <gtest/gtest.h>

#include "tests/support/help_pages.h"

namespace {

const char* const pages[] = {"lit1.hlp", "lit2.hlp", "lit3.hlp", "lit4.hlp", "lit5.hlp",
                             "lit6.hlp", "met.hlp",  "mec.hlp",  "meg.hlp"};

TEST(MetaHelpPages, EachIsOnePageOfCodePage437LinesWithCrLf) {
    for (const char* name : pages) help_test::expect_one_page(name, 10);
}

TEST(MetaHelpPages, HelpShowPutsEveryLineOnItsRow) {
    for (const char* name : pages) help_test::expect_shown_line_for_line(name);
}

}  // namespace
