// An entry screen or form as a table of elements, and the one walk that edits them: Enter and Down
// go on, Up goes back, F2 asks for the analysis (or, on a form that computes, computes in place),
// Esc leaves (asking first when the data were changed); the completeness check on F2 and at the
// end.
#pragma once
#include <cstdint>
#include <cstring>

#include "platform/key_codes.h"

namespace ui {

struct entry_element {
    // Edits the element from that line and gives the key that ended it; key_none when the element
    // is not part of the screen now (a line shown only with one group): the walk then goes on in
    // the direction it came from.
    platform::key (*edit)(void* data, int start_line);
    void (*show)(void* data);            // draws the element with its value, in display mode
    int (*last_line)(const void* data);  // the line Up from the next element comes back to (nullptr: 0)
};

struct entry_screen {
    const char* title;      // of the key bar
    const char* key_hints;  // the top row
    const entry_element* elements;
    int element_count;
    // Shows its own message when the data cannot be analysed (nullptr: the data always can).
    bool (*complete)(void* data);
    // Writes the data set as the screen edits it into out (at most entry_state_limit bytes) and
    // gives the size; nullptr: Esc always leaves at once.
    int (*state)(const void* data, unsigned char* out);

    // What sets a form apart from the entry screens of the analyses; none of it by default.
    // A form that computes in place: F2, and Enter or Down on the last element, compute instead
    // of ending the walk, which goes on at the element whose value the computation refused (its
    // message shown), or where it was when compute gives -1.
    int (*compute)(void* data) = nullptr;
    // With compute: F4 computes as F2 does and prints what was computed when nothing was refused.
    void (*print)(void* data) = nullptr;
    // A key that ends the walk with entry_outcome::aside (key_none: none).
    platform::key aside_key = platform::key_none;
    // Up on the first element ends the walk with entry_outcome::back (false: it stays there).
    bool up_leaves = false;
};

inline constexpr int entry_state_limit = 8192;

// The state of a data set that is one record of type T, its bytes as they stand.
template <typename T>
int entry_state_of(const void* data, unsigned char* out) {
    static_assert(sizeof(T) <= entry_state_limit);
    std::memcpy(out, data, sizeof(T));
    return static_cast<int>(sizeof(T));
}

// A 64-bit FNV-1a digest of the bytes: the state of a data set far larger than the kit keeps
// (thousands of rows), which tells as well whether it changed.
std::uint64_t entry_digest(const void* bytes, std::size_t size);

// The state of a data set of type T as the digest of its bytes.
template <typename T>
int entry_digest_of(const void* data, unsigned char* out) {
    std::uint64_t digest = entry_digest(data, sizeof(T));
    std::memcpy(out, &digest, sizeof digest);
    return static_cast<int>(sizeof digest);
}

// Builds the state of a data set field by field: the fields that tell it apart, and for its
// large arrays their digest.
class entry_state_writer {
public:
    explicit entry_state_writer(unsigned char* out) : start_(out), at_(out) {}
    void put(const void* bytes, std::size_t size) {
        std::memcpy(at_, bytes, size);
        at_ += size;
    }
    void put_digest(const void* bytes, std::size_t size) {
        std::uint64_t digest = entry_digest(bytes, size);
        put(&digest, sizeof digest);
    }
    int size() const { return static_cast<int>(at_ - start_); }

private:
    unsigned char* start_;
    unsigned char* at_;
};

// How a walk ended: left with Esc, with complete data to analyse, with the screen's aside key, or
// backwards with Up on the first element.
enum class entry_outcome { left, analyse, aside, back };

// The key bar and every element in display mode.
void entry_show(const entry_screen& screen, void* data);

// Edits the elements from the first: Esc leaves, complete data asked for with F2 (or left at the
// end of the last element) are to be analysed. Esc on data changed since the walk began asks
// "Leave without saving the changes?" (No highlighted); No edits the same element again.
entry_outcome entry_walk(const entry_screen& screen, void* data);

// The same from element `element` (from its line `line`, 0-based), which is left at the element
// the walk ended on: a walk whose data could not be saved goes on where the analysis was asked for.
entry_outcome entry_walk_from(const entry_screen& screen, void* data, int& element, int line = 0);

}  // namespace ui
