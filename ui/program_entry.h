// Program entry of Z61SEG1 and Z61SEG2: the choice of module by argument 1, the terminal taken
// over around the module that runs, and Z61SEG1's own copy of its arguments.
#pragma once
#include <cstddef>

#include "platform/module_codes.h"

namespace ui {

using module_entry = void (*)();

// One module of a program: the whole argument 1 that opens it, and its entry.
struct program_module {
    const char* argument;
    module_entry run;
};

// What the entry runs: the program's name for its messages, its modules in the order argument 1
// is compared with them, and the terminal taken over around the one that runs. A program that
// copies its arguments first (Z61SEG1) ends with "Too many args." when the copy cannot be made.
struct program_entry_table {
    const char* program;
    const program_module* modules;
    int module_count;
    bool (*screen_start)();
    void (*screen_end)();
    bool copies_arguments;
};

inline constexpr int status_normal = 0;
inline constexpr int status_no_terminal = 1;
inline constexpr int status_too_many_args = 200;

// Argument 1 of each Z61SEG1 module: its one-byte module code.
inline constexpr char biostat_argument[] = {static_cast<char>(platform::module_code_biostat), '\0'};
inline constexpr char decision_argument[] = {static_cast<char>(platform::module_code_decision), '\0'};
inline constexpr char trials_argument[] = {static_cast<char>(platform::module_code_trials), '\0'};

// The allocator the argument copy uses (std::malloc); tests put one here that fails.
extern void* (*argument_allocate)(std::size_t size);

// Which module argument 1 names: its place in the table, or -1 for none.
int module_choose(const char* argument, const program_entry_table& table);

// Runs the module that argument 1 names; any other argument, or none, ends at once without
// touching the screen. Gives the exit status.
int program_entry(int argc, char** argv, const program_entry_table& table);

}  // namespace ui
