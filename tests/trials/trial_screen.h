// The memory console for the trial screens, with a picture of the screen taken each time a key
// is waited for, so that a box can be looked at while it is open.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "ui/screen.h"

namespace trials_test {

inline std::vector<std::string> shots;
inline platform::console_backend shooting_backend{};
inline void (*memory_present)() = nullptr;

inline void take_shot() {
    shots.emplace_back(reinterpret_cast<const char*>(platform::video_memory()), platform::video_bytes);
    memory_present();
}

inline void screen_start() {
    platform::memory_console_start();
    shooting_backend = platform::console();
    memory_present = shooting_backend.present;
    shooting_backend.present = take_shot;
    platform::console_use(&shooting_backend);
    shots.clear();
    ui::attr_normal();
}

inline std::string shot_bytes(const std::string& shot, int row, int col, int count) {
    std::string out;
    for (int c = col; c < col + count; ++c) out += shot[static_cast<std::size_t>((row * platform::screen_cols + c) * 2)];
    return out;
}

inline unsigned char shot_attr(const std::string& shot, int row, int col) {
    return static_cast<unsigned char>(shot[static_cast<std::size_t>((row * platform::screen_cols + col) * 2 + 1)]);
}

// The first picture, from `from` on, with text at row and col; -1 when there is none.
inline int shot_with(const std::string& text, int row, int col, int from = 0) {
    for (int k = from; k < static_cast<int>(shots.size()); ++k) {
        if (shot_bytes(shots[static_cast<std::size_t>(k)], row, col, static_cast<int>(text.size())) == text) return k;
    }
    return -1;
}

// How many pictures show text anywhere.
inline int shots_showing(const std::string& text) {
    int count = 0;
    for (const std::string& shot : shots) {
        bool found = false;
        for (int row = 0; row < platform::screen_rows && !found; ++row) {
            found = shot_bytes(shot, row, 0, platform::screen_cols).find(text) != std::string::npos;
        }
        count += found ? 1 : 0;
    }
    return count;
}

inline std::string shot_dump(int k) {
    if (k < 0 || k >= static_cast<int>(shots.size())) return "(no such picture)\n" + platform::screen_dump();
    std::string out;
    for (int row = 0; row < platform::screen_rows; ++row) {
        out += shot_bytes(shots[static_cast<std::size_t>(k)], row, 0, platform::screen_cols) + "\n";
    }
    return out;
}

}  // namespace trials_test

namespace trials_test {

// The first picture, from `from` on, of the centred box with this title and these lines, each
// at the place the box layout gives it; -1 when there is none.
inline int box_shot(const std::string& title, const std::vector<std::string>& lines, int from = 0) {
    std::size_t inner = std::max<std::size_t>(13, title.size());
    for (const std::string& line : lines) inner = std::max(inner, line.size());
    int w = static_cast<int>(inner) + 2;
    int n = static_cast<int>(lines.size());
    int top = (23 - n) / 2 + 1;   // 1-based
    int left = (78 - w) / 2 + 1;  // 1-based
    for (int k = from; k < static_cast<int>(shots.size()); ++k) {
        const std::string& shot = shots[static_cast<std::size_t>(k)];
        int title_col = (w - static_cast<int>(title.size())) / 2 + left + 1;
        bool found = shot_bytes(shot, top - 1, left - 1, 1) == "\xC9" &&
                     shot_bytes(shot, top - 1, title_col - 1, static_cast<int>(title.size())) == title;
        for (int line = 0; line < n && found; ++line) {
            const std::string& text = lines[static_cast<std::size_t>(line)];
            found = shot_bytes(shot, top + line, left + 1, static_cast<int>(text.size())) == text;
        }
        if (found) return k;
    }
    return -1;
}

}  // namespace trials_test
