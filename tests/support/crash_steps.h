// Test support for crashes: an operation run in a child process that ends at once (as a kill -9
// would) after its 1st, 2nd, ... step of writing, with the files checked after each end; and
// the check that every record of a catalogue has its data file.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "store/catalogue_table.h"
#include "store/file_fault.h"
#include "store/file_write.h"

namespace file_test {

// Runs operation in a child ended at each step in turn until a run gets through; check runs
// after every child, given the step (0 for the run that got through). Gives the number of
// runs that were cut short.
inline int crash_at_each_step(const std::function<void()>& setup, const std::function<void()>& operation,
                              const std::function<void(int step)>& check) {
    for (int step = 1; step < 100; ++step) {
        setup();
        pid_t child = ::fork();
        if (child == 0) {
            store::file_fault_exit_at(step);
            operation();
            ::_exit(0);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
            ADD_FAILURE() << "the child did not end by itself at step " << step;
            return step;
        }
        bool cut = WEXITSTATUS(status) == store::file_fault_exit_status;
        check(cut ? step : 0);
        if (!cut) return step - 1;
    }
    ADD_FAILURE() << "the operation never got through";
    return 0;
}

// Names of the data files "<prefix><n>.DAT" of the records a catalogue lists whose file is
// missing or shorter than min_size: empty when every record has its data.
inline std::string records_without_data(const char* catalogue, const char* prefix, long min_size) {
    store::catalogue_table table;
    std::string missing;
    if (!store::catalogue_table_load(catalogue, table)) return missing;
    for (int k = 0; k < table.count; ++k) {
        if (!table.listed[k]) continue;
        std::string name = prefix + std::to_string(table.records[k].number) + ".DAT";
        std::error_code error;
        auto size = std::filesystem::file_size(name, error);
        if (error || static_cast<long>(size) < min_size) missing += name + " ";
    }
    return missing;
}

// The temporary files left in the current directory once the next program has started.
inline std::string temporaries_after_start() {
    store::stale_temporaries_remove();
    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.path().extension() == ".tmp") left += entry.path().filename().string() + " ";
    return left;
}

}  // namespace file_test
