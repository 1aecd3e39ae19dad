// The walk over the elements of an entry screen: which element is edited after the key that
// ended the one before, and the completeness check on F2 and at the end.
#pragma once

namespace biostat {

// What an element's editor gives instead of a key when the element is not part of the screen
// now (a line shown only with one group): the walk goes on in the direction it came from.
inline constexpr int element_passed = -100;

struct entry_element {
    int (*edit)(int start_line);  // edits the element from that line, gives the key that ended it
    int (*last_line)();           // the line Up comes back to (nullptr: the only line, 0)
};

// Edits the n elements from the first: Esc gives 27, a complete data set asked for with F2 (or
// left at the end of the last element) gives 13. complete() shows its own message when it fails.
int entry_walk(const entry_element* elements, int n, bool (*complete)());

}  // namespace biostat
