// The memory backend: no terminal, keys from a script. Screen tests type keys, run a screen and
// then look at the cells at given rows and columns.
#pragma once
#include <initializer_list>
#include <string>

namespace platform {

// Selects the memory backend, blanks the cell buffer and empties the key script.
void memory_console_start();

// Appends key codes to the script (an Alt key is read as Esc and its character by readers that
// do not ask for Alt keys, as on the terminal).
void memory_keys(std::initializer_list<int> keys);
void memory_type(const char* text);  // appends each character as its key code
int memory_keys_left();
int memory_presents();  // how many times the screen has been shown since the start
void memory_bell();     // the bell rung while no terminal is in use
int memory_bells();     // how many times it has rung since the start

// When the script has run out, a read gives Esc; after 1000 of those the test is stuck in a
// loop that Esc cannot leave, and the process is ended with a message.

// The cell buffer as text: the code page 437 bytes of part of a row, or every row as UTF-8
// with its attributes beside it ('.' 0x07, '#' 0x70, 'W' 0x0F, ' ' 0x00, '?' any other).
std::string screen_bytes(int row, int col, int count);
std::string screen_row_utf8(int row);
std::string screen_dump();

}  // namespace platform
