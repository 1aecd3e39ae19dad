// An entry screen as a table of elements, and the one walk that edits them: Enter and Down go on,
// Up goes back, F2 asks for the analysis, Esc leaves; the completeness check on F2 and at the end.
#pragma once

namespace shell {

// What an element's editor gives instead of a key when the element is not part of the screen
// now (a line shown only with one group): the walk goes on in the direction it came from.
inline constexpr int element_passed = -100;

struct entry_element {
    int (*edit)(void* data, int start_line);  // edits the element from that line; gives the key that ended it
    void (*show)(void* data);                 // draws the element with its value, in display mode
    int (*last_line)(const void* data);       // the line Up from the next element comes back to (nullptr: 0)
};

struct entry_screen {
    const char* title;      // of the key bar
    const char* key_hints;  // the top row
    const entry_element* elements;
    int element_count;
    bool (*complete)(void* data);       // shows its own message when the data cannot be analysed
    bool (*may_leave)(void* data);      // asked on Esc, e.g. whether changes may be dropped (nullptr: yes)
};

// The key bar and every element in display mode.
void entry_show(const entry_screen& screen, void* data);

// Edits the elements from the first: Esc gives 27, complete data asked for with F2 (or left at
// the end of the last element) give 13.
int entry_walk(const entry_screen& screen, void* data);

}  // namespace shell
