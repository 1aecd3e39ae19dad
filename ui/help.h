// The help page: a text file shown over the work area until a key; looked for in the current
// directory, then beside the program, then in the installed help folder.
#pragma once

namespace ui {

// Shows rows 2 to 22 from the file, waits for a key and puts the work area back; a file that
// cannot be opened gives a small box instead. Gives 0.
int help_show(const char* file_name);

}  // namespace ui
