// Test support for the data-set files: a fresh directory per test as the current directory, the
// memory console with a picture of the screen at every wait for a key (so a box can be read
// while it is open), files as hex, and the fault hook switched off.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/file_fault.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

namespace files_test {

using file_test::file_bytes;
using file_test::file_exists;
using file_test::file_put;
using file_test::from_hex;
using screen_test::shot_row;
using screen_test::shots;

// True when some picture of the screen shows text on one of its rows.
inline bool shown(const std::string& text) { return screen_test::first_shot_with(text) >= 0; }

inline std::string all_shots() {
    std::string out;
    for (const std::string& shot : shots) out += screen_test::shot_text(shot) + "----\n";
    return out;
}

// Upper-case hex, as the fixtures of these tests are written.
inline std::string hex(const std::string& bytes) {
    std::string out = file_test::to_hex(bytes);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// The names in the current directory, sorted, blank-separated: shows a stray temporary file.
inline std::string directory_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names) out += n + " ";
    return out;
}

// One catalogue record as the file holds it: the title padded to 60, a NUL, the number.
inline std::string record_bytes(const char* title, int number) {
    std::string bytes(title);
    bytes.resize(60, ' ');
    bytes += '\0';
    bytes += static_cast<char>(number & 0xFF);
    bytes += static_cast<char>((number >> 8) & 0xFF);
    return bytes;
}

// A 60-character title, blanks after text, and the NUL.
inline void set_title(char* title, const char* text) {
    std::memset(title, ' ', 60);
    std::memcpy(title, text, std::strlen(text));
    title[60] = '\0';
}

// Runs the operation with its 1st, 2nd, ... step failing until a run meets no fault; setup puts
// the old files back before each run, failed checks what must hold after each failing run and
// succeeded the run that got through. How many steps a write path takes is its own business:
// only that the faults reached it at all is checked here. Gives the number of runs that failed.
inline int with_each_fault(const std::function<void()>& setup, const std::function<int()>& operation,
                           const std::function<void(int result, int step)>& failed,
                           const std::function<void(int result)>& succeeded) {
    for (int step = 1; step < 100; ++step) {
        setup();
        shots.clear();
        store::file_fault_at(step);
        int result = operation();
        bool hit = store::file_fault_steps() >= step;
        store::file_fault_at(0);
        if (!hit) {
            EXPECT_GT(step, 1) << "no step of the write path met the fault";
            succeeded(result);
            return step - 1;
        }
        failed(result, step);
    }
    ADD_FAILURE() << "the operation never got through";
    return 0;
}

class FilesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        scratch = std::make_unique<file_test::scratch_dir>();
        directory = scratch->path.string();
        screen_test::start();
        store::file_fault_at(0);
    }
    void TearDown() override {
        store::file_fault_at(0);
        scratch.reset();
    }
    std::unique_ptr<file_test::scratch_dir> scratch;
    std::string directory;
};

}  // namespace files_test
