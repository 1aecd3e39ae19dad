// Opening the files of the current directory without ever blocking: a FIFO, a device or a
// directory where a data file, a catalogue or a print file belongs is refused at once.
#pragma once

namespace store {

// open(2) of name with flags (and mode when they create it), never blocking, never taking a
// terminal; a file that is not a regular one, once symbolic links are followed, is closed again
// and refused. Gives the descriptor, else -1: errno is ENOENT for a missing file, and
// *special is set for a file that is not regular (special may be nullptr).
int regular_open(const char* name, int flags, int mode = 0666, bool* special = nullptr);

}  // namespace store
