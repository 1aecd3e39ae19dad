// The bell: the one sound the programs make, when a key cannot be taken.
#pragma once

namespace platform {

// Rings the bell of the console in use: the terminal's, or on the memory console a count that
// tests read (memory_bells).
void console_bell();

}  // namespace platform
