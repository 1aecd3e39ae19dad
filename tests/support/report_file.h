// Test support for reports: what a report writes to a file, as the bytes on disk.
#pragma once
#include <cstdio>
#include <string>

#include "shell/report_stream.h"

namespace report_test {

// Runs the report into a temporary file, the screen its destination again afterwards, and
// gives back the file's bytes (CR LF line ends).
template <typename Report>
std::string file_bytes(Report report) {
    std::FILE* file = std::tmpfile();
    shell::report_to_file(file);
    report();
    shell::report_to_screen();
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

}  // namespace report_test
