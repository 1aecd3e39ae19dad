// The message boxes of the store's notices, in the words the screens have always used.
#include "ui/store_notices.h"

#include "ui/box.h"

namespace ui {

// Turns each notice of the store into a message box with its own title and lines.
// store_notices_on_screen hands this function to the store, which from then on reports through it.
// The number passed to message_box must match the length of the lines array beside it, so a line
// added to a text needs the count raised as well. The switch has no default: a notice without a
// case shows nothing.
void show_store_notice(store::notice n) {
    switch (n) {
    case store::notice::catalogue_empty: {
        const char* lines[] = {"  This list is empty.", "Use option CREATE first."};
        message_box("", 2, lines);
        return;
    }
    case store::notice::too_many_data_sets: {
        const char* lines[] = {"There are too many data sets for", " this option. Please delete one",
                               "   before creating a new one."};
        message_box("", 3, lines);
        return;
    }
    case store::notice::saved_as_new: {
        const char* lines[] = {"This data set was changed or deleted by another program;",
                               "your data were saved as a new data set."};
        message_box("PLEASE NOTE", 2, lines);
        return;
    }
    case store::notice::not_deleted: {
        const char* lines[] = {"This data set was changed or deleted by another program;", "nothing was deleted."};
        message_box("PLEASE NOTE", 2, lines);
        return;
    }
    case store::notice::unable_to_write: {
        const char* lines[] = {"Unable to write on the disk"};
        message_box("", 1, lines);
        return;
    }
    case store::notice::data_damaged: {
        const char* lines[] = {"These data are damaged on disk!"};
        message_box("ERROR", 1, lines);
        return;
    }
    case store::notice::data_no_longer_on_disk: {
        const char* lines[] = {"These data are no longer on disk!"};
        message_box("ERROR", 1, lines);
        return;
    }
    }
}

// Only registers the handler; no box is drawn until the store has something to report.
void store_notices_on_screen() { store::notices_to(show_store_notice); }

}  // namespace ui
