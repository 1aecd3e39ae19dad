// Writing files so that a crash, a full disk or a write-protected directory never leaves a
// truncated one: whole files through a temporary file of the same directory renamed over the
// old one; appends cut back to the old length when they fail. Every step passes the fault hook.
#pragma once
#include <cstddef>
#include <cstdio>

namespace store {

inline constexpr int file_name_limit = 240;
inline constexpr int file_path_limit = 4096;  // a name once its symbolic links are followed

// A file open for reading, closed when it goes out of scope; file is nullptr when it could not
// be opened, special set besides when it is a FIFO, a device or a directory (never waited for).
struct input_file {
    std::FILE* file = nullptr;
    bool special = false;

    explicit input_file(const char* name);
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;
    ~input_file() {
        if (file != nullptr) std::fclose(file);
    }
};

// A whole-file rewrite in progress: write into file, then commit or let it go. The temporary
// file has no name until it is committed where the file system allows that (O_TMPFILE), so a
// program killed meanwhile leaves nothing behind; else it is NAME.<pid>.tmp, which the next
// program removes (stale_temporaries_remove). A name that is a symbolic link is rewritten
// through it: the new file goes beside the link's target and is renamed over the target.
struct file_rewrite {
    std::FILE* file = nullptr;
    char name[file_path_limit] = {};  // the file replaced: the target of a link
    char temp_name[file_path_limit + 24] = {};
    bool unnamed = false;  // temp_name is given to the file only on commit
    bool failed = false;

    file_rewrite() = default;
    file_rewrite(const file_rewrite&) = delete;
    file_rewrite& operator=(const file_rewrite&) = delete;
    ~file_rewrite();  // an uncommitted temporary file is closed and removed
};

// Creates the temporary file beside name; false when it cannot be created, or when name is
// there but is not a regular file. With fresh set, name itself is replaced whatever it is
// (a file, a symbolic link, a FIFO) but a directory, and a link is never followed.
bool rewrite_open(file_rewrite& w, const char* name, bool fresh = false);
void rewrite_put(file_rewrite& w, const void* bytes, std::size_t size);
// Flushes, syncs and closes the temporary file and renames it over name; its modification time
// is the clock's to the nanosecond, so that every file written is told from the one before.
// False when any step (or an earlier write) failed: the temporary file is removed and the old
// file left as it was.
bool rewrite_commit(file_rewrite& w);

// Replaces the whole file with size bytes: 0, or -2 when it could not be written.
int file_replace(const char* name, const unsigned char* bytes, std::size_t size);

// Writes a new file of size bytes under name, replacing the entry that had the name (never
// writing through a symbolic link): 0, or -2 when it could not be written.
int file_create_fresh(const char* name, const unsigned char* bytes, std::size_t size);

// Rewrites the file with the bytes from offset to offset + cut replaced by size bytes (none to
// take bytes out): 0, -1 the file cannot be read, -2 it could not be written.
int file_splice(const char* name, long offset, long cut, const unsigned char* bytes, std::size_t size);

// An append in progress: the file grows from old_length; commit syncs and closes it, or cuts it
// back to old_length (removing it when it was created) when anything failed.
struct file_append {
    std::FILE* file = nullptr;
    char name[file_name_limit + 1] = {};
    long old_length = 0;
    bool created = false;
    bool failed = false;

    file_append() = default;
    file_append(const file_append&) = delete;
    file_append& operator=(const file_append&) = delete;
    ~file_append();  // an uncommitted append is cut back
};

// Creates the file if need be; false also when name is not a regular file.
bool append_open(file_append& a, const char* name);
bool append_commit(file_append& a);

// Removes the NAME.<pid>.tmp files of the current directory whose program no longer runs:
// what a save killed between naming its temporary file and renaming it left behind.
void stale_temporaries_remove();

}  // namespace store
