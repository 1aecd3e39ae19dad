// The CSV files of import and export: read whole without ever waiting on a FIFO or a device, and
// written whole or not at all.
#pragma once
#include <string>

namespace cli {

// The most bytes an imported CSV file may have.
inline constexpr long csv_size_most = 4 << 20;

// Reads the file (standard input for "-") whole into text: exit_done, or exit_fault after the
// message for a file that cannot be opened or read, a folder, a FIFO, a device or a socket (an
// open of a FIFO could wait for ever: standard input, or a pipe that the shell opened as
// process substitution gives, is read instead), or a file of more than csv_size_most bytes.
int csv_file_read(const std::string& file, std::string& text);

// Writes text to the file (standard output for "-" or ""): into a temporary file of the
// file's folder renamed over it once all of it is on disk, so that a full disk leaves the old
// file as it was (a FIFO or a device is written as it is). A catalogue or data file of the data
// folder is never written over. exit_done, or exit_fault after the message.
int csv_file_write(const std::string& file, const std::string& text);

}  // namespace cli
