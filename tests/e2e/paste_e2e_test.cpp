// Pasting and Alt keys in a real terminal: two spreadsheet columns pasted (bracketed) into the
// regression grid give the cells and the report R gives; Alt and a letter on the entry screen
// neither types nor leaves, and Esc alone still leaves.
#include <gtest/gtest.h>

#include <string>

#include "terminal_test.h"

namespace {

// Written by tests/e2e/reference/make_paste_regression.R from R's lm and cor.test.
constexpr const char* r_a = "8.360000";
constexpr const char* r_b = "0.692000";
constexpr const char* r_se_y = "0.954987";
constexpr const char* r_se_a = "1.001599";
constexpr const char* r_se_b = "0.060399";
constexpr const char* r_p_slope = "0.001427";
constexpr const char* r_r = "0.988765";
constexpr const char* r_p_r = "0.001427";
constexpr const char* r_r2 = "0.977657";

class PasteE2E : public e2e::terminal_test {};

TEST_F(PasteE2E, TwoPastedColumnsFillTheRegressionGridAndGiveTheReportRGives) {
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    session.type("l");
    ASSERT_TRUE(session.wait_for("Linear regression of Y on X", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    // Esc alone leaves the entry screen (nothing was changed) once the escape wait has passed.
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();

    // Alt+x in the title (tmux sends Esc and x in one write): the screen stays, no x is typed.
    session.type("Paste");
    session.key("M-x");
    field(" test");
    field("Dose");
    field("Response");
    ASSERT_TRUE(session.wait_for("Independent variable (X): Dose", 8)) << session.screen();
    ASSERT_TRUE(session.wait_for("Dependent   variable (Y): Response", 9)) << session.screen();

    // The paste, in the grid's first cell: tabs across, line ends down.
    session.tmux("set-buffer -- '5\t12.1\n10\t14.8\n15\t19.5\n20\t21.0\n25\t26.3'");
    session.tmux("paste-buffer -p -t 0");
    ASSERT_TRUE(session.wait_for("   5   ______25    ____26.3", 17)) << session.screen();
    const char* rows[] = {"   1   _______5    ____12.1", "   2   ______10    ____14.8", "   3   ______15    ____19.5",
                          "   4   ______20    ______21", "   5   ______25    ____26.3", "   6   ________    ________"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(e2e::column_of(session.row(13 + k), rows[k]), 9) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(4), "Paste test "), 11) << session.screen();

    // Alt+x in the grid: nothing; F2 then analyses what was pasted.
    session.key("M-x");
    session.key("F2");
    ASSERT_TRUE(session.wait_for("Proportion of variance explained", 20)) << session.screen();
    std::string report = session.screen();
    EXPECT_EQ(session.row(4), "Paste test") << report;
    EXPECT_EQ(session.row(8), " Number of observations            n  =    5") << report;
    EXPECT_EQ(session.row(10), std::string(" Equation of regression line       Y  =  ") + r_a + " + " + r_b + " * X")
        << report;
    EXPECT_EQ(session.row(11), std::string(" Standard error of estimate     SE{Y} =  ") + r_se_y) << report;
    EXPECT_EQ(session.row(12), std::string(" Intercept of regression line      a  =  ") + r_a) << report;
    EXPECT_EQ(session.row(13), std::string(" Standard error of intercept    SE{a} =  ") + r_se_a) << report;
    EXPECT_EQ(session.row(14), std::string(" Slope of regression line          b  =  ") + r_b) << report;
    EXPECT_EQ(session.row(15), std::string(" Standard error of slope        SE{b} =  ") + r_se_b) << report;
    EXPECT_EQ(session.row(16), std::string(" Test for slope [Ho: b=0]          P  =  ") + r_p_slope) << report;
    EXPECT_EQ(session.row(18), std::string(" Correlation coefficient           r  =  ") + r_r) << report;
    EXPECT_EQ(session.row(19), std::string(" Test for correlation [Ho: r=0]    P  =  ") + r_p_r) << report;
    EXPECT_EQ(session.row(20), std::string(" Proportion of variance explained  r² =  ") + r_r2) << report;
}

// Letters with accents, typed in the terminal's UTF-8 and pasted, go into the text fields as their
// code page 437 codes and come back on the screen as they were typed.
TEST_F(PasteE2E, AccentedLettersAreTypedAndPastedIntoTheTextFields) {
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    session.type("l");
    ASSERT_TRUE(session.wait_for("Linear regression of Y on X", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Create a new data set for this analysis", 24)) << session.screen();
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("Analysis title", 3)) << session.screen();
    field("Müller-Größe Ça");
    session.tmux("set-buffer -- 'Dosé'");
    session.tmux("paste-buffer -p -t 0");
    session.key("Enter");
    field("Réponse");
    ASSERT_TRUE(session.wait_for("Dependent   variable (Y): Réponse", 9)) << session.screen();
    EXPECT_EQ(e2e::column_of(session.row(4), "Müller-Größe Ça "), 11) << session.screen();
    EXPECT_NE(session.row(8).find("Independent variable (X): Dosé"), std::string::npos) << session.screen();
}

// The launcher switches bracketed paste on; a module it starts shares it and leaves it on when it
// ends; the launcher switches it off for the shell.
TEST_F(PasteE2E, BracketedPasteStaysOnAcrossTheModulesAndIsOffAgainAtTheShell) {
    start_launcher();
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    ASSERT_TRUE(session.wait_for("Linear Regression Analysis")) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    // A pasted d is dropped by the main menu (as typed it would start Decision analysis).
    session.tmux("set-buffer d");
    session.tmux("paste-buffer -p -t 0");
    session.type("b");
    ASSERT_TRUE(session.wait_for("Biostatistics", 1)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("[ CORVALE ]", 1)) << session.screen();
    session.key("Escape");
    ASSERT_TRUE(session.wait_for("launcher-status=0")) << session.screen();
    // At the shell a paste arrives without the marks.
    session.tmux("set-buffer 'echo pasted-$((6 * 7))'");
    session.tmux("paste-buffer -p -t 0");
    session.key("Enter");
    ASSERT_TRUE(session.wait_for("pasted-42")) << session.screen();
    EXPECT_EQ(session.screen().find("200~"), std::string::npos) << session.screen();
}

}  // namespace
