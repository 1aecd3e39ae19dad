// Shared test data: the worked example, a fixed clock, keys as typed, files as bytes; the screen
// pictures and the scratch directory come from tests/support.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/memory_console.h"
#include "store/decision_data.h"
#include "tests/support/byte_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/screen_shots.h"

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

// The worked example as its 127-byte data file: the three names in 20 characters each, then the
// pre-test probability, the utilities of no disease, untreated and treated disease, the risks of
// test and treatment, and the sensitivity and specificity.
inline const std::string worked_example_file = [] {
    using namespace byte_fixture;
    return text("Appendicitis", 20) + text("Ultrasound", 20) + text("Surgery", 20) + f64(0.3) + f64(1) + f64(0.5) +
           f64(0.9) + f64(0.01) + f64(0.05) + f64(0.9) + f64(0.8);
}();

// The data set the tests hand to the screens.
inline store::decision_set set;

// p 0.3, Se 0.9, Sp 0.8, utilities 1, 0.5, 0.9, risks 0.01 and 0.05.
inline void worked_example() {
    store::decision_data_clear(set);
    put_text(set.title, "Worked example", 60);
    put_text(set.record.disease, "Appendicitis", 20);
    put_text(set.record.test, "Ultrasound", 20);
    put_text(set.record.treatment, "Surgery", 20);
    set.record.pretest = 0.3;
    set.record.utilities[store::no_disease] = 1;
    set.record.utilities[store::disease_untreated] = 0.5;
    set.record.utilities[store::disease_treated] = 0.9;
    set.record.utilities[store::test_risk] = 0.01;
    set.record.utilities[store::treatment_risk] = 0.05;
    set.record.test_values[store::sensitivity] = 0.9;
    set.record.test_values[store::specificity] = 0.8;
}

// The six numbers the threshold cases vary, over the worked example's others.
inline void threshold_numbers(double se, double sp, double udu, double udt, double rt, double rrx) {
    set.record.test_values[store::sensitivity] = se;
    set.record.test_values[store::specificity] = sp;
    set.record.utilities[store::disease_untreated] = udu;
    set.record.utilities[store::disease_treated] = udt;
    set.record.utilities[store::test_risk] = rt;
    set.record.utilities[store::treatment_risk] = rrx;
}

inline void clock_fixed() {
    setenv("TZ", "UTC", 1);
    tzset();
    platform::clock_set(fixed_time);
}

// The memory console with the clock fixed and the worked example loaded, for the screens that
// only draw.
class worked_example_drawn : public testing::Test {
protected:
    void SetUp() override {
        platform::memory_console_start();
        clock_fixed();
        worked_example();
    }
    void TearDown() override { platform::clock_real(); }
};

using keys = std::vector<int>;

inline keys typed(const char* text) {
    keys k;
    for (const char* p = text; *p != '\0'; ++p) k.push_back(static_cast<unsigned char>(*p));
    return k;
}

inline keys operator+(keys a, const keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A file's bytes, or "<missing>" when there is no such file, so that a test tells an empty file
// from none.
inline std::string file_bytes(const char* name) {
    return file_test::file_exists(name) ? file_test::file_bytes(name) : "<missing>";
}

// One 63-byte catalogue record: the title padded to 60 characters, a NUL, the number.
inline std::string catalogue_bytes(const char* title_text, int number) {
    std::string bytes = padded(title_text, 60);
    bytes += '\0';
    bytes += static_cast<char>(number & 0xFF);
    bytes += static_cast<char>((number >> 8) & 0xFF);
    return bytes;
}

}  // namespace decision_test
