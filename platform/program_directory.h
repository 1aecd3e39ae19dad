// The directory the running program was started from, where its companion programs are.
#pragma once
#include <string>

namespace platform {

// The directory of the running program's file (from /proc/self/exe), without a trailing slash;
// "." when it cannot be read. Tests may put another directory in its place.
std::string program_directory();

// Makes program_directory give dir; an empty dir goes back to the running program's own.
void program_directory_set(const std::string& dir);

}  // namespace platform
