// The command table, the usage and the command line read against them.
#include "cli/commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/messages.h"
#include "store/data_kinds.h"

namespace cli {

// The usage lists the commands in this order and command_named searches the same table, so one
// entry here makes a command both known and documented. An empty operands text leaves out the
// blank after the name.
const command commands[] = {
    {"list", "KIND", "list the data sets of KIND", list_command},
    {"export", "KIND N [FILE]", "write data set N of KIND as CSV", export_command},
    {"import", "KIND FILE [--title T]", "add a data set of KIND from a CSV file", import_command},
    {"report", "KIND N [--csv]", "print the results of N (--csv: as data)", report_command},
    {"plot", "KIND N FILE", "write the figure of N (.svg, .pdf, .png)", plot_command},
    {"selftest", "", "run the stored R reference cases", selftest_command},
    {"verify", "CLI N [--last HEX]", "check the hash chain of trial N", verify_command},
    {"randomize", "N CHART [F=L...]", "randomize a patient into trial N", randomize_command},
};
// Worked out here because the header declares the array without its size, so sizeof cannot be used
// on it elsewhere.
const int command_count = sizeof commands / sizeof commands[0];

// The whole name must match, with no abbreviations; nullptr tells command_line_run to try the word
// as a folder.
const command* command_named(const std::string& name) {
    for (const command& c : commands)
        if (name == c.name) return &c;
    return nullptr;
}

namespace {

// One line of the usage: the call in a column of 38, then what it does.
std::string usage_line(const std::string& call, const char* summary) {
    char line[160];
    // A longer call is not cut but pushes its summary to the right. snprintf does cut the line at
    // 159 characters, which would lose the line end: a call within its column leaves 118 for the
    // summary.
    std::snprintf(line, sizeof line, "  %-38s%s\n", call.c_str(), summary);
    return line;
}

// "KIND: TAB, PRO, ..." in lines of at most 80 characters, a line that goes on indented under
// the first kind.
std::string kinds_lines() {
    // Only line starts as "KIND:"; lines begins empty and collects the finished lines.
    std::string names = std::string(store::data_kind_names()) + ".", lines, line = "KIND:";
    for (std::size_t at = 0; at < names.size();) {
        std::size_t end = names.find(' ', at);
        std::string word = names.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? names.size() : end + 1;
        // The 1 is the blank before the word. With a word of 4 characters, a line of 75 grows to
        // exactly 80 and stays, while one of 76 would reach 81 and is closed first.
        if (line.size() + 1 + word.size() > 80) {
            lines += line + "\n";
            // Five blanks, as wide as "KIND:"; the blank put before each word then brings the
            // first one under the first kind.
            line = "     ";
        }
        line.append(" ").append(word);
    }
    // The last line is still open when the words run out, so it is added here.
    return lines + line + "\n";
}

}  // namespace

std::string usage_text() {
    std::string text = "Usage: corvale [DIR]\n       corvale COMMAND ARGUMENTS\n";
    text += usage_line("corvale [DIR]", "start on data folder DIR (default: here)");
    text += usage_line("corvale --dir DIR", "the same, DIR made when missing");
    for (const command& c : commands)
        text += usage_line(std::string("corvale ") + c.name + (*c.operands != '\0' ? " " : "") + c.operands, c.summary);
    text += usage_line("corvale --help", "show this help");
    text += usage_line("corvale --version", "show the name and version");
    return text + kinds_lines() + "N: the number that list shows;\n" +
           "export and report take --title T instead to name the data set by its title.\n" +
           "export --plain: the header and the data rows only, without the # lines.\n" +
           "plot: --width W and --height H in mm (160 x 100); --title T: the figure's title;\n" +
           "  --funnel: the funnel plot of MET, MEC or MEG; --limits: the 95% limits of SUR.\n" +
           "randomize: CHART is the chart number, F=L the level L of each strata factor F;\n" +
           "verify --last HEX: the receipt an announcement ended with must be in the chain.\n" +
           "Every command takes --dir DIR: the data folder (default: here; import makes it).\n";
}

int usage_fault(const std::string& message) {
    say(message);
    // The usage goes to standard error here, unlike for --help, so that output sent to a file or a
    // pipe holds no usage text.
    std::fputs(usage_text().c_str(), stderr);
    return exit_usage;
}

namespace {

bool is_folder(const std::string& name) {
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The command line once "--dir DIR" before the command is taken: the command, the launcher on
// an existing folder, or the launcher on DIR (made when missing).
int command_line_run(const arguments& args, const std::string* dir) {
    // Without arguments the launcher starts in the current directory; with --dir alone it starts
    // on that folder and may make it.
    if (args.empty()) return launcher_command(dir != nullptr ? *dir : "", dir != nullptr);
    const std::string& first = args[0];
    // Commands are looked up before folders, so a folder called "list" has to be given as
    // "./list".
    if (const command* c = command_named(first)) {
        arguments rest(args.begin() + 1, args.end());
        // Handed on as if it had been written after the command: "--dir D list TAB" runs list with
        // "TAB --dir D". A second --dir among the command's own arguments is thus refused as given
        // twice.
        if (dir != nullptr) rest.insert(rest.end(), {"--dir", *dir});
        return c->run(rest);
    }
    if (first.size() > 1 && first[0] == '-') return usage_fault("unknown option '" + first + "'");
    // A folder can only stand alone. With more words, or after --dir, the first word must have
    // been a command.
    if (args.size() > 1 || dir != nullptr) return usage_fault("unknown command '" + first + "'");
    if (!is_folder(first)) return usage_fault("no command or folder '" + first + "'");
    // The folder was just found to exist, so there is none to make.
    return launcher_command(first, false);
}

}  // namespace

int corvale_run(int argc, char** argv) {
    arguments args(argv + 1, argv + argc);
    int status = exit_done;
    // Looked for as the first word only; after a command, --help goes to that command's own
    // reading of options.
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(usage_text().c_str(), stdout);
    } else if (!args.empty() && args[0] == "--version") {
        std::puts("corvale " CORVALE_VERSION);
    } else if (!args.empty() && args[0] == "--dir") {
        if (args.size() < 2) return usage_fault("--dir needs a folder after it");
        if (args[1].empty()) return usage_fault("the folder given with --dir is empty");
        // The pointer is to an element of args, which outlives the call.
        status = command_line_run(arguments(args.begin() + 2, args.end()), &args[1]);
    } else {
        status = command_line_run(args, nullptr);
    }
    // What went to standard output must have got there: a full disk or a closed pipe is a fault.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        int why = errno;
        // A command that has already failed keeps its status and gets no second message.
        if (status == exit_done) status = fault(std::string("cannot write the output: ") + std::strerror(why));
    }
    return status;
}

}  // namespace cli
