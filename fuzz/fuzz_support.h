// What the file fuzz targets share: the input put into a file, a file's length, a check that
// stops the fuzzer, a scratch directory made the current one, and the first byte of an input
// choosing which file it is.
#pragma once
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/memory_console.h"

namespace fuzz {

inline void put_file(const char* name, const std::uint8_t* bytes, std::size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(bytes, 1, size, f) != size) std::abort();
    std::fclose(f);
}

inline long file_size(const char* name) {
    struct stat st {};
    return ::stat(name, &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

inline void check(bool ok) {
    if (!ok) __builtin_trap();
}

// In the folder for temporary files: TMPDIR, or /tmp without it.
inline std::string scratch_directory;

// Removed with what it holds when the program ends normally; kept after a crash.
inline void scratch_directory_remove() {
    if (chdir("/") != 0) return;
    auto remove = [](const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); };
    nftw(scratch_directory.c_str(), remove, 16, FTW_DEPTH | FTW_PHYS);
}

inline void scratch_directory_enter() {
    const char* folder = std::getenv("TMPDIR");
    scratch_directory = std::string(folder != nullptr && folder[0] != '\0' ? folder : "/tmp") + "/corvale_fuzz_XXXXXX";
    if (mkdtemp(scratch_directory.data()) == nullptr || chdir(scratch_directory.c_str()) != 0) std::abort();
    std::atexit(scratch_directory_remove);
}

// One kind of file: the bytes of an input after its first.
using file_case = void (*)(const std::uint8_t* bytes, int size);

// Runs the case the first byte chooses (modulo their number) on a fresh memory console.
inline void file_case_run(const std::uint8_t* data, std::size_t size, const file_case* cases, int count) {
    if (size == 0 || size > 8000) return;
    platform::memory_console_start();
    cases[data[0] % count](data + 1, static_cast<int>(size - 1));
}

}  // namespace fuzz
