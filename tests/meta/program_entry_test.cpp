// Z61SEG2's entry: "4" and "5" open their parts inside the screen; anything else ends at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/program_entry.h"

namespace {

// The stubs below append their names here, so one string shows both which functions ran and in
// what order. It is shared by the tests and must be cleared before each run.
std::string ran;
bool start_ok() { ran += "start "; return true; }
bool start_fails() { ran += "start "; return false; }
void end() { ran += "end"; }
void meta_part() { ran += "meta "; }
void literature_part() { ran += "literature "; }

TEST(MetaProgramEntry, ArgumentChoosesThePart) {
    struct entry_case {
        std::vector<const char*> args;
        const char* ran;
        int status;
    };
    // "44" shows that the whole argument is compared, not its first character, and "extra" that
    // further arguments are ignored. An empty string means that not even start was called.
    const entry_case cases[] = {
        {{"Z61SEG2.EXE", "4"}, "start meta end", 0},
        {{"Z61SEG2.EXE", "5", "extra"}, "start literature end", 0},
        {{"Z61SEG2.EXE"}, "", 0},
        {{"Z61SEG2.EXE", "6"}, "", 0},
        {{"Z61SEG2.EXE", "44"}, "", 0},
        {{"Z61SEG2.EXE", ""}, "", 0},
    };
    const meta::program_entry_table table{start_ok, end, {meta_part, literature_part}};
    for (const entry_case& c : cases) {
        ran.clear();
        std::vector<char*> argv;
        for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
        // argv ends in a null pointer as in main; argc is taken from c.args and does not count it.
        argv.push_back(nullptr);
        EXPECT_EQ(meta::program_entry(static_cast<int>(c.args.size()), argv.data(), table), c.status);
        EXPECT_EQ(ran, c.ran);
    }
}

// A failed start ends the run at once: neither the part nor end may be called.
TEST(MetaProgramEntry, NoTerminalEndsWithStatusOne) {
    ran.clear();
    const meta::program_entry_table table{start_fails, end, {meta_part, literature_part}};
    char name[] = "Z61SEG2.EXE", four[] = "4";
    char* argv[] = {name, four, nullptr};
    EXPECT_EQ(meta::program_entry(2, argv, table), 1);
    EXPECT_EQ(ran, "start ");
}

}  // namespace
