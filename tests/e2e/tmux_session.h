// A real terminal for end-to-end tests: a private tmux server with one 80 x 25 pane running a shell
// in a fresh directory that holds copies of the programs. The servers' sockets are in a folder of
// the build (CORVALE_TMUX_TMPDIR, as TMUX_TMPDIR), never in the user's own tmux folder.
#pragma once
#include <string>

namespace e2e {

inline constexpr int wait_limit_ms = 20000;
inline constexpr const char* prompt = "corvale-e2e$ ";
inline constexpr const char* prompt_shown = "corvale-e2e$";  // as the pane shows it, the blank trimmed

struct tmux_session {
    std::string socket;
    std::string directory;
    bool started = false;
    int runs = 0;  // shell_run's so far: each waits for a mark of its own

    tmux_session();   // the directory and the programs in it; the server is not started yet
    ~tmux_session();  // kills the server and removes the directory

    bool start();                        // the server and the shell; true once the prompt shows
    void type(const std::string& text);  // literal characters
    void key(const char* name);          // a tmux key name: Enter, Escape, Up, F1, ...
    std::string screen();                // the pane as text, one line per row
    std::string row(int number);
    std::string query(const char* format);  // tmux display -p of a format, trimmed
    // Polls the pane until text shows (on row, or anywhere for -1); false after the time limit.
    bool wait_for(const std::string& text, int on_row = -1, int limit_ms = wait_limit_ms);
    bool wait_gone(const std::string& text, int on_row = -1, int limit_ms = wait_limit_ms);
    // Clears the pane, runs a command line in the shell and waits until it has finished (by a mark
    // the typed line itself does not show, and no earlier run's mark, which may still be on the
    // pane before the clear); shown gets the pane then.
    bool shell_run(const std::string& command, std::string& shown);
    void file_write(const char* name, const char* text, bool executable);
    void file_remove(const char* name);
    std::string tmux(const std::string& arguments);  // runs tmux on this server, gives its output
};

bool tmux_present();

// The screen column at which text starts in a UTF-8 line, or -1 when it is not there.
int column_of(const std::string& line, const std::string& text);

}  // namespace e2e
