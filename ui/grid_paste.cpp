// grid_paste: pasted rows of values into the cells of a grid, from the cell where the paste began:
// every value checked first, then all of them put in, or none.
#include <cstdint>
#include <vector>

#include "ui/bottom_message.h"
#include "ui/grid_cells.h"
#include "ui/paste.h"

namespace ui {
namespace {

// A value checked and where it goes.
struct checked_value {
    int index;
    double real;
    std::int32_t count;
};

}  // namespace

void grid_paste(const grid_cells& cells, int rows, int columns, int w, int r0, int c0, int first_column) {
    paste_text paste = paste_read();
    if (paste.cut) {
        paste_too_much();
        return;
    }
    bool reals = cells.reals != nullptr;
    std::vector<paste_value> values = paste_split(paste.bytes, paste_commas_separate(paste.bytes, reals));
    paste_labels skipped = paste_skip_labels(values);
    std::vector<checked_value> checked;
    for (const paste_value& v : values) {
        int r = r0 + v.row, c = c0 + v.column;
        checked_value value{cells.per_column * c + r, 0.0, 0};
        int why = paste_outside;
        if (r < rows && c < columns) {
            why = reals ? paste_real(v.text, w, value.real) : paste_integer(v.text, w, value.count);
        } else if (v.text.empty()) {
            continue;  // an empty value beyond the grid asks nothing of it
        }
        if (why != paste_number_ok) {
            paste_refused(r + 1, c + first_column, v.text, why);
            return;
        }
        checked.push_back(value);
    }
    for (const checked_value& v : checked) {
        if (reals) cells.reals[v.index] = v.real;
        else cells.counts[v.index] = v.count;
    }
    if (skipped != paste_labels::none) bottom_message_show(paste_labels_text(skipped));
}

}  // namespace ui
