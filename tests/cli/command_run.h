// Running the built corvale command in the current directory, its status and both streams kept.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>

#include "tests/support/scratch_dir.h"

namespace cli_test {

struct run_result {
    int status = -1;
    std::string out, err;
};

// The arguments are a shell command line's words, quoted by the caller where they need it.
inline run_result program_run(const std::string& program, const std::string& arguments) {
    std::string streams = (std::filesystem::temp_directory_path() / "corvale_cli_").string() + std::to_string(getpid());
    std::string command = "'" + program + "' " + arguments + " >" + streams + ".out 2>" + streams + ".err";
    int raw = std::system(command.c_str());
    run_result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = file_test::file_bytes((streams + ".out").c_str());
    r.err = file_test::file_bytes((streams + ".err").c_str());
    std::filesystem::remove(streams + ".out");
    std::filesystem::remove(streams + ".err");
    return r;
}

inline run_result corvale(const std::string& arguments) { return program_run(CORVALE_BIN_DIR "/corvale", arguments); }

// Every file of the current directory and its bytes (a folder as "<folder>").
inline std::map<std::string, std::string> folder_now() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        files[entry.path().filename().string()] =
            entry.is_directory() ? "<folder>" : file_test::file_bytes(entry.path().c_str());
    return files;
}

// A report's text with its date lines as "<date>": two runs a second apart print the same.
inline std::string dates_out(const std::string& text) {
    return std::regex_replace(
        text, std::regex(" {50}[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\\d \\d\\d:\\d\\d:\\d\\d \\d{4}\n"), "<date>\n");
}

}  // namespace cli_test
