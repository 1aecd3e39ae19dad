// The tmux session of the end-to-end tests: commands on a private server, polling its pane.
#include "tmux_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace e2e {
namespace {

namespace fs = std::filesystem;

// Runs one private tmux server per session and talks to it through shell commands: every key,
// capture and query goes through tmux_session::tmux() and command_output(). The constructor
// prepares the directory, start() must succeed before keys are sent, and the destructor ends the
// server and then clears the directory. The pane changes in its own time, so the waits capture it
// repeatedly until the text appears or goes, or the time is up.
std::string shell_quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped
        // quote and opens them again: a'b becomes 'a'\''b'.
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

// Error messages are merged into the output, so a tmux failure shows up in the text a test prints.
// The exit status is dropped, and a pipe that cannot be opened gives an empty string.
std::string command_output(const std::string& command) {
    std::string out;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string line_of(const std::string& text, int number) {
    std::size_t start = 0;
    for (int i = 0; i < number; ++i) {
        start = text.find('\n', start);
        if (start == std::string::npos) return "";
        ++start;
    }
    std::size_t end = text.find('\n', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Together with the process id this keeps socket names apart, both between sessions of one process
// and between test processes running at once.
std::atomic<int> sessions{0};

}  // namespace

int column_of(const std::string& line, const std::string& text) {
    std::size_t at = line.find(text);
    if (at == std::string::npos) return -1;
    int column = 0;
    for (std::size_t i = 0; i < at; ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so each code point
        // counts as one column. In "│CT" the text "CT" starts at byte 3 but at column 1.
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    }
    return column;
}

bool tmux_present() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

tmux_session::tmux_session() {
    socket = "corvale-e2e-" + std::to_string(getpid()) + "-" + std::to_string(sessions++);
    std::error_code fault;
    fs::create_directories(CORVALE_TMUX_TMPDIR, fault);
    // In the folder for temporary files (TMPDIR, which the test command sets to one of its build).
    std::string pattern = (fs::temp_directory_path(fault) / "corvale-e2e-").string() + "XXXXXX";
    // mkdtemp() replaces the X's in place, so it needs the string's own writable buffer. On
    // failure directory stays empty, which start() reports as false.
    const char* made = fault ? nullptr : mkdtemp(pattern.data());
    directory = made != nullptr ? made : "";
    if (directory.empty()) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(CORVALE_BIN_DIR)) {
        // Only the files directly in the folder are copied, not subfolders. The programs run from
        // the copies, so data files they write in the current directory stay out of the build.
        if (entry.is_regular_file()) {
            fs::copy_file(entry.path(), fs::path(directory) / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
}

tmux_session::~tmux_session() {
    // The server goes first, because its shell works in the directory removed next.
    if (started) tmux("kill-server");
    std::error_code ignored;
    if (!directory.empty()) fs::remove_all(directory, ignored);
}

// The arguments go to the shell as they are, so callers quote whatever is not a plain word. The
// socket name keeps each command on this session's server.
std::string tmux_session::tmux(const std::string& arguments) {
    return command_output("TMUX_TMPDIR=" + shell_quoted(CORVALE_TMUX_TMPDIR) + " tmux -L " + shell_quoted(socket) +
                          " -f " + shell_quoted(directory + "/.tmux.conf") + " " + arguments);
}

bool tmux_session::start() {
    if (directory.empty() || !tmux_present()) return false;
    // A clean environment: the shell, the prompt, a UTF-8 locale, and the sanitizer options and the
    // folder for temporary files the test run was given, so that programs behave in the pane as
    // they do here.
    std::string shell =
        "exec env -i PATH=" + shell_quoted(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin") +
        " HOME=" + shell_quoted(directory) + " LANG=C.UTF-8 TERM=tmux-256color PS1=" + shell_quoted(prompt);
    // env -i has emptied the environment, so a variable not named here does not reach the
    // programs. Unset ones are left out, not passed as empty.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "TMPDIR"}) {
        if (std::getenv(name) != nullptr) shell += std::string(" ") + name + "=" + shell_quoted(std::getenv(name));
    }
    // This comes after the loop because env takes the first word without an equals sign as the
    // command to run.
    shell += " sh";
    // tmux runs the command with its default shell (the user's login shell unless set) as
    // default-shell -c; exec makes the pane's process the test's own shell whichever that is.
    file_write(".tmux.conf",
               "set -g status off\nset -g default-terminal tmux-256color\nset -sg escape-time 0\n"
               "set -g default-shell /bin/sh\n",
               false);
    // This command starts the server, which reads the configuration then, so the file has to be
    // written before. With the status line off, the pane keeps all 25 rows.
    tmux("new-session -d -x 80 -y 25 -c " + shell_quoted(directory) + " " + shell_quoted(shell));
    // Set whether or not the command worked, so the destructor always tries to end the server; the
    // prompt is the real test of success.
    started = true;
    return wait_for(prompt_shown);
}

// With -l the text is sent as characters; without it a word such as "Enter" would be taken as a
// key name.
void tmux_session::type(const std::string& text) { tmux("send-keys -t 0 -l " + shell_quoted(text)); }

void tmux_session::key(const char* name) { tmux(std::string("send-keys -t 0 ") + name); }

std::string tmux_session::screen() { return tmux("capture-pane -p -t 0"); }

// Each call captures the pane anew, so two calls may see different screens.
std::string tmux_session::row(int number) { return line_of(screen(), number); }

std::string tmux_session::query(const char* format) {
    std::string out = tmux(std::string("display-message -p -t 0 ") + shell_quoted(format));
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

bool tmux_session::wait_for(const std::string& text, int on_row, int limit_ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        std::string shown = on_row < 0 ? screen() : row(on_row);
        if (shown.find(text) != std::string::npos) return true;
        // The limit is checked after a look at the pane, so even a limit of 0 gets one look.
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // polling interval
    }
}

// A row past the captured text reads as empty and therefore counts as gone.
bool tmux_session::wait_gone(const std::string& text, int on_row, int limit_ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        std::string shown = on_row < 0 ? screen() : row(on_row);
        if (shown.find(text) == std::string::npos) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool tmux_session::shell_run(const std::string& command, std::string& shown) {
    int mark = ++runs;
    // For run 3 the typed line shows run-$((3+0))-done while the shell prints run-3-done, so the
    // wait cannot be met by the command's own echo.
    type("clear; " + command + "; echo run-$((" + std::to_string(mark) + "+0))-done");
    key("Enter");
    bool done = wait_for("run-" + std::to_string(mark) + "-done");
    // Filled after a timeout too, so the caller can show where the command got stuck.
    shown = screen();
    return done;
}

void tmux_session::file_write(const char* name, const char* text, bool executable) {
    fs::path path = fs::path(directory) / name;
    {
        // The inner block closes the stream, so the whole text is in the file before its mode
        // changes or a program reads it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
    }
    if (executable) chmod(path.c_str(), 0755);
}

void tmux_session::file_remove(const char* name) {
    std::error_code ignored;
    // Removing a file that is not there is no error.
    fs::remove(fs::path(directory) / name, ignored);
}

}  // namespace e2e
