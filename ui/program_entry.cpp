// Program entry: the argument copy, the module table compared in order, the exit status.
#include "ui/program_entry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "store/file_write.h"
#include "ui/store_notices.h"

namespace ui {
namespace {

// Picks a module by comparing argument 1 with the table and runs it between the table's
// screen_start and screen_end. A table with copies_arguments set has the arguments copied first,
// and a copy that fails ends the program before the screen is started. The limit here includes the
// empty argument 0, which leaves room for 63 others.
constexpr int max_arguments = 64;

// The program's own copy of its arguments; argument 0 is an empty string.
struct argument_list {
    // Counts the filled slots only, so a copy that stops halfway is still freed correctly.
    int count = 0;
    char* values[max_arguments] = {};
    ~argument_list() {
        for (int i = 0; i < count; ++i) std::free(values[i]);
    }
};

bool argument_add(argument_list& list, const char* text) {
    if (list.count == max_arguments) return false;
    std::size_t size = std::strlen(text) + 1;
    // The destructor releases this with std::free, so whatever argument_allocate points to must
    // return memory that std::free accepts.
    void* room = argument_allocate(size);
    if (room == nullptr) return false;
    std::memcpy(room, text, size);
    list.values[list.count++] = static_cast<char*>(room);
    return true;
}

bool arguments_copy(argument_list& list, int argc, char** argv) {
    if (!argument_add(list, "")) return false;
    for (int i = 1; i < argc; ++i) {
        // A null entry is skipped and leaves no gap: the arguments after it move down by one.
        if (argv[i] != nullptr && !argument_add(list, argv[i])) return false;
    }
    return true;
}

}  // namespace

void* (*argument_allocate)(std::size_t size) = std::malloc;

int module_choose(const char* argument, const program_entry_table& table) {
    for (int i = 0; i < table.module_count; ++i) {
        if (std::strcmp(argument, table.modules[i].argument) == 0) return i;
    }
    return -1;
}

int program_entry(int argc, char** argv, const program_entry_table& table) {
    argument_list arguments;
    const char* argument_1 = nullptr;
    if (table.copies_arguments) {
        if (!arguments_copy(arguments, argc, argv)) {
            std::fputs("Too many args.", stderr);
            return status_too_many_args;
        }
        // The count includes argument 0, so 2 means that one real argument was given.
        if (arguments.count >= 2) argument_1 = arguments.values[1];
    } else if (argc >= 2) {
        argument_1 = argv[1];
    }
    if (argument_1 == nullptr) return status_normal;
    int module = module_choose(argument_1, table);
    if (module < 0) return status_normal;
    // When the start fails, screen_end is not called.
    if (!table.screen_start()) {
        std::fprintf(stderr, "%s: the standard input and output must be a terminal\n", table.program);
        return status_no_terminal;
    }
    store::stale_temporaries_remove();  // left by a program killed in the middle of a save
    store_notices_on_screen();
    table.modules[module].run();
    table.screen_end();
    return status_normal;
}

}  // namespace ui
