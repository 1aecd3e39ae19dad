// An analysis run on a data set that its reader accepted, as the program runs it: the entry
// screen shown, the completeness check, then the results screen walked through every view by a
// key script that prints each one to PRINT.OUT.
#pragma once
#include <cstdio>
#include <initializer_list>

#include "fuzz/fuzz_support.h"
#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "store/catalogue.h"
#include "ui/entry_screen.h"
#include "ui/results_screen.h"

namespace fuzz {

// In a key script: F4, then No to "PRINTER OR FILE", so that the report goes to PRINT.OUT.
inline constexpr int print = -1;

using results_screen_run = ui::results_outcome (*)(void* data, const store::catalogue_record& record);

// The keys of a script, print expanded.
inline void script_keys(std::initializer_list<int> script) {
    for (int key : script) {
        if (key == print) {
            platform::memory_keys({platform::key_f4, 'N'});
        } else {
            platform::memory_keys({key});
        }
    }
}

// Every line end of the printed reports is CR LF; a script that prints leaves some report.
inline void print_out_check(bool printed) {
    std::FILE* f = std::fopen("PRINT.OUT", "rb");
    check((f != nullptr) == printed);
    if (f == nullptr) return;
    long length = 0;
    int previous = 0;
    for (int c = std::fgetc(f); c != EOF; previous = c, c = std::fgetc(f)) {
        ++length;
        if (c == '\n') check(previous == '\r');
    }
    std::fclose(f);
    check(length > 0);
}

// Gives false when the data are not complete enough to analyse (the check's message answered);
// otherwise runs the results screen with the script, which must end it with Esc.
inline bool analysis_run(const ui::entry_screen& entry, results_screen_run results, void* data,
                         const store::catalogue_record& record, std::initializer_list<int> script) {
    // Keys left for the reader's messages must not reach the screens.
    platform::memory_console_start();
    std::remove("PRINT.OUT");
    ui::entry_show(entry, data);
    if (!entry.complete(data)) return false;
    script_keys(script);
    check(results(data, record) == ui::results_outcome::menu);
    check(platform::memory_keys_left() == 0);
    bool printed = false;
    for (int key : script) printed = printed || key == print;
    print_out_check(printed);
    return true;
}

}  // namespace fuzz
