// What the command says on standard error: one line each, "corvale: " first. Text that came
// from outside (a CSV cell, a file name, a title, an argument) may hold bytes that steer the
// terminal; every message shows them escaped instead.
#pragma once
#include <string>
#include <string_view>

namespace cli {

// The text with every byte that a terminal could take as a command escaped as \xNN: the
// control bytes (below 32, and 127, NUL among them), the C1 controls of UTF-8 (U+0080 to
// U+009F) and every byte that is not part of a UTF-8 character. Other characters stay.
std::string terminal_safe(std::string_view text);

// "corvale: " and the message, escaped, as one line on standard error.
void say(std::string_view message);

// say, then gives exit_fault.
int fault(std::string_view message);

}  // namespace cli
