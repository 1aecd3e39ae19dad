// Test support for reports: what a report writes to a file, as the bytes on disk.
#pragma once
#include <cstdio>
#include <string>

#include "shell/report_sinks.h"

namespace report_test {

// Runs report(out) with out a file sink on a temporary file, and gives back the file's bytes
// (CR LF line ends).
template <typename Report>
std::string file_bytes(Report report) {
    std::FILE* file = std::tmpfile();
    shell::report_target target;
    report(shell::file_sink(target, file));
    std::string text;
    std::rewind(file);
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

// The screen sink, for reports drawn in a test.
inline report::sink screen_sink() {
    static shell::report_target target;
    return shell::screen_sink(target);
}

}  // namespace report_test
