// Program entry: which module each argument opens in Z61SEG1 and Z61SEG2, the terminal only
// around a module, and Z61SEG1's argument copy running out of memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/module_codes.h"
#include "ui/program_entry.h"

namespace {

// Each fake adds its own word and a blank, so one string comparison checks both which functions
// ran and their order. entry and meta_entry clear it before a run.
std::string ran;  // the modules run, in order, and the terminal taken and given back
// The answer screen_start gives. Both groups of tests share it, so a test that sets it to false
// has to set it back.
bool screen_ok = true;

void biostat() { ran += "biostat "; }
void decision() { ran += "decision "; }
void trials() { ran += "trials "; }
bool screen_start() {
    // Noted before the answer is given, so a refused terminal shows as "start " with no "end "
    // after it.
    ran += "start ";
    return screen_ok;
}
void screen_end() { ran += "end "; }

const ui::program_module modules[] = {
    {ui::biostat_argument, biostat}, {ui::decision_argument, decision}, {ui::trials_argument, trials}};
// The last value asks for the arguments to be copied through ui::argument_allocate first; the
// Z61SEG2 table has false there.
const ui::program_entry_table table{"Z61SEG1", modules, 3, screen_start, screen_end, true};

// Builds a writable argv as main would get it, for at most 8 words. The storage is static, so the
// pointers stay valid after the return, until the next call overwrites them.
int entry(std::initializer_list<std::string> words) {
    static std::string storage[8];
    static char* argv[9];
    int argc = 0;
    for (const std::string& w : words) {
        storage[argc] = w;
        // Taken after the assignment, which may move the string's buffer.
        argv[argc] = storage[argc].data();
        ++argc;
    }
    // A null pointer ends argv as the language promises for main, hence 9 pointers for 8 words.
    argv[argc] = nullptr;
    ran.clear();
    return ui::program_entry(argc, argv, table);
}

// A word of one character. The cast is needed because the codes are 128 or more, beyond what a
// signed char holds.
const std::string bio(1, static_cast<char>(platform::module_code_biostat));
const std::string dec(1, static_cast<char>(platform::module_code_decision));
const std::string tri(1, static_cast<char>(platform::module_code_trials));

TEST(ProgramEntry, DispatchesOnArgumentOneOnly) {
    struct dispatch_case {
        const char* name;
        std::initializer_list<std::string> words;
        const char* ran;
    };
    const dispatch_case cases[] = {
        {"no argument", {"Z61SEG1.EXE"}, ""},
        {"no argument 0 either", {}, ""},
        {"a letter", {"Z61SEG1.EXE", "b"}, ""},
        {"a digit", {"Z61SEG1.EXE", "1"}, ""},
        {"an empty word", {"Z61SEG1.EXE", ""}, ""},
        {"biostatistics", {"Z61SEG1.EXE", bio}, "start biostat end "},
        {"decision analysis", {"Z61SEG1.EXE", dec}, "start decision end "},
        {"clinical trials", {"Z61SEG1.EXE", tri}, "start trials end "},
        {"code then another character", {"Z61SEG1.EXE", bio + "x"}, ""},
        {"two codes in one word", {"Z61SEG1.EXE", bio + dec}, ""},
        {"code in argument 2", {"Z61SEG1.EXE", "x", bio}, ""},
        {"extra words ignored", {"Z61SEG1.EXE", tri, "more", bio}, "start trials end "},
    };
    for (const dispatch_case& c : cases) {
        // An argument that opens nothing is no error: the status is the normal one and only the
        // empty record tells the difference.
        EXPECT_EQ(entry(c.words), ui::status_normal) << c.name;
        EXPECT_EQ(ran, c.ran) << c.name;
    }
}

TEST(ProgramEntry, NoTerminalMeansNoModule) {
    screen_ok = false;
    testing::internal::CaptureStderr();
    EXPECT_EQ(entry({"Z61SEG1.EXE", bio}), ui::status_no_terminal);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Z61SEG1: the standard input and output must be a terminal\n");
    // The terminal was never taken, so it is not given back either.
    EXPECT_EQ(ran, "start ");
    screen_ok = true;
}

int allowed = 0;  // allocations that succeed before the hook fails
// The count falls with each call: with allowed at 1, the first call gets memory and the second
// gets null.
void* failing_allocate(std::size_t size) { return allowed-- > 0 ? std::malloc(size) : nullptr; }

TEST(ProgramEntry, ArgumentCopyOutOfMemoryEndsWithStatus200AndNoModule) {
    // There are three words to copy, so these values make the first, the second and the third copy
    // fail in turn.
    for (int succeed : {0, 1, 2}) {
        ui::argument_allocate = failing_allocate;
        allowed = succeed;
        testing::internal::CaptureStderr();
        int status = entry({"Z61SEG1.EXE", bio, "more"});
        std::string message = testing::internal::GetCapturedStderr();
        ui::argument_allocate = std::malloc;
        EXPECT_EQ(status, ui::status_too_many_args) << succeed;
        EXPECT_EQ(message, "Too many args.") << succeed;
        // Not even "start ": the copying comes before the terminal is taken.
        EXPECT_EQ(ran, "") << succeed;
    }
    // Exactly three allocations are enough for three words, so the hook is called no more than
    // once for each.
    allowed = 3;
    ui::argument_allocate = failing_allocate;
    EXPECT_EQ(entry({"Z61SEG1.EXE", bio, "more"}), ui::status_normal) << "enough memory for all three";
    ui::argument_allocate = std::malloc;
    EXPECT_EQ(ran, "start biostat end ");
}

TEST(ProgramEntry, ModuleCodesAreHighBytesInTableOrder) {
    // module_choose gives the index in the table's modules, or -1 when none matches.
    EXPECT_EQ(ui::module_choose(bio.c_str(), table), 0);
    EXPECT_EQ(ui::module_choose(dec.c_str(), table), 1);
    EXPECT_EQ(ui::module_choose(tri.c_str(), table), 2);
    EXPECT_EQ(ui::module_choose("", table), -1);
    for (const char* argument : {ui::biostat_argument, ui::decision_argument, ui::trials_argument}) {
        EXPECT_EQ(std::strlen(argument), 1u);
        // Plain char may be signed, and a high byte would then compare as negative.
        EXPECT_GE(static_cast<unsigned char>(argument[0]), 128);
    }
}

// Z61SEG2: "4" and "5" open their parts inside the screen; anything else ends at once, and its
// arguments are read as they are, not copied.
void meta_part() { ran += "meta "; }
void literature_part() { ran += "literature "; }
const ui::program_module meta_modules[] = {{"4", meta_part}, {"5", literature_part}};

int meta_entry(const std::vector<const char*>& args) {
    ran.clear();
    std::vector<char*> argv;
    // The cast only satisfies the type main's argv has. The words are string literals, so nothing
    // may write through these pointers.
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    const ui::program_entry_table meta_table{"Z61SEG2", meta_modules, 2, screen_start, screen_end, false};
    return ui::program_entry(static_cast<int>(args.size()), argv.data(), meta_table);
}

TEST(MetaProgramEntry, ArgumentChoosesThePart) {
    struct entry_case {
        std::vector<const char*> args;
        const char* ran;
    };
    // "44" begins with a valid code but opens nothing, so the whole word is compared and not just
    // its first character.
    const entry_case cases[] = {
        {{"Z61SEG2.EXE", "4"}, "start meta end "},
        {{"Z61SEG2.EXE", "5", "extra"}, "start literature end "},
        {{"Z61SEG2.EXE"}, ""},
        {{"Z61SEG2.EXE", "6"}, ""},
        {{"Z61SEG2.EXE", "44"}, ""},
        {{"Z61SEG2.EXE", ""}, ""},
    };
    for (const entry_case& c : cases) {
        EXPECT_EQ(meta_entry(c.args), ui::status_normal);
        EXPECT_EQ(ran, c.ran);
    }
}

TEST(MetaProgramEntry, NoTerminalEndsWithStatusOne) {
    screen_ok = false;
    testing::internal::CaptureStderr();
    // The status is written as a number here, which pins the value the caller of the program sees.
    EXPECT_EQ(meta_entry({"Z61SEG2.EXE", "4"}), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Z61SEG2: the standard input and output must be a terminal\n");
    EXPECT_EQ(ran, "start ");
    screen_ok = true;
}

TEST(MetaProgramEntry, NoArgumentCopySoNoOutOfMemoryEnd) {
    ui::argument_allocate = failing_allocate;
    // The very first allocation through the hook would fail, so a normal end shows that none was
    // made.
    allowed = 0;
    int status = meta_entry({"Z61SEG2.EXE", "5"});
    ui::argument_allocate = std::malloc;
    EXPECT_EQ(status, ui::status_normal);
    EXPECT_EQ(ran, "start literature end ");
}

}  // namespace
