// The random source: getrandom(2) (the kernel's generator, never predictable from the clock or
// from earlier draws), /dev/urandom where the call is missing; or the sequence a test has set.
#include "platform/random_source.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

enum class source_kind { system, fixed, failing };

source_kind kind = source_kind::system;
std::uint64_t fixed_state = 0;

// SplitMix64 (Steele, Lea and Flood 2014): a full-period sequence of well-mixed words.
std::uint64_t fixed_word() {
    std::uint64_t z = (fixed_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

bool urandom_fill(unsigned char* out, std::size_t size) {
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::read(fd, out + done, size - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return done == size;
}

bool system_fill(unsigned char* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t got = ::getrandom(out + done, size - done, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && errno == ENOSYS) return urandom_fill(out + done, size - done);
        if (got <= 0) return false;
        done += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace

bool random_fill(void* out, std::size_t size) {
    auto* bytes = static_cast<unsigned char*>(out);
    switch (kind) {
    case source_kind::system: return system_fill(bytes, size);
    case source_kind::failing: return false;
    case source_kind::fixed: break;
    }
    for (std::size_t k = 0; k < size; k += 8) {
        std::uint64_t word = fixed_word();
        for (std::size_t b = 0; b < 8 && k + b < size; ++b) bytes[k + b] = static_cast<unsigned char>(word >> (8 * b));
    }
    return true;
}

void random_fixed(std::uint64_t seed) {
    kind = source_kind::fixed;
    fixed_state = seed;
}

void random_failing() { kind = source_kind::failing; }

void random_system() { kind = source_kind::system; }

}  // namespace platform
