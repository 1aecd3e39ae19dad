// The painter: changed cells to the fewest bytes of cursor moves, erases, attributes and glyphs.
#include "platform/terminal_paint.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/glyphs.h"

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
    if (code == glyph::box_vertical || code == glyph::double_vertical) return '|';
    if (code == glyph::box_horizontal || code == glyph::double_horizontal) return '-';
    if (code >= glyph::shade_first && code <= glyph::shade_last) return '#';
    if (code >= glyph::lines_first && code <= glyph::lines_last) return '+';  // the other lines, corners and tees
    if (code >= glyph::blocks_first && code <= glyph::blocks_last) return '#';
    if (code == 0 || code == 0xFF) return ' ';
    return '?';
}

// How the terminal shows a PC attribute: bold and reverse, and the ANSI colours (-1 without colour).
struct look {
    bool bold = false, reverse = false;
    int fg = -1, bg = -1;
};

look look_of(const terminal_caps& caps, std::uint8_t attr) {
    look l;
    int fg = foreground(attr), bg = background(attr);
    bool bright = (fg & 8) != 0;
    if (caps.colours == nullptr) {
        l.bold = bright;
        l.reverse = bg != 0;
        return l;
    }
    l.bold = bright && !caps.sixteen_colours;
    l.fg = ansi_of_pc[fg & 7] + (bright && caps.sixteen_colours ? 8 : 0);
    l.bg = ansi_of_pc[bg];
    return l;
}

// The bytes that take the terminal from attribute from (-1: unknown) to attribute to: from a reset,
// or, where nothing must be switched off, only what differs; the shorter of the two.
std::string attribute_change(const terminal_caps& caps, int from, std::uint8_t to) {
    std::string full = attribute_string(caps, to);
    if (from < 0) return full;
    if (from == to) return "";
    look f = look_of(caps, static_cast<std::uint8_t>(from)), t = look_of(caps, to);
    if ((f.bold && !t.bold) || (f.reverse && !t.reverse)) return full;
    std::string part;
    if (t.bold && !f.bold) part += caps.bold;
    if (t.reverse && !f.reverse) part += caps.reverse;
    if (caps.colours != nullptr) {
        bool fg = f.fg != t.fg, bg = f.bg != t.bg;
        if (fg && bg) part += caps.colours(t.fg, t.bg);
        else if (fg) part += caps.foreground != nullptr ? caps.foreground(t.fg) : caps.colours(t.fg, t.bg);
        else if (bg) part += caps.background != nullptr ? caps.background(t.bg) : caps.colours(t.fg, t.bg);
    }
    return part.size() < full.size() ? part : full;
}

int at(int row, int col) { return (row * screen_cols + col) * 2; }

// One paint in progress: the cells wanted, what the terminal shows, and the bytes so far.
struct painter {
    const terminal_caps& caps;
    const std::uint8_t* cells;
    paint_state& state;
    std::string& out;
};

bool changed(const painter& p, int row, int col) {
    int i = at(row, col);
    return p.state.sent[i] != p.cells[i] || p.state.sent[i + 1] != p.cells[i + 1];
}

std::uint8_t attr_of(const painter& p, int row, int col) { return p.cells[at(row, col) + 1]; }

// A cell wanted blank: drawn as a blank in its attribute, so that erasing can give it.
bool blank(const painter& p, int row, int col) {
    int i = at(row, col);
    return glyph_string(p.caps, p.cells[i], p.cells[i + 1]) == " ";
}

// Erasing in attribute attr leaves cells that look like blanks in attr.
bool erasable(const painter& p, std::uint8_t attr) {
    if (p.caps.colours != nullptr) return p.caps.erase_keeps_colour;
    return !look_of(p.caps, attr).reverse;
}

bool scrolls(const painter& p, int row, int col) {
    return p.caps.last_cell_scrolls && row == screen_rows - 1 && col == screen_cols - 1;
}

// The shortest string among candidates (an empty candidate stands for "not possible").
void keep_shorter(std::string& best, const std::string& other) {
    if (!other.empty() && (best.empty() || other.size() < best.size())) best = other;
}

std::string repeated(const std::string& step, int count) {
    std::string out;
    if (step.empty() || count > 4) return out;
    for (int i = 0; i < count; ++i) out += step;
    return out;
}

// Along a row, from column from to column to ("" when there already); false when the terminal
// has no way.
bool horizontal(const terminal_caps& caps, int from, int to, std::string& best) {
    best.clear();
    if (from == to) return true;
    if (caps.column != nullptr) keep_shorter(best, caps.column(to));
    if (to == 0) keep_shorter(best, caps.line_start);
    if (to > from) {
        if (caps.right != nullptr) keep_shorter(best, caps.right(to - from));
        keep_shorter(best, repeated(caps.right1, to - from));
    } else {
        if (caps.left != nullptr) keep_shorter(best, caps.left(from - to));
        keep_shorter(best, repeated(caps.left1, from - to));
    }
    return !best.empty();
}

// Down or up a column, from row from to row to (never past the bottom row, so never scrolling).
bool vertical(const terminal_caps& caps, int from, int to, std::string& best) {
    best.clear();
    if (from == to) return true;
    if (caps.row != nullptr) keep_shorter(best, caps.row(to));
    if (to > from) {
        if (caps.down != nullptr) keep_shorter(best, caps.down(to - from));
        keep_shorter(best, repeated(caps.down1, to - from));
    } else if (caps.up != nullptr) {
        keep_shorter(best, caps.up(from - to));
    }
    return !best.empty();
}

// The shortest cursor move from where the cursor is to (row, col): an address, or relative moves
// from where it is or from the start of its row. From the margin only a carriage return is sure.
std::string move_string(const painter& p, int row, int col) {
    const paint_state& s = p.state;
    if (s.cursor_row == row && s.cursor_col == col) return "";
    std::string best = p.caps.move(row, col);
    if (s.cursor_row < 0) return best;
    auto consider = [&](const std::string& prefix, int from_col) {
        std::string v, h;
        if (vertical(p.caps, s.cursor_row, row, v) && horizontal(p.caps, from_col, col, h) &&
            prefix.size() + v.size() + h.size() < best.size())
            best = prefix + v + h;
    };
    if (s.cursor_col >= 0 && s.cursor_col < screen_cols) consider("", s.cursor_col);
    if (!p.caps.line_start.empty()) consider(p.caps.line_start, 0);
    return best;
}

void mark_sent(painter& p, int row, int col) {
    int i = at(row, col);
    p.state.sent[i] = p.cells[i];
    p.state.sent[i + 1] = p.cells[i + 1];
}

void set_attr(painter& p, std::uint8_t attr) {
    p.out += attribute_change(p.caps, p.state.attr, attr);
    p.state.attr = attr;
}

void write_cell(painter& p, int row, int col) {
    mark_sent(p, row, col);
    if (scrolls(p, row, col)) return;  // left as it is rather than scroll the screen
    int i = at(row, col);
    set_attr(p, p.cells[i + 1]);
    p.out += glyph_string(p.caps, p.cells[i], p.cells[i + 1]);
    p.state.cursor_col = col + 1;
    // At the margin the cursor waits there, or where it went depends on the terminal.
    if (col + 1 >= screen_cols && !p.caps.margin_waits) p.state.cursor_row = -1;
}

// Puts the cursor on (row, col), ready to draw a cell of attribute next: by a move, or by writing
// again the unchanged cells between, whichever is shorter.
void reach(painter& p, int row, int col, std::uint8_t next) {
    std::string moved = move_string(p, row, col);
    if (moved.empty() && p.state.cursor_row == row) return;
    if (p.state.cursor_row == row && p.state.cursor_col >= 0 && p.state.cursor_col < col &&
        col - p.state.cursor_col <= static_cast<int>(moved.size())) {
        std::string rewrite;
        int attr = p.state.attr;
        for (int c = p.state.cursor_col; c < col; ++c) {
            std::uint8_t a = attr_of(p, row, c);
            rewrite += attribute_change(p.caps, attr, a);
            rewrite += glyph_string(p.caps, p.cells[at(row, c)], a);
            attr = a;
        }
        std::size_t rewrite_cost = rewrite.size() + attribute_change(p.caps, attr, next).size();
        if (rewrite_cost < moved.size() + attribute_change(p.caps, p.state.attr, next).size()) {
            p.out += rewrite;
            p.state.attr = attr;
            p.state.cursor_col = col;
            return;
        }
    }
    p.out += moved;
    p.state.cursor_row = row;
    p.state.cursor_col = col;
}

int next_changed(const painter& p, int row, int col) {
    while (col < screen_cols && !changed(p, row, col)) ++col;
    return col;
}

// The first column from col on that is not a blank of the same attribute as the cell at col.
int blank_run_end(const painter& p, int row, int col) {
    std::uint8_t attr = attr_of(p, row, col);
    int end = col + 1;
    while (end < screen_cols && blank(p, row, end) && attr_of(p, row, end) == attr) ++end;
    return end;
}

// The bytes a painting step would add, tried on a copy of the painter.
template <typename Step>
std::size_t cost_of(const painter& p, Step step) {
    paint_state state = p.state;
    std::string out;
    painter trial{p.caps, p.cells, state, out};
    step(trial);
    return out.size();
}

void paint_row(painter& p, int row, int col, bool erase_line);

// Blanks from (row, col) to the end of the row with one erase.
void erase_rest_of_row(painter& p, int row, int col) {
    std::uint8_t attr = attr_of(p, row, col);
    reach(p, row, col, attr);
    set_attr(p, attr);
    p.out += p.caps.erase_line;
    for (int c = col; c < screen_cols; ++c) mark_sent(p, row, c);
}

// Blanks count cells from (row, col) on with one erase; the cursor stays.
void erase_cells(painter& p, int row, int col, int count) {
    std::uint8_t attr = attr_of(p, row, col);
    reach(p, row, col, attr);
    set_attr(p, attr);
    p.out += p.caps.erase_count(count);
    for (int c = col; c < col + count; ++c) mark_sent(p, row, c);
}

// The changed cells of a row from col on, erasing to the end of the row where that is shorter.
void paint_row(painter& p, int row, int col, bool erase_line) {
    for (int c = next_changed(p, row, col); c < screen_cols; c = next_changed(p, row, c)) {
        std::uint8_t attr = attr_of(p, row, c);
        if (blank(p, row, c) && erasable(p, attr)) {
            int end = blank_run_end(p, row, c);
            if (end == screen_cols && erase_line && !p.caps.erase_line.empty()) {
                std::size_t erase = cost_of(p, [&](painter& t) { erase_rest_of_row(t, row, c); });
                std::size_t paint = cost_of(p, [&](painter& t) { paint_row(t, row, c, false); });
                if (erase <= paint) {
                    erase_rest_of_row(p, row, c);
                    return;
                }
            }
            int last = end - 1;
            while (!changed(p, row, last)) --last;
            if (p.caps.erase_count != nullptr && last > c) {
                int after = next_changed(p, row, last + 1);
                auto then_next = [&](painter& t) {
                    if (after < screen_cols) reach(t, row, after, attr_of(t, row, after));
                };
                std::size_t erase = cost_of(p, [&](painter& t) {
                    erase_cells(t, row, c, last - c + 1);
                    then_next(t);
                });
                std::size_t write = cost_of(p, [&](painter& t) {
                    for (int w = c; w <= last; ++w) {
                        reach(t, row, w, attr);
                        write_cell(t, row, w);
                    }
                    then_next(t);
                });
                if (erase < write) {
                    erase_cells(p, row, c, last - c + 1);
                    c = last + 1;
                    continue;
                }
            }
        }
        reach(p, row, c, attr);
        write_cell(p, row, c);
        ++c;
    }
}

void paint_rows(painter& p, int from_row, bool erase_below);

// Blanks everything from (row, col) to the end of the screen with one erase.
void erase_rest_of_screen(painter& p, int row, int col) {
    std::uint8_t attr = attr_of(p, row, col);
    reach(p, row, col, attr);
    set_attr(p, attr);
    p.out += p.caps.erase_below;
    for (int i = at(row, col); i < video_bytes; ++i) p.state.sent[i] = p.cells[i];
}

// Where the screen ends in blanks of one attribute (the cell from which all are such), or the end.
int blank_tail_start(const painter& p) {
    int last = screen_rows * screen_cols - 1;
    std::uint8_t attr = p.cells[last * 2 + 1];
    int start = last + 1;
    while (start > 0) {
        int row = (start - 1) / screen_cols, col = (start - 1) % screen_cols;
        if (!blank(p, row, col) || attr_of(p, row, col) != attr) break;
        --start;
    }
    return start;
}

void paint_rows(painter& p, int from_row, bool erase_below) {
    int tail = erase_below && !p.caps.erase_below.empty() ? blank_tail_start(p) : screen_rows * screen_cols;
    for (int row = from_row; row < screen_rows; ++row) {
        int first = next_changed(p, row, 0);
        if (first == screen_cols) continue;
        if (erase_below && row * screen_cols + first >= tail && erasable(p, attr_of(p, row, first))) {
            erase_below = false;  // weighed once, at the first change it could cover
            std::size_t erase = cost_of(p, [&](painter& t) { erase_rest_of_screen(t, row, first); });
            std::size_t paint = cost_of(p, [&](painter& t) { paint_rows(t, row, false); });
            if (erase <= paint) {
                erase_rest_of_screen(p, row, first);
                return;
            }
        }
        paint_row(p, row, first, true);
    }
}

void paint_cursor(painter& p, int row, int col, bool visible) {
    if (p.state.cursor_row != row || p.state.cursor_col != col) {
        p.out += move_string(p, row, col);
        p.state.cursor_row = row;
        p.state.cursor_col = col;
    }
    int shown = visible ? 1 : 0;
    if (p.state.cursor_shown != shown) {
        p.out += visible ? p.caps.show_cursor : p.caps.hide_cursor;
        p.state.cursor_shown = shown;
    }
}

void clear_all(paint_state& state, const terminal_caps& caps, std::string& out) {
    out += caps.reset;
    out += caps.clear;
    state.attr = -1;
    state.cursor_row = -1;
}

// The attribute most blank cells have: the one to clear the screen in.
std::uint8_t commonest_blank(const painter& p) {
    int count[256] = {};
    for (int row = 0; row < screen_rows; ++row)
        for (int col = 0; col < screen_cols; ++col)
            if (blank(p, row, col)) ++count[attr_of(p, row, col)];
    int best = 0x07;
    for (int a = 0; a < 256; ++a)
        if (count[a] > count[best]) best = a;
    return static_cast<std::uint8_t>(best);
}

// Clears the screen, in the commonest blank attribute where erasing keeps the colour; the cells
// the clear leaves as they are wanted count as sent, every other cell is still to be sent.
void clear_for(painter& p) {
    std::uint8_t attr = commonest_blank(p);
    bool in_colour = p.caps.colours != nullptr && p.caps.erase_keeps_colour;
    p.state.attr = -1;
    if (in_colour) set_attr(p, attr);  // from a reset
    else p.out += p.caps.reset;
    p.out += p.caps.clear;
    p.state.cursor_row = p.state.cursor_col = 0;  // a clear leaves the cursor at the top left
    bool cleared_blank = in_colour || p.caps.colours == nullptr;
    for (int row = 0; row < screen_rows; ++row) {
        for (int col = 0; col < screen_cols; ++col) {
            int i = at(row, col);
            std::uint8_t a = p.cells[i + 1];
            bool same = cleared_blank && blank(p, row, col) &&
                        (in_colour ? look_of(p.caps, a).bg == look_of(p.caps, attr).bg : erasable(p, a));
            p.state.sent[i] = same ? p.cells[i] : static_cast<std::uint8_t>(~p.cells[i]);
            p.state.sent[i + 1] = a;
        }
    }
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
    look l = look_of(caps, attr);
    if (l.bold) out += caps.bold;
    if (l.reverse) out += caps.reverse;
    if (caps.colours != nullptr) out += caps.colours(l.fg, l.bg);
    return out;
}

std::string glyph_string(const terminal_caps& caps, std::uint8_t code, std::uint8_t attr) {
    if (hidden_on_mono(caps, attr)) return " ";
    if (!caps.utf8) return std::string(1, ascii_of(code));
    return utf8_of(cp437_to_unicode(code));
}

void paint_screen(paint_state& state, const terminal_caps& caps, const std::uint8_t* cells, int cursor_row,
                  int cursor_col, bool cursor_visible, std::string& out) {
    painter p{caps, cells, state, out};
    if (!state.known) {
        clear_for(p);
        state.known = true;
    }
    paint_rows(p, 0, true);
    paint_cursor(p, cursor_row, cursor_col, cursor_visible);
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
