// Test support for files: a fresh directory made current for one test, and files as bytes and hex.
#pragma once
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace file_test {

// A new directory named name followed by six random characters in the folder for temporary
// files (TMPDIR, /tmp without it; the test command sets it to a folder of its build).
inline std::filesystem::path temporary_directory(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    return pattern;
}

struct scratch_dir {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path path = temporary_directory("corvale_test_");
    scratch_dir() { std::filesystem::current_path(path); }
    ~scratch_dir() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(path);
    }
    scratch_dir(const scratch_dir&) = delete;
    scratch_dir& operator=(const scratch_dir&) = delete;
};

inline bool file_exists(const char* name) { return std::filesystem::exists(name); }

inline std::string file_bytes(const char* name) {
    // A file that cannot be opened reads as empty; file_exists tells the two apart.
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void file_put(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string from_hex(const std::string& hex) {
    std::string bytes;
    // An odd last digit is dropped: "0d0" gives the single byte 0x0d.
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16)));
    return bytes;
}

inline std::string to_hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Unsigned, so a byte such as 0xc4 indexes digits at 12 and 4 rather than below zero.
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace file_test
