// Program entry of Z61SEG1: the program's copy of its arguments and the choice of module by code.
#pragma once
#include <cstddef>

namespace shell {

using module_entry = void (*)();

// What the entry runs: the three module entries in the order of the module table (biostatistics,
// decision analysis, clinical trials), and the terminal taken over around the one that runs.
struct program_entry_table {
    module_entry modules[3];
    bool (*screen_start)();
    void (*screen_end)();
};

inline constexpr int status_normal = 0;
inline constexpr int status_no_terminal = 1;
inline constexpr int status_too_many_args = 200;

// The allocator the argument copy uses (std::malloc); tests put one here that fails.
extern void* (*argument_allocate)(std::size_t size);

// Which module argument 1 names: 0, 1 or 2 in the order of the module table, or -1 for none.
int module_choose(const char* argument);

// Copies the arguments, runs the module that argument 1 names, gives the exit status.
int program_entry(int argc, char** argv, const program_entry_table& table);

}  // namespace shell
