// Shared test data: the worked example, a fixed clock, a scratch directory to run in.
#pragma once
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "decision/decision_data.h"
#include "platform/clock.h"
#include "platform/memory_console.h"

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

}  // namespace decision_test
