// The decision tree and the threshold graph, cell by cell.
#include <gtest/gtest.h>

#include <string>

#include "decision/decision_tree_graph.h"
#include "decision_fixture.h"
#include "platform/glyphs.h"
#include "platform/video.h"
#include "tests/support/cp437_text.h"
#include "tests/support/report_file.h"
#include "ui/screen.h"

namespace decision {
namespace {

using decision_test::set;

using platform::char_at;
using platform::screen_bytes;
using platform::screen_dump;

class DecisionTreeGraph : public decision_test::worked_example_drawn {};

TEST_F(DecisionTreeGraph, TreeLinePutTurnsLettersIntoLines) {
    ui::cursor_to(5, 0);
    decision::tree_line_put("CKVYX-a C");
    EXPECT_EQ(screen_bytes(5, 0, 9), screen_test::cp437("┌└│├┤─a ┌"));
}

TEST_F(DecisionTreeGraph, WorkedExampleTree) {
    decision::decision_tree_graph(set, report_test::screen_sink());
    EXPECT_EQ(screen_bytes(2, 50, 24), decision_test::fixed_time_text);
    EXPECT_EQ(screen_bytes(3, 0, 14), "Worked example");
    // The leaves: each path's utility net of its risks, right after the leaf's text (column 56).
    const struct {
        int row;
        const char* value;
    } leaves[] = {{4, " 0.85"},  {6, " 0.95"},  {7, " 0.84"},  {9, " 0.94"},
                  {10, " 0.49"}, {12, " 0.99"}, {13, " 0.50"}, {15, " 1.00"}};
    for (const auto& leaf : leaves) EXPECT_EQ(screen_bytes(leaf.row, 56, 5), leaf.value) << leaf.row << screen_dump();
    for (int row : {5, 8, 11, 14}) EXPECT_EQ(char_at(row, 38), ' ') << row;
    // Root, test node and treatment nodes.
    EXPECT_EQ(char_at(10, 2), glyph::box_tee_right);
    EXPECT_EQ(char_at(10, 16), glyph::box_tee_left);
    for (int row : {5, 8, 11, 14}) EXPECT_EQ(char_at(row, 37), glyph::box_tee_left) << row;
    EXPECT_EQ(screen_bytes(5, 2, 36), screen_test::cp437("┌─────────────Treatment────────────┤"));
    EXPECT_EQ(screen_bytes(9, 2, 16), screen_test::cp437("│    Test     │ "));
    EXPECT_EQ(screen_bytes(15, 37, 20), screen_test::cp437("└────No disease──── "));
}

TEST_F(DecisionTreeGraph, WorkedExampleGraph) {
    decision::decision_tree_graph(set, report_test::screen_sink());
    std::string top = screen_test::cp437("┌") + std::string(49, glyph::box_horizontal) + screen_test::cp437("┐");
    top[14 - 11] = glyph::box_tee_down;
    top[30 - 11] = glyph::box_tee_down;
    EXPECT_EQ(screen_bytes(19, 11, 51), top) << screen_dump();
    std::string bottom = screen_test::cp437("├") + std::string(49, glyph::box_horizontal) + screen_test::cp437("┤");
    for (int col = 16; col <= 56; col += 5) bottom[col - 11] = glyph::box_tee_down;
    bottom[14 - 11] = glyph::box_tee_up;
    bottom[30 - 11] = glyph::box_tee_up;
    EXPECT_EQ(screen_bytes(21, 11, 51), bottom);
    std::string middle = screen_test::cp437("│") + std::string(49, ' ') + screen_test::cp437("│");
    middle[14 - 11] = glyph::box_vertical;
    middle[30 - 11] = glyph::box_vertical;
    EXPECT_EQ(screen_bytes(20, 11, 51), middle);
    EXPECT_EQ(screen_bytes(22, 11, 51), "0   .1   .2   .3   .4   .5   .6   .7   .8   .9    1");
    EXPECT_EQ(screen_bytes(18, 0, 47),
              screen_test::cp437("   Test thresh┐") + std::string(15, ' ') + screen_test::cp437("┌Test-trt thresh "));
    EXPECT_EQ(screen_bytes(17, 25, 10), screen_test::cp437(" ↓Patient "));
}

struct graph_case {
    const char* what;
    double pretest, se, sp, udu, udt, rt, rrx;
    int testing_col, treat_col;
    unsigned char testing_mark, treat_mark;  // on row 21
    int arrow_col;
};

class GraphMarks : public DecisionTreeGraph, public testing::WithParamInterface<graph_case> {};

TEST_P(GraphMarks, MarksLabelsAndArrow) {
    const graph_case& c = GetParam();
    set.record.pretest = c.pretest;
    decision_test::threshold_numbers(c.se, c.sp, c.udu, c.udt, c.rt, c.rrx);
    decision::decision_tree_graph(set, report_test::screen_sink());
    SCOPED_TRACE(screen_dump());
    EXPECT_EQ(char_at(19, c.testing_col), glyph::box_tee_down);
    EXPECT_EQ(char_at(20, c.testing_col), glyph::box_vertical);
    EXPECT_EQ(char_at(21, c.testing_col), c.testing_mark);
    EXPECT_EQ(char_at(19, c.treat_col), glyph::box_tee_down);
    EXPECT_EQ(char_at(21, c.treat_col), c.treat_mark);
    // "Test thresh" ends with its corner on the testing mark's column.
    EXPECT_EQ(screen_bytes(18, c.testing_col - 11, 11), "Test thresh");
    if (c.treat_col == c.testing_col) {
        EXPECT_EQ(char_at(18, c.treat_col), glyph::box_tee_down);
    } else {
        EXPECT_EQ(char_at(18, c.testing_col), glyph::box_top_right);
        EXPECT_EQ(char_at(18, c.treat_col), glyph::box_top_left);
    }
    EXPECT_EQ(screen_bytes(18, c.treat_col + 1, 15), "Test-trt thresh");
    EXPECT_EQ(char_at(17, c.arrow_col), glyph::arrow_down);
    EXPECT_EQ(screen_bytes(17, c.arrow_col + 1, 7), "Patient");
}

INSTANTIATE_TEST_SUITE_P(
    DecisionTreeGraph, GraphMarks,
    testing::Values(
        // the test-treatment threshold raised to the testing threshold: one column, label with ┬
        graph_case{"one_column", 0.3, 0.9, 0.8, 0.5, 0.9, 0.035, 0.05, 17, 17, glyph::box_tee_up, glyph::box_tee_up,
                   26},
        // both thresholds beyond 1: drawn at the scale's end; pre-test probability 1 at the end too
        graph_case{"above_one", 1.0, 0.9, 0.8, 0.5, 0.9, 1.0, 0.05, 61, 61, glyph::box_tee_up, glyph::box_tee_up, 61},
        // testing threshold below 0 at the scale's start; pre-test probability 0 there too
        graph_case{"below_zero", 0.0, 0.9, 0.8, 0.5, 0.4, 0.01, 0.05, 11, 61, glyph::box_tee_up, glyph::box_tee_up, 11},
        // test-treatment threshold exactly 0.5: a crossing on the ".5" tick
        graph_case{"half", 0.3, 0.75, 0.75, 0.0, 1.0, 0.0625, 0.5, 22, 36, glyph::box_tee_up, glyph::box_cross, 26},
        // both exactly 0.5: two crossings on one column
        graph_case{"both_half", 0.3, 0.5, 0.75, 0.5, 1.0, 0.0625, 0.5, 36, 36, glyph::box_cross, glyph::box_cross, 26},
        // the testing threshold's x is just below 13 in double and 13 in single precision: column 18
        graph_case{"single_precision", 0.3, 0.8, 0.8, 0.0, 0.4, 0.005, 0.2, 18, 44, glyph::box_tee_up,
                   glyph::box_tee_up, 26},
        // a zero divisor with a positive numerator counts as above 1
        graph_case{"zero_divisor", 0.3, 0.9, 1.0, 0.5, 0.5, 0.01, 0.05, 61, 61, glyph::box_tee_up, glyph::box_tee_up,
                   26}),
    [](const testing::TestParamInfo<graph_case>& case_info) { return std::string(case_info.param.what); });

}  // namespace
}  // namespace decision
