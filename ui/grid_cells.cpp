// Cells and headings of the grids.
#include "ui/grid_cells.h"

#include "ui/field.h"
#include "ui/field_cell.h"
#include "ui/frame.h"
#include "ui/grid.h"

namespace ui {
namespace {

// With per_column 5, row 1 of column 2 is at 5 * 2 + 1 = 11. The indices are not checked here.
int index_of(const grid_cells& cells, int r, int c) { return cells.per_column * c + r; }

}  // namespace

void grid_cell_show(const grid_cells& cells, int r, int c, int w, cell at) {
    int index = index_of(cells, r, c);
    // A non-null counts decides that the cells are integers; reals is used only when counts is
    // null.
    if (cells.counts != nullptr) field_integer(cells.counts + index, w, at, cells.help_file, mode_display);
    else field_real(cells.reals + index, w, at, cells.help_file, mode_display);
}

platform::key grid_cell_edit(const grid_cells& cells, int r, int c, int w, cell at) {
    int index = index_of(cells, r, c);
    if (cells.counts != nullptr) return cell_integer(cells.counts + index, w, at, cells.help_file);
    return cell_real(cells.reals + index, w, at, cells.help_file);
}

void grid_headings(char* const* headings, int columns, cell first) {
    if (headings == nullptr) return;
    for (int k = 0; k < columns; ++k) {
        if (headings[k] == nullptr) continue;
        // Rewrites the caller's buffer, so a string literal must not be passed as a heading.
        centre_text(headings[k], 10);
        // Ten characters in steps of 12 leave two columns between headings.
        put_at({first.row, first.col + 12 * k}, headings[k]);
    }
}

}  // namespace ui
