// The help pages delivered with the programs: one screen page each, in the form help_show reads.
#include <gtest/gtest.h>

#include "tests/support/help_pages.h"

namespace {

const char* const help_names[] = {"tab.hlp",  "pro.hlp",  "mea.hlp",  "reg.hlp", "men.hlp",  "dec.hlp",
                                  "sel.hlp",  "int.hlp",  "flo.hlp",  "str.hlp", "e2x2.hlp", "edia.hlp",
                                  "epro.hlp", "emea.hlp", "ereg.hlp", "ssz.hlp", "grp.hlp",  "sur.hlp",
                                  "agr.hlp",  "cmh.hlp",  "roc.hlp",  "rat.hlp", "mlr.hlp",  "tri.hlp"};

TEST(HelpFiles, EveryPageFitsTheScreenInTheFormHelpShowReads) {
    for (const char* name : help_names) help_test::expect_one_page(name, 5);
}

TEST(HelpFiles, EveryLineAppearsOnItsOwnRowOfThePage) {
    for (const char* name : help_names) help_test::expect_shown_line_for_line(name);
}

// Esc on an entry screen asks before changes are lost: the pages of its fields say so.
TEST(HelpFiles, TheFieldPagesSayEscAsksBeforeChangesAreLost) {
    for (const char* name : {"int.hlp", "flo.hlp", "str.hlp"}) {
        std::string page = help_test::page_bytes(name);
        EXPECT_EQ(page.find("not saved"), std::string::npos) << name;
        EXPECT_NE(page.find("  Esc "), std::string::npos) << name;
        EXPECT_NE(page.find("goes back to the menu, asking first if changes would be lost"), std::string::npos) << name;
    }
}

}  // namespace
