// Questions about the pictures of the trial screens, on the shared pictures (screen_test): a
// text at its place, a picture as text, a centred box.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/memory_console.h"
#include "platform/video.h"
#include "tests/support/cp437_text.h"
#include "tests/support/screen_shots.h"

namespace trials_test {

// The first picture, from `from` on, with text at row and col; -1 when there is none.
inline int shot_with(const std::string& text, int row, int col, int from = 0) {
    for (int k = from; k < static_cast<int>(screen_test::shots.size()); ++k) {
        const std::string& shot = screen_test::shots[static_cast<std::size_t>(k)];
        if (screen_test::shot_bytes(shot, row, col, static_cast<int>(text.size())) == text) return k;
    }
    return -1;
}

// Picture k as text, or the screen now when there is no picture k.
inline std::string shot_dump(int k) {
    if (k < 0 || k >= static_cast<int>(screen_test::shots.size()))
        return "(no such picture)\n" + platform::screen_dump();
    return screen_test::shot_text(screen_test::shots[static_cast<std::size_t>(k)]);
}

// The first picture, from `from` on, of the centred box with this title and these lines, each
// at the place the box layout gives it; -1 when there is none.
inline int box_shot(const std::string& title, const std::vector<std::string>& lines, int from = 0) {
    std::size_t inner = std::max<std::size_t>(13, title.size());
    for (const std::string& line : lines) inner = std::max(inner, line.size());
    int w = static_cast<int>(inner) + 2;
    int n = static_cast<int>(lines.size());
    int top = (23 - n) / 2;   // the top border's row
    int left = (78 - w) / 2;  // the left border's column
    for (int k = from; k < static_cast<int>(screen_test::shots.size()); ++k) {
        const std::string& shot = screen_test::shots[static_cast<std::size_t>(k)];
        int title_col = (w - static_cast<int>(title.size())) / 2 + left + 1;
        bool found = screen_test::shot_bytes(shot, top, left, 1) == screen_test::cp437("╔") &&
                     screen_test::shot_bytes(shot, top, title_col, static_cast<int>(title.size())) == title;
        for (int line = 0; line < n && found; ++line) {
            const std::string& text = lines[static_cast<std::size_t>(line)];
            found = screen_test::shot_bytes(shot, top + 1 + line, left + 2, static_cast<int>(text.size())) == text;
        }
        if (found) return k;
    }
    return -1;
}

}  // namespace trials_test
