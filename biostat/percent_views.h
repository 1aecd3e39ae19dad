// The four views of a table report, counts, row %, column % and overall %, switched by F5 to F7:
// each key shows its percentage, or the counts again from its own view.
#pragma once

#include "platform/key_codes.h"
#include "report/report_sink.h"
#include "shell/results_screen.h"

namespace biostat {

enum percent_mode { counts_view = 0, row_view = 1, column_view = 2, total_view = 3, percent_view_count = 4 };

struct percent_view_table {
    shell::results_view views[percent_view_count];
};

// The view table of a screen whose report writer takes the display mode.
template <void (*write)(const report::sink& out, void* results, percent_mode mode)>
constexpr percent_view_table percent_views() {
    constexpr auto f5 = platform::key_f5;
    constexpr auto f6 = platform::key_f6;
    constexpr auto f7 = platform::key_f7;
    auto counts = [](const report::sink& out, void* results) { write(out, results, counts_view); };
    auto row = [](const report::sink& out, void* results) { write(out, results, row_view); };
    auto column = [](const report::sink& out, void* results) { write(out, results, column_view); };
    auto total = [](const report::sink& out, void* results) { write(out, results, total_view); };
    return {{
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Tot %", nullptr, counts, counts,
         {{f5, row_view}, {f6, column_view}, {f7, total_view}}},
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Count  <F6>=Col %  <F7>=Tot %", nullptr, row, row,
         {{f5, counts_view}, {f6, column_view}, {f7, total_view}}},
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Count  <F7>=Tot %", nullptr, column, column,
         {{f5, row_view}, {f6, counts_view}, {f7, total_view}}},
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Count", nullptr, total, total,
         {{f5, row_view}, {f6, column_view}, {f7, counts_view}}},
    }};
}

// The key bar of a results screen without views to switch.
inline constexpr const char* plain_key_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print";

}  // namespace biostat
