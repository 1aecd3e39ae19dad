// Runs of changed cells between the cells last sent and the cells now in the buffer.
#include "platform/cell_runs.h"

namespace platform {
namespace {

bool cell_changed(const std::uint8_t* sent, const std::uint8_t* now, int row, int col) {
    int at = (row * screen_cols + col) * 2;
    return sent[at] != now[at] || sent[at + 1] != now[at + 1];
}

}  // namespace

void changed_runs(const std::uint8_t* sent, const std::uint8_t* now, cell_runs& out) {
    out.count = 0;
    for (int row = 0; row < screen_rows; ++row) {
        int col = 0;
        while (col < screen_cols) {
            if (!cell_changed(sent, now, row, col)) {
                ++col;
                continue;
            }
            int start = col;
            while (col < screen_cols && cell_changed(sent, now, row, col)) ++col;
            out.runs[out.count++] = cell_run{row, start, col - start};
        }
    }
}

}  // namespace platform
