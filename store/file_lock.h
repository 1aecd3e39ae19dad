// An exclusive advisory lock (flock) on a catalogue or a trial file for the length of one
// read-modify-write, so that two programs working in one folder never lose each other's
// records. A file that is renamed over while a program waits for its lock is opened again, so
// the lock is always held on the file that the name stands for.
#pragma once

namespace store {

struct file_lock {
    int fd = -1;           // the locked file, open for reading and writing; -1 when not held
    bool created = false;  // this lock created the file (it was missing)
    bool special = false;  // the name is a FIFO, a device or a directory: refused, not locked

    file_lock() = default;
    file_lock(const file_lock&) = delete;
    file_lock& operator=(const file_lock&) = delete;
    ~file_lock();
};

// Waits for the lock on name, creating the file when create is set. False when the file is
// missing (and create is not set), is not a regular file, or cannot be opened. A process holds
// one such lock at a time (another open of the same file would wait for itself).
bool file_lock_take(file_lock& lock, const char* name, bool create);

}  // namespace store
