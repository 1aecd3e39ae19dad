// Test support for the data-set files: a fresh directory per test as the current directory, the
// memory console with a picture of the screen at every wait for a key (so a box can be read
// while it is open), files as hex, and the fault hook switched off.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "shell/file_fault.h"
#include "ui/screen.h"

namespace shell_test {

inline std::vector<std::string> shots;
inline platform::console_backend shooting_backend{};
inline void (*memory_present)() = nullptr;

inline void take_shot() {
    shots.emplace_back(reinterpret_cast<const char*>(platform::video_memory()), platform::video_bytes);
    memory_present();
}

inline std::string shot_row(const std::string& shot, int row) {
    std::string out;
    for (int c = 0; c < platform::screen_cols; ++c) out += shot[(row * platform::screen_cols + c) * 2];
    return out;
}

// True when some picture of the screen shows text on one of its rows.
inline bool shown(const std::string& text) {
    for (const std::string& shot : shots)
        for (int row = 0; row < platform::screen_rows; ++row)
            if (shot_row(shot, row).find(text) != std::string::npos) return true;
    return false;
}

inline std::string all_shots() {
    std::string out;
    for (const std::string& shot : shots) {
        for (int row = 0; row < platform::screen_rows; ++row) out += shot_row(shot, row) + "\n";
        out += "----\n";
    }
    return out;
}

inline std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

inline std::string unhex(const std::string& text) {
    std::string out;
    for (std::size_t k = 0; k + 1 < text.size(); k += 2) out += static_cast<char>(std::stoi(text.substr(k, 2), nullptr, 16));
    return out;
}

inline bool file_exists(const char* name) { return std::filesystem::exists(name); }

inline std::string file_bytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void put_file(const char* name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The names in the current directory, sorted, blank-separated: shows a stray temporary file.
inline std::string directory_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names) out += n + " ";
    return out;
}

// A 60-character title, blanks after text, and the NUL.
inline void set_title(char* title, const char* text) {
    std::memset(title, ' ', 60);
    std::memcpy(title, text, std::strlen(text));
    title[60] = '\0';
}

class ShellFiles : public ::testing::Test {
protected:
    void SetUp() override {
        previous = std::filesystem::current_path();
        char pattern[] = "/tmp/corvale_shell_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        directory = pattern;
        std::filesystem::current_path(directory);
        platform::memory_console_start();
        shooting_backend = platform::console();
        memory_present = shooting_backend.present;
        shooting_backend.present = take_shot;
        platform::console_use(&shooting_backend);
        shots.clear();
        ui::attr_normal();
        shell::file_fault_at(0);
    }
    void TearDown() override {
        shell::file_fault_at(0);
        std::filesystem::current_path(previous);
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    std::filesystem::path previous;
    std::string directory;
};

}  // namespace shell_test
