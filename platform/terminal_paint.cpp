// The painter: changed runs of cells to cursor moves, attributes and UTF-8 glyphs.
#include "platform/terminal_paint.h"

#include <cstdio>

#include "platform/cell_runs.h"
#include "platform/cp437.h"

namespace platform {
namespace {

// PC colour numbers (blue 1, green 2, cyan 3, red 4, ...) as ANSI colour numbers (red 1, green 2, ...).
constexpr int ansi_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

int foreground(std::uint8_t attr) { return attr & 0x0F; }
int background(std::uint8_t attr) { return (attr >> 4) & 0x07; }

// Without colour, black on black (and any colour on black at the same brightness) hides the glyph.
bool hidden_on_mono(const terminal_caps& caps, std::uint8_t attr) {
    return caps.colours == nullptr && foreground(attr) == 0 && background(attr) == 0;
}

char ascii_of(std::uint8_t code) {
    if (code >= 32 && code < 127) return static_cast<char>(code);
    if (code == 0xB3 || code == 0xBA) return '|';
    if (code == 0xC4 || code == 0xCD) return '-';
    if (code >= 0xB0 && code <= 0xB2) return '#';
    if (code >= 0xB4 && code <= 0xDA) return '+';
    if (code >= 0xDB && code <= 0xDF) return '#';
    if (code == 0 || code == 0xFF) return ' ';
    return '?';
}

void paint_cell(paint_state& state, const terminal_caps& caps, std::uint8_t code, std::uint8_t attr, std::string& out) {
    if (state.attr != attr) {
        out += attribute_string(caps, attr);
        state.attr = attr;
    }
    out += glyph_string(caps, code, attr);
}

void paint_run(paint_state& state, const terminal_caps& caps, const std::uint8_t* cells, const cell_run& run,
               std::string& out) {
    out += caps.move(run.row, run.col);
    for (int col = run.col; col < run.col + run.count; ++col) {
        int at = (run.row * screen_cols + col) * 2;
        state.sent[at] = cells[at];
        state.sent[at + 1] = cells[at + 1];
        bool scrolls = caps.last_cell_scrolls && run.row == screen_rows - 1 && col == screen_cols - 1;
        if (!scrolls) paint_cell(state, caps, cells[at], cells[at + 1], out);
    }
    state.cursor_row = -1;  // the cursor is somewhere after the run now
}

void paint_cursor(paint_state& state, const terminal_caps& caps, int row, int col, bool visible, std::string& out) {
    if (state.cursor_row != row || state.cursor_col != col) {
        out += caps.move(row, col);
        state.cursor_row = row;
        state.cursor_col = col;
    }
    int shown = visible ? 1 : 0;
    if (state.cursor_shown != shown) {
        out += visible ? caps.show_cursor : caps.hide_cursor;
        state.cursor_shown = shown;
    }
}

void clear_all(paint_state& state, const terminal_caps& caps, std::string& out) {
    out += caps.reset;
    out += caps.clear;
    state.attr = -1;
    state.cursor_row = -1;
}

}  // namespace

void paint_forget(paint_state& state) {
    state.known = false;
    state.attr = -1;
    state.cursor_row = -1;
    state.cursor_shown = -1;
}

std::string attribute_string(const terminal_caps& caps, std::uint8_t attr) {
    std::string out = caps.reset;
    int fg = foreground(attr), bg = background(attr);
    bool bright = (fg & 8) != 0;
    if (caps.colours == nullptr) {
        if (bright) out += caps.bold;
        if (bg != 0) out += caps.reverse;
        return out;
    }
    if (bright && !caps.sixteen_colours) out += caps.bold;
    int ansi_fg = ansi_of_pc[fg & 7] + (bright && caps.sixteen_colours ? 8 : 0);
    out += caps.colours(ansi_fg, ansi_of_pc[bg]);
    return out;
}

std::string glyph_string(const terminal_caps& caps, std::uint8_t code, std::uint8_t attr) {
    if (hidden_on_mono(caps, attr)) return " ";
    if (!caps.utf8) return std::string(1, ascii_of(code));
    return utf8_of(cp437_to_unicode(code));
}

void paint_screen(paint_state& state, const terminal_caps& caps, const std::uint8_t* cells, int cursor_row,
                  int cursor_col, bool cursor_visible, std::string& out) {
    static cell_runs runs;  // large: kept out of the stack
    if (!state.known) {
        clear_all(state, caps, out);
        for (int i = 0; i < video_bytes; ++i) state.sent[i] = static_cast<std::uint8_t>(~cells[i]);
        state.known = true;
    }
    changed_runs(state.sent, cells, runs);
    for (int i = 0; i < runs.count; ++i) paint_run(state, caps, cells, runs.runs[i], out);
    paint_cursor(state, caps, cursor_row, cursor_col, cursor_visible, out);
}

void paint_notice(paint_state& state, const terminal_caps& caps, int rows, int cols, std::string& out) {
    char text[160];
    std::snprintf(text, sizeof text, "Please make the terminal at least 80 x 25 (it is %d x %d).", cols, rows);
    std::string line(text);
    if (cols > 0 && static_cast<int>(line.size()) > cols - 1) line.resize(static_cast<std::size_t>(cols - 1));
    clear_all(state, caps, out);
    out += caps.move(0, 0);
    out += line;
    state.known = false;  // the screen must be sent whole once the terminal is large enough
    state.cursor_row = -1;
    state.cursor_shown = -1;
}

}  // namespace platform
