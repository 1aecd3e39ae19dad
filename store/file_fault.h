// Fault injection for the write paths of the data files, catalogues and reports: tests make the
// n-th step from now (opening, each write, flushing, syncing, closing, renaming) fail as a full
// or write-protected disk would.
#pragma once

namespace store {

// The n-th step from now fails (1 the next one); 0 makes none fail. Every step after the
// failing one succeeds again.
void file_fault_at(int n);

// The n-th step from now ends the process at once with status file_fault_exit_status, as a
// kill -9 there would: for crash tests, in a child process. 0 turns it off.
inline constexpr int file_fault_exit_status = 86;
void file_fault_exit_at(int n);

// Counts one step of a write path; true when it must fail.
bool file_fault_step();

// One step of a write path: false (errno ENOSPC) when the injected fault falls on it, else the
// step's own result ok. A write or sync that is made to fail has been done all the same, the
// worst a failing disk can do.
bool file_step_ok(bool ok);

// Steps counted since the last file_fault_at.
int file_fault_steps();

}  // namespace store
