// What the terminal backend knows while it runs, shared by its lifecycle, output and input files.
#pragma once
#include <termios.h>

#include <csignal>

#include "platform/key_codes.h"
#include "platform/terminal_paint.h"

namespace platform {

struct terminal_state {
    termios found{};  // the tty modes as they were found, given back on every way out
    terminal_caps caps;
    paint_state paint;
    int rows = screen_rows, cols = screen_cols;
    bool notice_shown = false;  // the terminal is too small and says so
    int wake[2] = {-1, -1};     // self-pipe: 'w' resized, 'c' continued after a stop
    char restore[256]{};        // reset, cursor shown, below the screen: sent from signal handlers
    int restore_length = 0;
    bool alternate = false;   // this program entered the alternate screen and leaves it at the end
    bool paste_mode = false;  // this program switched bracketed paste on and switches it off at the end
};

terminal_state& terminal();

// Set from signal handlers too: started between terminal_start and terminal_end, suspended while
// a child program has the terminal.
extern volatile std::sig_atomic_t terminal_started;
extern volatile std::sig_atomic_t terminal_suspended;

void terminal_write(const char* bytes, int length);
void terminal_raw_mode();
void terminal_found_mode();
void terminal_measure();  // the terminal's rows and columns now
void terminal_present();  // the cells to the terminal, or the notice when it is too small
void terminal_repaint();  // everything sent again (after a resize or a stop)
// Bracketed paste on and off: pasted text comes between ESC [ 200 ~ and ESC [ 201 ~.
inline constexpr const char* paste_mode_on = "\x1b[?2004h";
inline constexpr const char* paste_mode_off = "\x1b[?2004l";
void terminal_modes_on();  // the alternate screen and bracketed paste, when this program holds them
// One key code, repainting on resize meanwhile: an Alt key as its Esc, the character left for the
// next read; with _alt the Alt key whole.
key terminal_read_key();
key terminal_read_key_alt();

// The escape wait in milliseconds as ESCDELAY gives it (digits only; 100 when unset or not a
// number, at most a minute).
int escape_wait_from(const char* text);
void terminal_input_start();  // the escape wait from ESCDELAY, nothing pending
// Bytes read from the terminal but not yet decoded: taken over (from a child that ended), or
// given away (at the end, to the program that started this one).
void terminal_input_take(const unsigned char* bytes, int count);
int terminal_input_leftover(unsigned char* bytes, int room);

// A program started by another on the same terminal shares its screen: it neither enters nor
// leaves the alternate screen, and hands back the bytes it read past its last key.
void handoff_offer();    // before a child is started: the environment variable and the pipe
void handoff_collect();  // after it ended: its leftover bytes become ours
bool handoff_accept();   // at start: true when started by such a program (the variable is removed)
void handoff_return();   // at the end: our leftover bytes to that program

void terminal_signals_install();

// The launcher's SIGINT handler while a module runs: a SIGINT sent by another process ends the
// module and then the launcher (the terminal given back); one typed at the terminal (or sent by
// the module itself) is left to the module.
void on_module_interrupt(int sig, siginfo_t* info, void* context);

}  // namespace platform
