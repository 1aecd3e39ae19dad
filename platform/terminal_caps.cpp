// Terminfo capabilities turned into the painter's control strings, padding removed.
#include "platform/terminal_caps.h"

#include <curses.h>
#include <term.h>
#include <termcap.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform {
namespace {

// Fills a terminal_caps with ready strings and with functions that build a control string from
// numbers. The load picks the terminfo entry first, and the terminfo functions it stores look
// their capability up again at each call, so they depend on that entry staying current. The ANSI
// functions format their text themselves and need no entry. Terminfo text passes through
// send_form, where tputs hands over one byte at a time to a plain function with no context
// argument; this pointer tells that function where to put them, so two conversions must not
// overlap.
std::string* collecting = nullptr;

int collect(int ch) {
    collecting->push_back(static_cast<char>(ch));
    return ch;
}

// tigetstr gives a null pointer for a capability the terminal lacks and the pointer value -1 for a
// name that is not a string capability; neither may be read as text.
bool present(const char* cap) { return cap != nullptr && cap != reinterpret_cast<const char*>(-1); }

// A capability as the bytes to send: tputs drops the padding marks ("$<5>") terminfo may hold.
std::string send_form(const char* cap) {
    std::string out;
    if (!present(cap)) return out;
    collecting = &out;
    tputs(cap, 1, collect);
    collecting = nullptr;
    return out;
}

const char* cap_string(const char* name) { return tigetstr(const_cast<char*>(name)); }

std::string terminfo_move(int row, int col) { return send_form(tiparm(cap_string("cup"), row, col)); }

std::string terminfo_colours(int fg, int bg) {
    return send_form(tiparm(cap_string("setaf"), fg)) + send_form(tiparm(cap_string("setab"), bg));
}

// A capability with one number, sent as the terminal's strings for it.
template <const char* name>
std::string terminfo_one(int value) {
    return send_form(tiparm(cap_string(name), value));
}

// Named arrays because a string literal cannot be a template argument; each name yields its own
// plain function, which fits a function pointer in caps.
constexpr char setaf[] = "setaf", setab[] = "setab", cuf[] = "cuf", cub[] = "cub", cud[] = "cud", cuu[] = "cuu",
               ech[] = "ech";

// A null pointer in caps tells that the terminal lacks the capability.
template <const char* name>
std::string (*if_present())(int) {
    return present(cap_string(name)) ? terminfo_one<name> : nullptr;
}

// With final 'C' and value 5 this gives Esc [ 5 C.
template <char final>
std::string ansi_one(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[%d%c", value, final);
    return text;
}

// Columns count from 0 here and from 1 in the sequence: column 0 is sent as 1.
std::string ansi_column(int col) { return ansi_one<'G'>(col + 1); }
// The mask keeps the low three bits, so colour 9 becomes 1 and is sent as 31.
std::string ansi_foreground(int fg) { return ansi_one<'m'>(30 + (fg & 7)); }
std::string ansi_background(int bg) { return ansi_one<'m'>(40 + (bg & 7)); }
std::string terminfo_column(int col) { return send_form(tiparm(cap_string("hpa"), col)); }
std::string terminfo_row(int row) { return send_form(tiparm(cap_string("vpa"), row)); }

std::string ansi_move(int row, int col) {
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[%d;%dH", row + 1, col + 1);
    return text;
}

std::string ansi_colours(int fg, int bg) {
    char text[32];
    std::snprintf(text, sizeof text, "\x1b[3%d;4%dm", fg & 7, bg & 7);
    return text;
}

// tigetflag gives -1 for a name that is not a boolean capability, which must not count as set.
bool flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

// The terminal family a name belongs to ("xterm-kitty" is an xterm), or nullptr.
const char* family_of(const std::string& name) {
    for (const char* family : {"xterm", "screen", "tmux", "rxvt", "linux"})
        if (name.rfind(family, 0) == 0) return family;
    return nullptr;
}

}  // namespace

void terminal_caps_ansi(terminal_caps& caps, bool utf8) {
    // Starting afresh leaves nothing of an earlier terminal in the members not set below.
    caps = terminal_caps{};
    caps.move = ansi_move;
    caps.colours = ansi_colours;
    caps.reset = "\x1b[0m";
    caps.bold = "\x1b[1m";
    caps.reverse = "\x1b[7m";
    caps.hide_cursor = "\x1b[?25l";
    caps.show_cursor = "\x1b[?25h";
    caps.clear = "\x1b[H\x1b[2J";
    caps.foreground = ansi_foreground;
    caps.background = ansi_background;
    caps.column = ansi_column;
    caps.right = ansi_one<'C'>;
    caps.right1 = "\x1b[C";
    caps.line_start.assign(1, '\r');
    caps.erase_line = "\x1b[K";
    caps.erase_below = "\x1b[J";
    caps.utf8 = utf8;
}

bool terminal_caps_load(terminal_caps& caps, bool utf8) {
    const char* term = std::getenv("TERM");
    std::string name = term != nullptr ? term : "";
    int error = 0;
    // With an error pointer given, setupterm returns on failure; with a null one it would print a
    // message and exit.
    if (name.empty() || setupterm(name.c_str(), 1, &error) != OK) {
        const char* family = family_of(name);
        if (family == nullptr) return false;
        if (setupterm(family, 1, &error) != OK) {
            // No terminfo entry is loaded here, so only functions that do not ask terminfo may be
            // stored.
            terminal_caps_ansi(caps, utf8);
            return true;
        }
    }
    // Tested before caps is first written, which keeps it unchanged on failure.
    if (!present(cap_string("cup"))) return false;
    ospeed = 0;  // no padding characters: today's terminals keep up without them
    caps = terminal_caps{};
    caps.move = terminfo_move;
    int colours = tigetnum(const_cast<char*>("colors"));
    // Colour is all or nothing: terminfo_colours sends both strings, so one without the other is
    // no use.
    bool has_colour = colours >= 8 && present(cap_string("setaf")) && present(cap_string("setab"));
    caps.colours = has_colour ? terminfo_colours : nullptr;
    caps.foreground = has_colour ? terminfo_one<setaf> : nullptr;
    caps.background = has_colour ? terminfo_one<setab> : nullptr;
    caps.column = present(cap_string("hpa")) ? terminfo_column : nullptr;
    caps.row = present(cap_string("vpa")) ? terminfo_row : nullptr;
    caps.right = if_present<cuf>();
    caps.left = if_present<cub>();
    caps.down = if_present<cud>();
    caps.up = if_present<cuu>();
    caps.erase_count = if_present<ech>();
    caps.right1 = send_form(cap_string("cuf1"));
    caps.left1 = send_form(cap_string("cub1"));
    caps.down1 = send_form(cap_string("cud1"));  // a line feed: output is not translated in raw mode
    caps.line_start = send_form(cap_string("cr"));
    caps.erase_line = send_form(cap_string("el"));
    caps.erase_below = send_form(cap_string("ed"));
    caps.erase_keeps_colour = flag("bce");
    caps.sixteen_colours = colours >= 16;
    caps.reset = send_form(cap_string("sgr0"));
    caps.bold = send_form(cap_string("bold"));
    caps.reverse = send_form(cap_string("rev"));
    caps.hide_cursor = send_form(cap_string("civis"));
    caps.show_cursor = send_form(cap_string("cnorm"));
    caps.clear = send_form(cap_string("clear"));
    // Without a clear string, going to the top left and erasing from there to the end does the
    // same.
    if (caps.clear.empty()) caps.clear = terminfo_move(0, 0) + send_form(cap_string("ed"));
    caps.utf8 = utf8;
    // Both flags concern a terminal that wraps at the right margin: without xenl it wraps at once,
    // which scrolls after the bottom right cell; with xenl the wrap is held back. At most one is
    // true.
    caps.last_cell_scrolls = flag("am") && !flag("xenl");
    caps.margin_waits = flag("am") && flag("xenl");
    caps.enter_alternate = send_form(cap_string("smcup"));
    caps.leave_alternate = send_form(cap_string("rmcup"));
    // Entering without a way back would strand the user, so both strings are needed;
    // terminal_start takes an empty enter_alternate as no alternate screen.
    if (caps.enter_alternate.empty() || caps.leave_alternate.empty()) caps.enter_alternate.clear();
    return true;
}

}  // namespace platform
