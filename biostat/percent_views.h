// The four views of a table report, counts, row %, column % and overall %, switched by F5 to F7:
// each key shows its percentage, or the counts again from its own view.
#pragma once

#include "platform/key_codes.h"
#include "report/estimate_page.h"
#include "report/report_sink.h"
#include "ui/results_screen.h"

namespace biostat {

// Row 24 of a report that has an estimates view, and the key bar of that view.
inline constexpr const char* estimates_offer = "<F8>=Estimates with 95% confidence limits";
inline constexpr const char* estimates_key_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F8>=Report";

enum percent_mode { counts_view = 0, row_view = 1, column_view = 2, total_view = 3, percent_view_count = 4 };

struct percent_view_table {
    ui::results_view views[percent_view_count];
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
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Tot %",
         nullptr,
         counts,
         counts,
         {{f5, row_view}, {f6, column_view}, {f7, total_view}}},
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Count  <F6>=Col %  <F7>=Tot %",
         nullptr,
         row,
         row,
         {{f5, counts_view}, {f6, column_view}, {f7, total_view}}},
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Count  <F7>=Tot %",
         nullptr,
         column,
         column,
         {{f5, row_view}, {f6, counts_view}, {f7, total_view}}},
        {"<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print  <F5>=Row %  <F6>=Col %  <F7>=Count",
         nullptr,
         total,
         total,
         {{f5, row_view}, {f6, column_view}, {f7, counts_view}}},
    }};
}

// An estimates view that F8 opens from each of the four: its key bar, its page (drawn and
// printed alike) and its help file.
struct estimate_view {
    const char* key_bar;
    void (*page)(const report::sink& out, void* results);
    const char* help_file;
};

// The four report views with row 24 offering F8, then the estimates view once for each display
// mode (so that F8 goes back to the mode it came from), then, where a second estimates view is
// given (page not nullptr), that one for each mode: F6 from the first leads to it, F5 back.
struct percent_estimate_table {
    ui::results_view views[3 * percent_view_count];
    int count;
};

template <void (*write)(const report::sink& out, void* results, percent_mode mode)>
constexpr percent_estimate_table percent_views_with(estimate_view first, estimate_view second) {
    constexpr auto f5 = platform::key_f5;
    constexpr auto f6 = platform::key_f6;
    constexpr auto f8 = platform::key_f8;
    constexpr percent_view_table reports = percent_views<write>();
    percent_estimate_table t{};
    bool two = second.page != nullptr;
    t.count = (two ? 3 : 2) * percent_view_count;
    for (int m = 0; m < percent_view_count; ++m) {
        int one_view = percent_view_count + m, two_view = 2 * percent_view_count + m;
        t.views[m] = reports.views[m];
        t.views[m].bottom_line = estimates_offer;
        t.views[m].keys[3] = {f8, one_view};
        t.views[one_view] = {first.key_bar, nullptr, first.page, first.page, {{f8, m}}, first.help_file};
        if (!two) continue;
        t.views[one_view].keys[1] = {f6, two_view};
        t.views[two_view] = {second.key_bar,  nullptr, second.page, second.page, {{f5, one_view}, {f8, m}},
                             second.help_file};
    }
    return t;
}

// The key bar of a results screen without views to switch.
inline constexpr const char* plain_key_bar = "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print";

}  // namespace biostat
