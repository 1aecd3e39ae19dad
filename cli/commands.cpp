// The command table, the usage and the command line read against them.
#include "cli/commands.h"

#include <cstdio>

#include "store/data_kinds.h"

namespace cli {

const command commands[] = {
    {"list", "KIND", "list the data sets of KIND", list_command},
    {"export", "KIND N [FILE]", "write data set N of KIND as CSV", export_command},
    {"import", "KIND FILE [--title T]", "add a data set of KIND from a CSV file", import_command},
    {"report", "KIND N [--csv]", "print the results of N (--csv: as data)", report_command},
    {"selftest", "", "run the stored R reference cases", selftest_command},
};
const int command_count = sizeof commands / sizeof commands[0];

const command* command_named(const std::string& name) {
    for (const command& c : commands)
        if (name == c.name) return &c;
    return nullptr;
}

namespace {

// One line of the usage: the call in a column of 38, then what it does.
std::string usage_line(const std::string& call, const char* summary) {
    char line[160];
    std::snprintf(line, sizeof line, "  %-38s%s\n", call.c_str(), summary);
    return line;
}

}  // namespace

std::string usage_text() {
    std::string text = "Usage: corvale [DIR]\n       corvale COMMAND ARGUMENTS\n";
    text += usage_line("corvale [DIR]", "start on data folder DIR (default: here)");
    for (const command& c : commands)
        text += usage_line(std::string("corvale ") + c.name + (*c.operands != '\0' ? " " : "") + c.operands, c.summary);
    text += usage_line("corvale --help", "show this help");
    text += usage_line("corvale --version", "show the name and version");
    return text + "KIND: " + store::data_kind_names() + ".\nN: the number that list shows.\n";
}

int usage_fault(const std::string& message) {
    std::fprintf(stderr, "corvale: %s\n%s", message.c_str(), usage_text().c_str());
    return exit_usage;
}

int corvale_run(int argc, char** argv) {
    arguments args(argv + 1, argv + argc);
    if (args.empty()) return launcher_command("");
    const std::string& first = args[0];
    if (first == "--help" || first == "-h") {
        std::fputs(usage_text().c_str(), stdout);
        return exit_done;
    }
    if (first == "--version") {
        std::puts("corvale " CORVALE_VERSION);
        return exit_done;
    }
    if (first.size() > 1 && first[0] == '-') return usage_fault("unknown option '" + first + "'");
    if (const command* c = command_named(first)) return c->run(arguments(args.begin() + 1, args.end()));
    if (args.size() > 1) return usage_fault("unknown command '" + first + "'");
    return launcher_command(first);
}

}  // namespace cli
