// An entry screen as a table of elements, and the one walk that edits them: Enter and Down go on,
// Up goes back, F2 asks for the analysis, Esc leaves (asking first when the data were changed);
// the completeness check on F2 and at the end.
#pragma once
#include <cstring>

namespace ui {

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
    bool (*complete)(void* data);  // shows its own message when the data cannot be analysed
    // Writes the data set as the screen edits it into out (at most entry_state_limit bytes) and
    // gives the size; nullptr: Esc always leaves at once.
    int (*state)(const void* data, unsigned char* out);
};

inline constexpr int entry_state_limit = 8192;

// The state of a data set that is one record of type T, its bytes as they stand.
template <typename T>
int entry_state_of(const void* data, unsigned char* out) {
    static_assert(sizeof(T) <= entry_state_limit);
    std::memcpy(out, data, sizeof(T));
    return static_cast<int>(sizeof(T));
}

// The key bar and every element in display mode.
void entry_show(const entry_screen& screen, void* data);

// Edits the elements from the first: Esc gives 27, complete data asked for with F2 (or left at
// the end of the last element) give 13. Esc on data changed since the walk began asks "Leave
// without saving the changes?" (No highlighted); No edits the same element again.
int entry_walk(const entry_screen& screen, void* data);

// The same from element `element` (its first line), which is left at the element the walk ended
// on: a walk whose data could not be saved goes on where the analysis was asked for.
int entry_walk_from(const entry_screen& screen, void* data, int& element);

}  // namespace ui
