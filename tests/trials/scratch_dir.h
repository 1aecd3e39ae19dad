// A fresh directory made current for one test, and the file helpers the trial tests share.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace trials_test {

struct scratch_dir {
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::path path;
    scratch_dir() {
        char pattern[] = "/tmp/trials_test_XXXXXX";
        path = ::mkdtemp(pattern);
        std::filesystem::current_path(path);
    }
    ~scratch_dir() {
        std::filesystem::current_path(previous);
        std::filesystem::remove_all(path);
    }
};

inline std::string file_bytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void file_put(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string from_hex(const std::string& hex) {
    std::string bytes;
    for (std::size_t k = 0; k + 1 < hex.size(); k += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(k, 2), nullptr, 16)));
    }
    return bytes;
}

// width characters of text padded with blanks, then NUL bytes up to size.
inline std::string field(const std::string& text, std::size_t width, std::size_t size) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    out.resize(size, '\0');
    return out;
}

}  // namespace trials_test
