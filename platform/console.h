// The console the cell buffer is shown on and keys come from, as one strategy object per backend
// (the terminal, or memory for tests), and the keyboard services the programs read keys through.
#pragma once

#include "platform/key_codes.h"

namespace platform {

struct console_backend {
    void (*present)();                // bring the user's screen up to date with the cell buffer
    key (*read_key)();                // wait for one key and give it; an Alt key gives Esc, and its
                                      // character is the next key read
    void (*suspend)();                // hand the terminal to a child program (the screen stays as it is)
    void (*resume)();                 // take the terminal back and repaint every cell
    key (*read_key_alt)() = nullptr;  // read_key with Alt keys given whole (none: read_key)
};

// The exit status of a program that uses the console before choosing a backend.
inline constexpr int status_no_console = 70;

// Chooses the backend: terminal_start for the programs, memory_console_start for tests only.
void console_use(const console_backend* backend);

// The backend chosen; with none chosen the program ends at once with a message on standard
// error and status_no_console.
const console_backend& console();

// Shows the screen, then waits for one key: the keyboard service as the launcher reads it. An
// Alt key comes as Esc and then its character; a paste is read, dropped and the bell rung.
key key_wait();

// Direct console input without echo, one byte at a time: a key without a character comes as
// 0 followed by its scan code (the key code less 256: the paste marks and Alt keys come so too).
// An Alt key comes whole only when alt_keys is set, else as Esc and then its character.
int console_input_byte(bool alt_keys);

}  // namespace platform
