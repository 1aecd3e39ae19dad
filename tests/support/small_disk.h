// Test support for a disk that is really full: a small tmpfs mounted in the current directory
// and made current when the test runs as root; otherwise a file size limit (SIGXFSZ ignored)
// stands in for it. Either way a file may grow by about `room` bytes more and no further.
#pragma once
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace file_test {

struct small_disk {
    bool mounted = false;
    std::filesystem::path outside;
    rlimit old_limit{};
    void (*old_signal)(int) = SIG_DFL;
    bool limited = false;

    small_disk() {
        outside = std::filesystem::current_path();
        std::filesystem::create_directory("disk");
        mounted = ::geteuid() == 0 && ::mount("tmpfs", "disk", "tmpfs", 0, "size=64k") == 0;
        std::filesystem::current_path(outside / "disk");
    }
    // Fills what is left of the disk with the file FILLER,
    // or limits the size of every file to limit bytes where no disk could be mounted.
    void fill(long limit) {
        if (mounted) {
            std::ofstream out("FILLER", std::ios::binary);
            std::string block(4096, 'f');
            while (out.write(block.data(), static_cast<std::streamsize>(block.size()))) {}
            return;
        }
        ::getrlimit(RLIMIT_FSIZE, &old_limit);
        old_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_limit;
        small.rlim_cur = static_cast<rlim_t>(limit);
        limited = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    // Gives back what fill took: FILLER removed, or the file size limit as it was.
    void make_room() {
        if (mounted) std::filesystem::remove("FILLER");
        if (limited) ::setrlimit(RLIMIT_FSIZE, &old_limit);
        if (limited) std::signal(SIGXFSZ, old_signal);
        limited = false;
    }
    ~small_disk() {
        if (limited) ::setrlimit(RLIMIT_FSIZE, &old_limit);
        if (limited) std::signal(SIGXFSZ, old_signal);
        std::filesystem::current_path(outside);
        if (mounted) ::umount2("disk", MNT_DETACH);
    }
    small_disk(const small_disk&) = delete;
    small_disk& operator=(const small_disk&) = delete;
};

}  // namespace file_test
