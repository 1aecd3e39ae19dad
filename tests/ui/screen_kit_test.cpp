// The screen kit's loops on small fake tables: view switching, F4 where a view prints and where it
// does not, the hint count, a screen's own keys, and the entry walk's Esc question on changed data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/memory_console.h"
#include "tests/support/files_fixture.h"
#include "ui/entry_screen.h"
#include "ui/results_screen.h"

namespace {

using namespace files_test;
using namespace platform;

struct fake_results {
    std::vector<std::string> drawn;  // the views in the order they were drawn
    int printed = 0;
    int hints = 0;
    int own_keys = 0;
};

fake_results& fake_of(void* results) { return *static_cast<fake_results*>(results); }

void draw_a(const report::sink& out, void* results) {
    fake_of(results).drawn.push_back("a");
    report::put(out, "view a");
}
void draw_b(const report::sink& out, void* results) {
    fake_of(results).drawn.push_back("b");
    report::put(out, "view b");
}
void print_a(const report::sink&, void* results) { ++fake_of(results).printed; }

fake_results* hint_target = nullptr;
void count_hint() { ++hint_target->hints; }

// 'x' leaves; 'r' redraws.
ui::key_effect own_key(platform::key key, void* results) {
    ++fake_of(results).own_keys;
    if (key == 'x') return ui::key_effect::leave;
    if (key == 'r') return ui::key_effect::redraw;
    return ui::key_effect::unheeded;
}

const ui::results_view views[] = {
    {"<Esc>=Menu  <F4>=Print  <F6>=B", "bottom text", draw_a, print_a, {{key_f6, 1}}},
    {"<Esc>=Menu  <F5>=A", nullptr, draw_b, nullptr, {{key_f5, 0}, {key_f9, 7}}},  // 7: no such view
};

ui::results_screen screen_with(bool redraw_after_print) {
    return {"Fake Results", nullptr, "FAK", views, 2, true, redraw_after_print, count_hint, own_key};
}

class ScreenKit : public FilesFixture {};

TEST_F(ScreenKit, ViewsSwitchByTheirOwnKeysAndDrawUnderTheirKeyBar) {
    fake_results r;
    hint_target = &r;
    memory_keys({key_f5, key_f6, key_f6, key_f9, key_f5, key_f2});
    EXPECT_EQ(ui::results_run(screen_with(true), &r, 0), ui::results_outcome::edit);
    // F5 means nothing on view a, F6 nothing on b, F9 names no view.
    EXPECT_EQ(r.drawn, (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(shot_row(shots[0], 0).substr(0, 30), "<Esc>=Menu  <F4>=Print  <F6>=B");
    EXPECT_EQ(shot_row(shots[0], 24).substr(0, 11), "bottom text");
    EXPECT_EQ(shot_row(shots[0], 2).substr(0, 6), "view a");
    EXPECT_EQ(shot_row(shots[2], 2).substr(0, 6), "view b");
    EXPECT_EQ(shot_row(shots[2], 24), std::string(80, ' '));
    EXPECT_EQ(r.hints, 0);
}

TEST_F(ScreenKit, HintFromTheFifthUnheededKeySinceTheViewWasDrawnOrPrinted) {
    struct hint_case {
        const char* what;
        bool redraw_after_print;
        std::vector<int> keys;  // Esc after them
        int hints;
        int drawn;
    };
    const hint_case cases[] = {
        {"five keys", true, {'a', 'b', 'c', 'd', 'e'}, 1, 1},
        {"every key after the fifth", true, {'a', 'b', 'c', 'd', 'e', 'f'}, 2, 1},
        {"a switch starts again", true, {'a', 'b', 'c', key_f6, 'd', 'e', 'f', 'g'}, 0, 2},
        {"a redraw by the screen's key", true, {'a', 'b', 'c', 'r', 'd', 'e', 'f', 'g'}, 0, 2},
        {"printing with a redraw", true, {'a', 'b', 'c', key_f4, 'n', 'd', 'e', 'f', 'g'}, 0, 2},
        {"printing without a redraw", false, {'a', 'b', 'c', key_f4, 'n', 'd', 'e', 'f', 'g'}, 0, 1},
        {"...and its fifth key after", false, {'a', 'b', 'c', key_f4, 'n', 'd', 'e', 'f', 'g', 'h'}, 1, 1},
        {"F4 where the view does not print", true, {key_f6, key_f4, key_f4, key_f4, key_f4, key_f4}, 1, 2},
    };
    for (const hint_case& c : cases) {
        SCOPED_TRACE(c.what);
        fake_results r;
        hint_target = &r;
        for (int key : c.keys) memory_keys({key});
        memory_keys({key_esc});
        EXPECT_EQ(ui::results_run(screen_with(c.redraw_after_print), &r, 0), ui::results_outcome::menu);
        EXPECT_EQ(r.hints, c.hints);
        EXPECT_EQ(static_cast<int>(r.drawn.size()), c.drawn);
    }
}

TEST_F(ScreenKit, F4PrintsTheViewsReportAndTheScreensOwnKeyMayLeave) {
    fake_results r;
    hint_target = &r;
    memory_keys({key_f4, 'n', 'q', 'x'});
    EXPECT_EQ(ui::results_run(screen_with(true), &r, 3), ui::results_outcome::menu);
    EXPECT_EQ(r.printed, 1);
    EXPECT_TRUE(file_exists("PRINT.OUT"));
    EXPECT_EQ(r.own_keys, 2);  // 'q' and 'x'; F4 never reaches it
}

// The entry walk: two elements, each ending with the next scripted key; 'c' changes the data
// (and, as any other key, gives the same element again).
std::vector<int> walk_keys;
std::vector<int> edited;

platform::key fake_edit(void* data, int line) {
    edited.push_back(line);
    platform::key key = platform::key_of(walk_keys.front());
    walk_keys.erase(walk_keys.begin());
    if (key == 'c') ++*static_cast<int*>(data);
    return key;
}
void fake_show(void*) {}
int second_line(const void*) { return 1; }
bool always_complete(void*) { return true; }

const ui::entry_element elements[] = {{fake_edit, fake_show, second_line}, {fake_edit, fake_show, nullptr}};
const ui::entry_screen entry{"Fake", "<Esc>=Previous menu", elements, 2, always_complete, ui::entry_state_of<int>};

const char* const leave_question = "Leave without saving the changes?";

TEST_F(ScreenKit, EscLeavesAtOnceWhileTheDataAreAsTheWalkFoundThem) {
    int value = 7;
    // Moving between the elements changes nothing.
    walk_keys = {key_enter, key_up, key_esc};
    edited.clear();
    EXPECT_EQ(ui::entry_walk(entry, &value), ui::entry_outcome::left);
    EXPECT_EQ(edited, (std::vector<int>{0, 0, 1}));
    EXPECT_FALSE(shown(leave_question));
}

TEST_F(ScreenKit, EscAfterAChangeAsksAndNoGoesBackToTheSameElement) {
    int value = 7;
    // Second element changed; Esc, No (Enter on the highlighted No): the second element again;
    // Esc, Yes: the walk leaves.
    walk_keys = {key_enter, 'c', key_esc, key_esc};
    edited.clear();
    memory_keys({key_enter, 'y'});
    EXPECT_EQ(ui::entry_walk(entry, &value), ui::entry_outcome::left);
    EXPECT_EQ(edited, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(screen_test::shots_showing(leave_question), 2);
    int asked = screen_test::first_shot_with(leave_question);
    ASSERT_GE(asked, 0);
    const std::string& box = shots[static_cast<std::size_t>(asked)];
    EXPECT_TRUE(screen_test::shot_has(box, "CONFIRM"));
    // No in reverse video, Yes not.
    int row = 0;
    std::size_t yes = std::string::npos;
    for (; row < 25 && yes == std::string::npos; ++row) yes = shot_row(box, row).find("Yes   No");
    ASSERT_NE(yes, std::string::npos) << screen_test::shot_text(box);
    EXPECT_EQ(screen_test::shot_attr(box, row - 1, static_cast<int>(yes)), 0x07);
    EXPECT_EQ(screen_test::shot_attr(box, row - 1, static_cast<int>(yes) + 6), 0x70);
    EXPECT_EQ(value, 8);  // Yes leaves the data as they are; the caller drops them
}

TEST_F(ScreenKit, EscWithNoQuestionWhereTheScreenKeepsNoState) {
    const ui::entry_screen stateless{"Fake", "<Esc>=Previous menu", elements, 2, always_complete, nullptr};
    int value = 0;
    walk_keys = {'c', key_esc};
    EXPECT_EQ(ui::entry_walk(stateless, &value), ui::entry_outcome::left);
    EXPECT_FALSE(shown(leave_question));
}

// Which element each edit was of.
std::vector<int> elements_edited;
platform::key edit_first(void* data, int line) {
    elements_edited.push_back(0);
    return fake_edit(data, line);
}
platform::key edit_second(void* data, int line) {
    elements_edited.push_back(1);
    return fake_edit(data, line);
}
const ui::entry_element two_elements[] = {{edit_first, fake_show, nullptr}, {edit_second, fake_show, nullptr}};

TEST_F(ScreenKit, AWalkFromAnElementStartsThereAndTellsWhereItEnded) {
    const ui::entry_screen two_step{"Fake", "<Esc>=Previous menu", two_elements, 2, always_complete, nullptr};
    walk_keys = {key_enter, key_f2, key_f2, key_f2};
    elements_edited.clear();
    int element = 0;
    EXPECT_EQ(ui::entry_walk_from(two_step, nullptr, element), ui::entry_outcome::analyse);  // F2 on the second
    EXPECT_EQ(element, 1);
    EXPECT_EQ(ui::entry_walk_from(two_step, nullptr, element), ui::entry_outcome::analyse);  // straight back to it
    EXPECT_EQ(element, 1);
    element = 7;  // none such: the first
    EXPECT_EQ(ui::entry_walk_from(two_step, nullptr, element), ui::entry_outcome::analyse);
    EXPECT_EQ(element, 0);
    EXPECT_EQ(elements_edited, (std::vector<int>{0, 1, 1, 0}));
}

// An element with nothing to edit now gives no key: the walk passes over it the way it came,
// Up coming back into the element before it at that element's last line.
platform::key edit_passed(void*, int line) {
    elements_edited.push_back(1);
    edited.push_back(line);
    return platform::key_none;
}
platform::key edit_third(void* data, int line) {
    elements_edited.push_back(2);
    return fake_edit(data, line);
}
const ui::entry_element passing_elements[] = {
    {edit_first, fake_show, second_line}, {edit_passed, fake_show, nullptr}, {edit_third, fake_show, nullptr}};

TEST_F(ScreenKit, AnElementWithoutAKeyIsPassedOverInTheDirectionOfTheWalk) {
    const ui::entry_screen passing{"Fake", "<Esc>=Previous menu", passing_elements, 3, always_complete, nullptr};
    // Down from the first, Up from the third, Esc on the first; then Enter on the third ends it.
    walk_keys = {key_down, key_up, key_esc};
    elements_edited.clear();
    edited.clear();
    EXPECT_EQ(ui::entry_walk(passing, nullptr), ui::entry_outcome::left);
    EXPECT_EQ(elements_edited, (std::vector<int>{0, 1, 2, 1, 0}));
    EXPECT_EQ(edited, (std::vector<int>{0, 0, 0, 0, 1}));  // the first again at its second line
    walk_keys = {key_down, key_enter};
    elements_edited.clear();
    EXPECT_EQ(ui::entry_walk(passing, nullptr), ui::entry_outcome::analyse);
    EXPECT_EQ(elements_edited, (std::vector<int>{0, 1, 2}));
}

// A form that computes in place: the answers of its computation in turn (-1: nothing refused).
std::vector<int> compute_answers;
int computations = 0, printouts = 0;
int fake_compute(void*) {
    ++computations;
    int answer = compute_answers.front();
    compute_answers.erase(compute_answers.begin());
    return answer;
}
void fake_print(void*) { ++printouts; }

TEST_F(ScreenKit, AFormThatComputesStaysOpenAndGoesToTheElementRefused) {
    const ui::entry_screen form{.title = "Fake",
                                .key_hints = "<Esc>=Previous menu",
                                .elements = passing_elements,
                                .element_count = 3,
                                .complete = nullptr,
                                .state = nullptr,
                                .compute = fake_compute,
                                .print = fake_print};
    // The second element is passed over: F2 on the first is refused at the third; F4 there is
    // refused at the first, where F4 prints; Down to the third, Enter computes and stays; Esc.
    walk_keys = {key_f2, key_f4, key_f4, key_down, key_enter, key_esc};
    compute_answers = {2, 0, -1, -1};
    computations = printouts = 0;
    elements_edited.clear();
    EXPECT_EQ(ui::entry_walk(form, nullptr), ui::entry_outcome::left);
    EXPECT_EQ(elements_edited, (std::vector<int>{0, 2, 0, 0, 1, 2, 2}));
    EXPECT_EQ(computations, 4);
    EXPECT_EQ(printouts, 1);
}

TEST_F(ScreenKit, TheAsideKeyAndUpOnTheFirstElementEndTheWalkWhereTheScreenSaysSo) {
    ui::entry_screen screen{.title = "Fake",
                            .key_hints = "<Esc>=Previous menu",
                            .elements = two_elements,
                            .element_count = 2,
                            .complete = always_complete,
                            .state = nullptr,
                            .aside_key = key_f5};
    walk_keys = {key_down, key_f5};
    EXPECT_EQ(ui::entry_walk(screen, nullptr), ui::entry_outcome::aside);
    walk_keys = {key_up, key_f6, key_esc};  // Up on the first element stays there
    EXPECT_EQ(ui::entry_walk(screen, nullptr), ui::entry_outcome::left);
    screen.up_leaves = true;
    walk_keys = {key_down, key_up, key_up};
    EXPECT_EQ(ui::entry_walk(screen, nullptr), ui::entry_outcome::back);
    // A walk from an element's line starts there; F5 is no key of a screen without it.
    screen.aside_key = platform::key_none;
    walk_keys = {key_f5, key_enter};
    edited.clear();
    int element = 1;
    EXPECT_EQ(ui::entry_walk_from(screen, nullptr, element, 3), ui::entry_outcome::analyse);
    EXPECT_EQ(edited, (std::vector<int>{3, 0}));
    EXPECT_TRUE(walk_keys.empty());
}

}  // namespace
