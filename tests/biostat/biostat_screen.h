// Screen test support for the biostatistics screens: the memory console with a picture of the
// screen each time a key is waited for, and questions about a picture: which element of an
// entry screen is being edited, whether a text or a box is shown.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "ui/screen.h"

namespace biostat_test {

inline std::vector<std::string> shots;
inline platform::console_backend shooting_backend{};
inline void (*memory_present)() = nullptr;

inline void take_shot() {
    shots.push_back(std::string(reinterpret_cast<const char*>(platform::video_memory()), platform::video_bytes));
    memory_present();
}

// The memory console, every wait for a key pictured in shots, normal video.
inline void start() {
    platform::memory_console_start();
    shooting_backend = platform::console();
    memory_present = shooting_backend.present;
    shooting_backend.present = take_shot;
    platform::console_use(&shooting_backend);
    shots.clear();
    ui::attr_normal();
}

inline unsigned char shot_char(const std::string& shot, int row, int col) {
    return static_cast<unsigned char>(shot[(row * platform::screen_cols + col) * 2]);
}
inline unsigned char shot_attr(const std::string& shot, int row, int col) {
    return static_cast<unsigned char>(shot[(row * platform::screen_cols + col) * 2 + 1]);
}
inline std::string shot_row(const std::string& shot, int row) {
    std::string out;
    for (int c = 0; c < platform::screen_cols; ++c) out += static_cast<char>(shot_char(shot, row, c));
    return out;
}
inline std::string shot_bytes(const std::string& shot, int row, int col, int count) {
    return shot_row(shot, row).substr(static_cast<std::size_t>(col), static_cast<std::size_t>(count));
}
inline bool shot_has(const std::string& shot, const std::string& text) {
    for (int r = 0; r < platform::screen_rows; ++r) {
        if (shot_row(shot, r).find(text) != std::string::npos) return true;
    }
    return false;
}

// The picture as text, for failure messages.
inline std::string shot_text(const std::string& shot) {
    std::string out;
    for (int r = 0; r < platform::screen_rows; ++r) out += shot_row(shot, r) + "\n";
    return out;
}

// The first picture from index from on that shows every one of the texts; -1 when none does.
inline int shot_with(const std::vector<std::string>& texts, int from = 0) {
    for (int i = from; i < static_cast<int>(shots.size()); ++i) {
        bool all = true;
        for (const auto& t : texts) all = all && shot_has(shots[i], t);
        if (all) return i;
    }
    return -1;
}

// An element of an entry screen as the tests find it: a framed box whose title stands in
// reverse video on title_row while it is edited (the line with the soft cursor tells which of
// its fields), or a number field whose first cell is the soft cursor.
struct probe {
    const char* name;
    int row;            // 0-based: the box's top border, or the field's row
    int col;            // the field's first cell (number fields)
    const char* title;  // the box title, or nullptr for a number field
};

// Which element the picture shows being edited: "name" for a field or a one-line box,
// "name:k" for line k of a box of several fields; "" when none is.
inline std::string active(const std::string& shot, const std::vector<probe>& probes) {
    for (const probe& p : probes) {
        if (p.title == nullptr) {
            if (shot_attr(shot, p.row, p.col) == ui::attr_inverse) return p.name;
            continue;
        }
        std::string line = shot_row(shot, p.row);
        std::size_t at = line.find(p.title);
        if (at == std::string::npos || shot_attr(shot, p.row, static_cast<int>(at)) != ui::attr_inverse) continue;
        int left = static_cast<int>(line.rfind('\xDA', at));
        int right = static_cast<int>(line.find('\xBF', at));
        int lines = 0;
        while (p.row + 1 + lines < platform::screen_rows && shot_char(shot, p.row + 1 + lines, left) == 0xB3) ++lines;
        for (int k = 0; k < lines && lines > 1; ++k) {
            for (int c = left + 1; c < right; ++c) {
                if (shot_attr(shot, p.row + 1 + k, c) == ui::attr_inverse) return std::string(p.name) + ":" + std::to_string(k);
            }
        }
        return p.name;
    }
    return "";
}

// One step of a walk through an entry screen: the keys, then the element edited next.
struct step {
    std::vector<int> keys;
    std::string then;
};

// Queues the keys of every step; after the screen has run, each step's element is checked in
// the picture taken when the key after that step was waited for.
inline void walk_keys(const std::vector<step>& steps) {
    for (const step& s : steps) {
        for (int k : s.keys) platform::memory_keys({k});
    }
}
inline void walk_check(const std::vector<step>& steps, const std::vector<probe>& probes) {
    std::size_t read = 0;
    for (const step& s : steps) {
        read += s.keys.size();
        ASSERT_LT(read, shots.size()) << "no picture after the step to " << s.then;
        EXPECT_EQ(active(shots[read], probes), s.then) << "after " << read << " keys\n" << shot_text(shots[read]);
    }
}

}  // namespace biostat_test

namespace biostat_test {

// One check of an entry screen: from a prepared data set, the keys up to the one that brings
// the message (none: the keys end the entry or lead to the element `then` without a message).
struct check_case {
    const char* what;
    void (*prepare)();
    std::vector<int> keys;
    std::vector<std::string> lines;  // the message box: its title and lines
    std::string then;                // the element edited after it ("" when the entry has ended)
    int result;                      // what the entry gives once Esc follows
};

inline void check_cases(const std::vector<check_case>& cases, const std::vector<probe>& probes, int (*entry)()) {
    for (const check_case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.prepare();
        for (int k : c.keys) platform::memory_keys({k});
        if (!c.lines.empty()) platform::memory_keys({13});  // closes the message
        EXPECT_EQ(entry(), c.result);
        int after = static_cast<int>(c.keys.size());
        if (c.lines.empty()) {
            EXPECT_EQ(shot_with({"ERROR"}), -1) << shot_text(shots[static_cast<std::size_t>(shot_with({"ERROR"}))]);
        } else {
            int shown = shot_with(c.lines);
            ASSERT_GE(shown, 0) << shot_text(shots.back());
            EXPECT_EQ(shown, after) << shot_text(shots[static_cast<std::size_t>(shown)]);
            ++after;
        }
        if (c.then.empty()) continue;
        ASSERT_LT(after, static_cast<int>(shots.size()));
        EXPECT_EQ(active(shots[static_cast<std::size_t>(after)], probes), c.then)
            << shot_text(shots[static_cast<std::size_t>(after)]);
    }
}

inline void name_set(char* field, const char* text) {
    std::string padded(text);
    padded.resize(10, ' ');
    for (int k = 0; k < 10; ++k) field[k] = padded[static_cast<std::size_t>(k)];
    field[10] = '\0';
}

}  // namespace biostat_test
