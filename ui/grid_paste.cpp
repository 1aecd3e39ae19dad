// grid_paste: pasted rows of values into the cells of a grid, from the cell where the paste began.
#include "ui/grid_cells.h"
#include "ui/paste.h"

namespace ui {

void grid_paste(const grid_cells& cells, int rows, int columns, int w, int r0, int c0, int first_column) {
    paste_text paste = paste_read();
    if (paste.cut) {
        paste_too_much();
        return;
    }
    bool reals = cells.reals != nullptr;
    for (const paste_value& v : paste_split(paste.bytes, paste_commas_separate(paste.bytes, reals))) {
        int r = r0 + v.row, c = c0 + v.column;
        int why = paste_outside;
        if (r < rows && c < columns) {
            int index = cells.per_column * c + r;
            why = reals ? paste_real(v.text, w, cells.reals[index]) : paste_integer(v.text, w, cells.counts[index]);
        } else if (v.text.empty()) {
            continue;  // an empty value beyond the grid asks nothing of it
        }
        if (why != paste_number_ok) {
            paste_refused(r + 1, c + first_column, v.text, why);
            return;
        }
    }
}

}  // namespace ui
