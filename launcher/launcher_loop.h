// The launcher's main loop: the menu screen, the start table, starting a module program and
// reporting how it ended.
#pragma once

namespace launcher {

struct start_entry {
    const char* program_file;  // nullptr for Quit
    const char argument[2];
};

extern const start_entry start_table[6];

// -1 when the program cannot be started, else its termination word: exit code in the low byte,
// how it ended in the high byte (0 normal, 1 Ctrl-C, 2 abort).
int module_start(const char* program_file, const char* argument);

using start_function = int (*)(const char* program_file, const char* argument);

// The message for a start result of -1 or above 0, and the key that dismisses it; nothing for 0.
void start_report(int start_result);

// Menu screen, choice, start, report, until Quit or Esc. Tests pass their own start function.
void launcher_loop(start_function start = module_start);

// The whole run: set-up, title screen, the key that ends it, the loop, the screen left clear.
void launcher_run(start_function start = module_start);

}  // namespace launcher
