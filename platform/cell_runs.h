// Which cells of the screen changed since it was last sent: runs of changed cells, row by row.
#pragma once
#include <cstdint>

#include "platform/video.h"

namespace platform {

struct cell_run {
    int row = 0, col = 0, count = 0;
};

// At most every other cell of a row can start a run.
inline constexpr int max_cell_runs = screen_rows * (screen_cols / 2);

struct cell_runs {
    cell_run runs[max_cell_runs];
    int count = 0;
};

// The cells (character and attribute, laid out as video memory) where now differs from sent, as
// the longest runs of neighbouring changed cells within each row, top to bottom, left to right.
void changed_runs(const std::uint8_t* sent, const std::uint8_t* now, cell_runs& out);

}  // namespace platform
