// Shared test data: the worked example, a fixed clock, a scratch directory to run in.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "decision/decision_data.h"
#include "platform/clock.h"
#include "platform/memory_console.h"
#include "tests/ui/ui_fixture.h"

namespace decision_test {

// Tue Dec 22 01:38:27 2026 in UTC.
inline constexpr std::time_t fixed_time = 1797903507;
inline constexpr const char* fixed_time_text = "Tue Dec 22 01:38:27 2026";

inline void put_text(char* out, const char* text, int width) {
    std::memset(out, ' ', static_cast<std::size_t>(width));
    std::memcpy(out, text, std::strlen(text));
    out[width] = '\0';
}

inline std::string padded(const char* text, int width) {
    std::string s(text);
    s.resize(static_cast<std::size_t>(width), ' ');
    return s;
}

// p 0.3, Se 0.9, Sp 0.8, utilities 1, 0.5, 0.9, risks 0.01 and 0.05.
inline void worked_example() {
    decision::decision_data_clear();
    put_text(decision::title, "Worked example", 60);
    put_text(decision::data.disease, "Appendicitis", 20);
    put_text(decision::data.test, "Ultrasound", 20);
    put_text(decision::data.treatment, "Surgery", 20);
    decision::data.pretest = 0.3;
    decision::data.no_disease = 1;
    decision::data.disease_untreated = 0.5;
    decision::data.disease_treated = 0.9;
    decision::data.test_risk = 0.01;
    decision::data.treatment_risk = 0.05;
    decision::data.sensitivity = 0.9;
    decision::data.specificity = 0.8;
    decision::arrays_from_record();
}

inline void clock_fixed() {
    setenv("TZ", "UTC", 1);
    tzset();
    platform::clock_set(fixed_time);
}

// Runs the test in a fresh directory of its own and goes back afterwards.
class scratch_directory {
public:
    scratch_directory() {
        old_ = std::filesystem::current_path();
        char pattern[] = "/tmp/decision_test_XXXXXX";
        dir_ = mkdtemp(pattern);
        std::filesystem::current_path(dir_);
    }
    ~scratch_directory() {
        std::filesystem::current_path(old_);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    scratch_directory(const scratch_directory&) = delete;
    scratch_directory& operator=(const scratch_directory&) = delete;
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path old_;
    std::filesystem::path dir_;
};

// The screen as pictured at one wait for a key, as code page 437 text, one row after another.
inline std::string shot_text(const std::string& shot) {
    std::string text;
    for (int row = 0; row < platform::screen_rows; ++row) {
        text += ui_test::shot_bytes(shot, row, 0, platform::screen_cols);
        text += '\n';
    }
    return text;
}

// How many waits for a key had the text somewhere on the screen: a box waits for one key, so
// this counts the boxes that showed it.
inline int shots_showing(const char* text) {
    int n = 0;
    for (const std::string& shot : ui_test::shots) n += shot_text(shot).find(text) != std::string::npos ? 1 : 0;
    return n;
}

inline std::string file_bytes(const char* name) {
    std::string bytes;
    std::FILE* file = std::fopen(name, "rb");
    if (file == nullptr) return "<missing>";
    for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
    std::fclose(file);
    return bytes;
}

inline void file_put(const char* name, const std::string& bytes) {
    std::FILE* file = std::fopen(name, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// One 63-byte catalogue record: the title padded to 60 characters, a NUL, the number.
inline std::string catalogue_bytes(const char* title_text, int number) {
    std::string bytes = padded(title_text, 60);
    bytes += '\0';
    bytes += static_cast<char>(number & 0xFF);
    bytes += static_cast<char>((number >> 8) & 0xFF);
    return bytes;
}

inline std::string hex_bytes(const char* hex) {
    std::string bytes;
    for (const char* p = hex; p[0] != '\0' && p[1] != '\0'; p += 2) {
        bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    }
    return bytes;
}

}  // namespace decision_test
