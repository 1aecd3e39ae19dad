// Program entry of Z61SEG2: "4" opens meta-analysis, "5" literature searching.
#pragma once

namespace meta {

struct program_entry_table {
    bool (*screen_start)();
    void (*screen_end)();
    void (*parts[2])();  // the parts opened by "4" and by "5"
};

// The part (0 or 1) that argument 1 names, or -1 when it names neither.
int part_choose(const char* argument);

// Runs the part that argument 1 names; any other argument, or none, ends at once without
// touching the screen. Gives the exit status.
int program_entry(int argc, char** argv, const program_entry_table& table);

}  // namespace meta
