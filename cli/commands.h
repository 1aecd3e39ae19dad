// The commands of `corvale`, one table entry each: name, arguments, what it does, the function
// that runs it. A function gives the exit status: 0 done, 1 a fault of the data or the files,
// 2 a fault of the command line (after its one-line message).
#pragma once
#include <string>
#include <vector>

namespace cli {

inline constexpr int exit_done = 0;
inline constexpr int exit_fault = 1;
inline constexpr int exit_usage = 2;

using arguments = std::vector<std::string>;

struct command {
    const char* name;
    const char* operands;  // as the usage shows them
    const char* summary;
    int (*run)(const arguments& args);  // the arguments after the command's name
};

extern const command commands[];
extern const int command_count;

const command* command_named(const std::string& name);

// The usage: one line per command.
std::string usage_text();

// "corvale: " and the message as one line, then the usage, on standard error; gives exit_usage.
int usage_fault(const std::string& message);

// The commands' functions.
int list_command(const arguments& args);
int export_command(const arguments& args);
int import_command(const arguments& args);
int report_command(const arguments& args);
int plot_command(const arguments& args);
int selftest_command(const arguments& args);
int verify_command(const arguments& args);
int randomize_command(const arguments& args);

// Starts the launcher on the data folder dir (the current directory when empty), made first when
// it is missing and make is set; gives exit_fault with a message when it cannot.
int launcher_command(const std::string& dir, bool make);

// The whole command line.
int corvale_run(int argc, char** argv);

}  // namespace cli
