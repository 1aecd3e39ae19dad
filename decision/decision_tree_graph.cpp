// The decision tree with the net utility of each path, and the threshold graph on a 0-to-1 scale.
#include "decision/decision_tree_graph.h"

#include <cstdio>
#include <cstring>

#include "platform/glyphs.h"
#include "report/decision_analysis.h"
#include "report/report_format.h"
#include "store/decision_data.h"
#include "ui/screen.h"

namespace decision {
namespace {

// Draws the decision tree as text rows with a computed value at the end of each path, then a
// threshold graph below it. Both place their parts at fixed screen rows, 4 to 15 for the tree and
// 17 to 22 for the graph, so they must be moved together. The scale spans 50 columns, so one
// column is 0.02 and a tenth is 5 columns. Later drawing overwrites earlier drawing, which makes
// the order of calls matter.
constexpr int scale_left = 11;  // column of 0 on the scale
constexpr const char* testing_label = "Test thresh";
constexpr int scale_right = 61;  // column of 1

// One screen row of the tree. value is null on rows that only draw a branch, so has_value must be
// true before it is called.
struct tree_row {
    int row;
    const char* text;
    bool has_value;
    double (*value)(const store::decision_data& r);
};

const tree_row tree_rows[] = {
    {4, "                                   C------Disease-----", true,
     [](const store::decision_data& r) {
         return r.utilities[store::disease_treated] - r.utilities[store::treatment_risk];
     }},
    {5, "C-------------Treatment------------X", false, nullptr},
    {6, "V                                  K----No disease----", true,
     [](const store::decision_data& r) { return r.utilities[store::no_disease] - r.utilities[store::treatment_risk]; }},
    {7, "V                                  C------Disease-----", true,
     [](const store::decision_data& r) {
         // Each path subtracts the risks met along it from the utility of its outcome. With
         // disease treated at 0.90, treatment risk 0.05 and test risk 0.01, this row gives 0.84,
         // and row 4, without the test, gives 0.85.
         return r.utilities[store::disease_treated] - r.utilities[store::treatment_risk] -
                r.utilities[store::test_risk];
     }},
    {8, "V             C-----Treatment------X", false, nullptr},
    {9, "V    Test     V                    K----No disease----", true,
     [](const store::decision_data& r) {
         return r.utilities[store::no_disease] - r.utilities[store::treatment_risk] - r.utilities[store::test_risk];
     }},
    {10, "Y-------------X                    C------Disease-----", true,
     [](const store::decision_data& r) {
         return r.utilities[store::disease_untreated] - r.utilities[store::test_risk];
     }},
    {11, "V             K----No treatment----X", false, nullptr},
    {12, "V                                  K----No disease----", true,
     [](const store::decision_data& r) { return r.utilities[store::no_disease] - r.utilities[store::test_risk]; }},
    {13, "V                                  C------Disease-----", true,
     [](const store::decision_data& r) { return r.utilities[store::disease_untreated]; }},
    {14, "K-----------No treatment-----------X", false, nullptr},
    {15, "                                   K----No disease----", true,
     [](const store::decision_data& r) { return r.utilities[store::no_disease]; }},
};

void put_at(int row, int col, int c) {
    ui::cursor_to(row, col);
    ui::put_char(c);
}

void rule(int row, int first, int middle, int last) {
    put_at(row, scale_left, first);
    // The cursor moves on with each character: 49 middle pieces fill columns 12 to 60, and the
    // last one lands on scale_right.
    for (int col = scale_left + 1; col < scale_right; ++col) ui::put_char(middle);
    ui::put_char(last);
}

void tree_draw(const store::decision_data& data) {
    for (const tree_row& t : tree_rows) {
        ui::cursor_to(t.row, 2);
        tree_line_put(t.text);
        if (t.has_value) {
            char text[64];
            // The texts with a value are all 54 characters long, so the numbers line up without
            // padding.
            report::format_number(text, sizeof text, " %.2lf", t.value(data));
            ui::put_string(text);
        }
    }
}

void threshold_mark(int column, int percentage) {
    put_at(19, column, glyph::box_tee_down);
    put_at(20, column, glyph::box_vertical);
    // The mark replaces whatever the rule or a tick left in this column, so the crossing is needed
    // to keep a line going below the scale as well.
    put_at(21, column, report::mark_is_crossing(percentage) ? glyph::box_cross : glyph::box_tee_up);
}

void graph_draw(const report::graph_positions& g) {
    rule(19, glyph::box_top_left, glyph::box_horizontal, glyph::box_top_right);
    rule(21, glyph::box_tee_right, glyph::box_horizontal, glyph::box_tee_left);
    // Nine ticks for .1 to .9, drawn before the threshold marks because the other order would wipe
    // out a mark in the same column. The digits of the label row stand right under them: .1 has
    // its 1 in column 16.
    for (int col = 16; col <= 56; col += 5) put_at(21, col, glyph::box_tee_down);
    put_at(20, scale_left, glyph::box_vertical);
    threshold_mark(scale_left + g.cx, g.a);
    threshold_mark(scale_left + g.cy, g.b);
    put_at(20, scale_right, glyph::box_vertical);
    ui::cursor_to(22, scale_left);
    ui::put_string("0   .1   .2   .3   .4   .5   .6   .7   .8   .9    1");
    // Each label's corner stands on its threshold mark: the testing label ends there, the
    // test-treatment label starts there.
    int testing_column = scale_left + g.cx;
    // The label is 11 characters long, the same as scale_left, so with g.cx at 0 it starts exactly
    // at column 0. A longer label or a smaller scale_left would push it off the screen.
    ui::cursor_to(18, testing_column - static_cast<int>(std::strlen(testing_label)));
    ui::put_string(testing_label);
    ui::put_char(glyph::box_top_right);
    // When both thresholds share a column this overwrites the corner just drawn, so a tee replaces
    // it and serves both labels.
    put_at(18, scale_left + g.cy, g.cy == g.cx ? glyph::box_tee_down : glyph::box_top_left);
    ui::put_string("Test-trt thresh");
    put_at(17, scale_left + g.cp, glyph::arrow_down);
    ui::put_string("Patient");
}

}  // namespace

void tree_line_put(const char* text) {
    for (const char* p = text; *p != '\0'; ++p) {
        // Without the cast a byte above 127 could become a negative code where char is signed.
        int c = static_cast<unsigned char>(*p);
        // These capitals and the hyphen stand for line pieces, so a label in the tree text must
        // not contain them: "Test" and "Disease" pass unchanged, but a word with a capital C would
        // lose that letter to a corner.
        switch (c) {
        case 'C': c = glyph::box_top_left; break;
        case 'K': c = glyph::box_bottom_left; break;
        case 'V': c = glyph::box_vertical; break;
        case 'Y': c = glyph::box_tee_right; break;
        case 'X': c = glyph::box_tee_left; break;
        case '-': c = glyph::box_horizontal; break;
        default: break;
        }
        ui::put_char(c);
    }
}

void decision_tree_graph(const store::decision_set& set, const report::sink& screen) {
    ui::work_area_clear();
    ui::cursor_to(2, 0);
    report::date_line(screen);
    report::format(screen, "%s\n", set.title);
    tree_draw(set.record);
    graph_draw(report::graph_compute(report::decision_compute(set.record), set.record.pretest));
}

}  // namespace decision
