// Program entry of Z61SEG2: "4" opens meta-analysis, "5" literature searching.
#pragma once

namespace meta {

struct meta_entry_table {
    bool (*screen_start)();
    void (*screen_end)();
};

// The screen title argument 1 names, or nullptr when it names neither part.
const char* meta_part_title(const char* argument);

// Runs the part that argument 1 names; any other argument, or none, ends at once. Gives the exit status.
int meta_entry(int argc, char** argv, const meta_entry_table& table);

}  // namespace meta
