// Screen test support for the biostatistics screens, on the shared pictures (screen_test):
// which element of an entry screen is being edited, walks and checks through an entry screen.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biostat/biostat_screens.h"
#include "biostat/data_sets.h"
#include "platform/glyphs.h"
#include "platform/memory_console.h"
#include "platform/video.h"
#include "tests/support/screen_shots.h"
#include "ui/screen.h"

namespace biostat_test {

// The data sets the screens under test edit and analyse.
inline biostat::data_sets sets;

// Each screen on its data set; a results screen with the print files of data set number.
inline ui::entry_outcome table_entry() { return ui::entry_walk(biostat::table_entry, &sets.table); }
inline ui::entry_outcome proportion_entry() { return ui::entry_walk(biostat::proportion_entry, &sets.proportion); }
inline ui::entry_outcome mean_entry() { return ui::entry_walk(biostat::mean_entry, &sets.mean); }
inline ui::entry_outcome regression_entry() { return ui::entry_walk(biostat::regression_entry, &sets.regression); }
inline ui::entry_outcome grp_entry() { return ui::entry_walk(biostat::grp_entry, &sets.groups); }
inline void table_entry_show() { ui::entry_show(biostat::table_entry, &sets.table); }
inline void proportion_entry_show() { ui::entry_show(biostat::proportion_entry, &sets.proportion); }
inline void mean_entry_show() { ui::entry_show(biostat::mean_entry, &sets.mean); }
inline void regression_entry_show() { ui::entry_show(biostat::regression_entry, &sets.regression); }
inline void grp_entry_show() { ui::entry_show(biostat::grp_entry, &sets.groups); }
inline ui::entry_outcome agr_entry() { return ui::entry_walk(biostat::agr_entry, &sets.agr); }
inline ui::entry_outcome str_entry() { return ui::entry_walk(biostat::str_entry, &sets.str); }

inline store::catalogue_record record_of(int number) {
    store::catalogue_record record;
    record.number = static_cast<std::int16_t>(number);
    return record;
}
inline ui::results_outcome table_results(int number) { return biostat::table_results(&sets.table, record_of(number)); }
inline ui::results_outcome proportion_results(int number) {
    return biostat::proportion_results(&sets.proportion, record_of(number));
}
inline ui::results_outcome mean_results(int number) { return biostat::mean_results(&sets.mean, record_of(number)); }
inline ui::results_outcome regression_results(int number) {
    return biostat::regression_results(&sets.regression, record_of(number));
}
inline ui::results_outcome grp_results(int number) { return biostat::grp_results(&sets.groups, record_of(number)); }
inline ui::results_outcome agr_results(int number) { return biostat::agr_results(&sets.agr, record_of(number)); }
inline ui::results_outcome str_results(int number) { return biostat::str_results(&sets.str, record_of(number)); }

// The first picture from index from on that shows every one of the texts; -1 when none does.
inline int shot_with(const std::vector<std::string>& texts, int from = 0) {
    for (int i = from; i < static_cast<int>(screen_test::shots.size()); ++i) {
        bool all = true;
        for (const auto& t : texts) all = all && screen_test::shot_has(screen_test::shots[i], t);
        if (all) return i;
    }
    return -1;
}

// An element of an entry screen as the tests find it: a framed box whose title stands in
// reverse video on title_row while it is edited (the line with the soft cursor tells which of
// its fields), or a number field whose first cell is the soft cursor.
struct probe {
    const char* name;
    int row;            // 0-based: the box's top border, or the field's row
    int col;            // the field's first cell (number fields)
    const char* title;  // the box title, or nullptr for a number field
};

// Which element the picture shows being edited: "name" for a field or a one-line box,
// "name:k" for line k of a box of several fields; "" when none is.
inline std::string active(const std::string& shot, const std::vector<probe>& probes) {
    for (const probe& p : probes) {
        if (p.title == nullptr) {
            if (screen_test::shot_attr(shot, p.row, p.col) == ui::attr_inverse) return p.name;
            continue;
        }
        std::string line = screen_test::shot_row(shot, p.row);
        std::size_t at = line.find(p.title);
        if (at == std::string::npos || screen_test::shot_attr(shot, p.row, static_cast<int>(at)) != ui::attr_inverse)
            continue;
        int left = static_cast<int>(line.rfind(glyph::box_top_left, at));
        int right = static_cast<int>(line.find(glyph::box_top_right, at));
        int lines = 0;
        while (p.row + 1 + lines < platform::screen_rows &&
               screen_test::shot_char(shot, p.row + 1 + lines, left) == glyph::box_vertical)
            ++lines;
        for (int k = 0; k < lines && lines > 1; ++k) {
            for (int c = left + 1; c < right; ++c) {
                if (screen_test::shot_attr(shot, p.row + 1 + k, c) == ui::attr_inverse)
                    return std::string(p.name) + ":" + std::to_string(k);
            }
        }
        return p.name;
    }
    return "";
}

// One step of a walk through an entry screen: the keys, then the element edited next.
struct step {
    std::vector<int> keys;
    std::string then;
};

// Leaves an entry screen: Esc, and Yes to "Leave without saving the changes?" when the data were
// changed (left unread otherwise).
inline void leave_keys() { platform::memory_keys({27, 'y'}); }

// Queues the keys of every step and the keys that leave; after the screen has run, each step's element is checked in
// the picture taken when the key after that step was waited for.
inline void walk_keys(const std::vector<step>& steps) {
    for (const step& s : steps) {
        for (int k : s.keys) platform::memory_keys({k});
    }
    leave_keys();
}
inline void walk_check(const std::vector<step>& steps, const std::vector<probe>& probes) {
    std::size_t read = 0;
    for (const step& s : steps) {
        read += s.keys.size();
        ASSERT_LT(read, screen_test::shots.size()) << "no picture after the step to " << s.then;
        EXPECT_EQ(active(screen_test::shots[read], probes), s.then) << "after " << read << " keys\n"
                                                                    << screen_test::shot_text(screen_test::shots[read]);
    }
}

}  // namespace biostat_test

namespace biostat_test {

// One check of an entry screen: from a prepared data set, the keys up to the one that brings
// the message (none: the keys end the entry or lead to the element `then` without a message).
struct check_case {
    const char* what;
    void (*prepare)();
    std::vector<int> keys;
    std::vector<std::string> lines;  // the message box: its title and lines
    std::string then;                // the element edited after it ("" when the entry has ended)
    ui::entry_outcome result;        // how the entry ends once Esc follows
};

inline void check_cases(const std::vector<check_case>& cases, const std::vector<probe>& probes,
                        ui::entry_outcome (*entry)()) {
    for (const check_case& c : cases) {
        SCOPED_TRACE(c.what);
        screen_test::start();
        c.prepare();
        for (int k : c.keys) platform::memory_keys({k});
        if (!c.lines.empty()) platform::memory_keys({13});  // closes the message
        if (c.result == ui::entry_outcome::left) leave_keys();
        EXPECT_EQ(entry(), c.result);
        int after = static_cast<int>(c.keys.size());
        if (c.lines.empty()) {
            EXPECT_EQ(shot_with({"ERROR"}), -1)
                << screen_test::shot_text(screen_test::shots[static_cast<std::size_t>(shot_with({"ERROR"}))]);
        } else {
            int shown = shot_with(c.lines);
            ASSERT_GE(shown, 0) << screen_test::shot_text(screen_test::shots.back());
            EXPECT_EQ(shown, after) << screen_test::shot_text(screen_test::shots[static_cast<std::size_t>(shown)]);
            ++after;
        }
        if (c.then.empty()) continue;
        ASSERT_LT(after, static_cast<int>(screen_test::shots.size()));
        EXPECT_EQ(active(screen_test::shots[static_cast<std::size_t>(after)], probes), c.then)
            << screen_test::shot_text(screen_test::shots[static_cast<std::size_t>(after)]);
    }
}

inline void name_set(char* field, const char* text) {
    std::string padded(text);
    padded.resize(10, ' ');
    for (int k = 0; k < 10; ++k) field[k] = padded[static_cast<std::size_t>(k)];
    field[10] = '\0';
}

}  // namespace biostat_test
