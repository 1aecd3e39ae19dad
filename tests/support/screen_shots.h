// Screen test support: the memory console with a picture of the screen taken each time a key is
// waited for, so that a box can be looked at while it is open, and questions about a picture.
#pragma once

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "ui/screen.h"
#include "ui/store_notices.h"

namespace screen_test {

inline std::vector<std::string> shots;
inline platform::console_backend shooting_backend{};
inline void (*memory_present)() = nullptr;

inline std::string screen_now() {
    return std::string(reinterpret_cast<const char*>(platform::video_memory()), platform::video_bytes);
}

inline void take_shot() {
    shots.push_back(screen_now());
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
    ui::store_notices_on_screen();
}

inline unsigned char shot_char(const std::string& shot, int row, int col) {
    return static_cast<unsigned char>(shot[(row * platform::screen_cols + col) * 2]);
}
inline unsigned char shot_attr(const std::string& shot, int row, int col) {
    return static_cast<unsigned char>(shot[(row * platform::screen_cols + col) * 2 + 1]);
}
inline std::string shot_bytes(const std::string& shot, int row, int col, int count) {
    std::string out;
    for (int c = col; c < col + count && c < platform::screen_cols; ++c)
        out += static_cast<char>(shot_char(shot, row, c));
    return out;
}
inline std::string shot_row(const std::string& shot, int row) {
    return shot_bytes(shot, row, 0, platform::screen_cols);
}
inline bool shot_has(const std::string& shot, const std::string& text) {
    for (int r = 0; r < platform::screen_rows; ++r)
        if (shot_row(shot, r).find(text) != std::string::npos) return true;
    return false;
}
// True when every cell from col for count cells has the attribute.
inline bool shot_attrs(const std::string& shot, int row, int col, int count, unsigned char attr) {
    for (int c = col; c < col + count; ++c)
        if (shot_attr(shot, row, c) != attr) return false;
    return true;
}
// The picture as text, one row a line, for failure messages.
inline std::string shot_text(const std::string& shot) {
    std::string out;
    for (int r = 0; r < platform::screen_rows; ++r) out += shot_row(shot, r) + "\n";
    return out;
}
// How many pictures show the text somewhere: a box waits for one key, so this counts the boxes
// that showed it.
inline int shots_showing(const std::string& text) {
    int n = 0;
    for (const std::string& shot : shots) n += shot_has(shot, text) ? 1 : 0;
    return n;
}
// The first picture that shows the text, or -1.
inline int first_shot_with(const std::string& text) {
    for (std::size_t i = 0; i < shots.size(); ++i)
        if (shot_has(shots[i], text)) return static_cast<int>(i);
    return -1;
}

}  // namespace screen_test
