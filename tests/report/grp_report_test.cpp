// The report of several groups: both views line for line for R's PlantGrowth, long names
// shortened in the labels only, the printed form, and every number of every line of every case of
// tests/stats/reference/make_groups.R read back from the text and found to be R's value rounded to
// the digits printed; "-" with its reason where R has no finite value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "report/estimate_line.h"
#include "report/grp_report.h"
#include "tests/stats/groups_reference.h"

namespace {

using namespace groups_reference;

// The sink's output function. The target arrives without a type and must be the std::string whose
// address was put in the same sink.
void append(void* target, std::string_view text) { static_cast<std::string*>(target)->append(text); }

// Runs the analysis and then one view, and returns what the view wrote. Either view can be passed
// because both take the same arguments.
std::string text_of(void (*view)(const report::sink&, const report::grp_analysis&), const store::grp_data& data,
                    bool printing = false) {
    std::string text;
    // The sink holds only the address of the text, so the string must outlive each write. The date
    // is a fixed string, so the output does not depend on the day of the run.
    report::sink out{append, &text, printing, "Mon Feb  1 14:05:09 1988", nullptr};
    report::grp_analysis in;
    report::grp_analyse(data, in);
    view(out, in);
    return text;
}

void name_set(char* field, const std::string& name) {
    std::string padded = name;
    padded.resize(store::name_width, ' ');
    // Copies one byte more than the width, which brings the string's own end byte along. The field
    // must hold name_width + 1 bytes. Longer names were already cut by the resize.
    std::memcpy(field, padded.c_str(), store::name_width + 1);
}

// Builds the stored form of a case. There must be at least one name for each group, since names
// are indexed by the group number without a check.
std::unique_ptr<store::grp_data> data_of(const std::vector<std::vector<double>>& groups,
                                         const std::vector<std::string>& names, const char* title,
                                         const char* variable = "Value") {
    auto d = std::make_unique<store::grp_data>();
    store::grp_data_clear(*d);
    std::string padded = title;
    padded.resize(store::title_width, ' ');
    std::memcpy(d->title, padded.c_str(), store::title_width + 1);
    name_set(d->variable, variable);
    d->groups = static_cast<std::int32_t>(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        name_set(d->group_names[g], names[g]);
        // Every other row left empty in the first group: the analysis takes the values present.
        int row = 0;
        // With 10 values the first group fills rows 0, 2, 4 up to 18. From 500 values on it fills
        // consecutive rows, so that a large group does not need twice its number of rows.
        for (double v : groups[g]) {
            store::grp_value(*d, static_cast<int>(g), row) = v;
            row += g == 0 && groups[g].size() < 500 ? 2 : 1;
        }
    }
    return d;
}

const groups_case& case_named(const char* name) {
    for (const groups_case& c : groups_cases)
        if (std::strcmp(c.name, name) == 0) return c;
    // An unknown name ends the test at once: the exception leaves the test body and the test
    // framework reports it as a failure.
    throw std::runtime_error(name);
}

// Compares the complete text of both views, so an additional line, a changed order or a moved
// blank fails as well as a wrong digit. The df can be checked by hand: 3 - 1 = 2 and 30 - 3 = 27.
TEST(GroupsReport, PlantGrowthLineForLine) {
    const groups_case& plants = case_named("PlantGrowth");
    auto d = data_of(plants.groups, {"ctrl", "trt1", "trt2"}, "Dried weight of plants", "weight");
    // R: t.test, oneway.test, kruskal.test, bartlett.test and TukeyHSD(aov(weight ~ group)).
    EXPECT_EQ(text_of(report::grp_means_view, *d),
              "Dried weight of plants\n"
              " Variable: weight; 3 groups, 30 values\n"
              " Group              n          Mean            SD\n"
              " ctrl              10         5.032        0.5831\n"
              " trt1              10         4.661        0.7937\n"
              " trt2              10         5.526        0.4426\n"
              "\n"
              "                                         Estimate   95% confidence limits\n"
              " Mean, ctrl (t)                             5.032       4.615 to      5.449\n"
              " Mean, trt1 (t)                             4.661       4.093 to      5.229\n"
              " Mean, trt2 (t)                             5.526       5.209 to      5.843\n"
              " One-way ANOVA F = 4.846 on 2 and 27 df            P = 0.0159\n"
              " Welch ANOVA F = 5.181 on 2 and 17.13 df           P = 0.0174\n"
              " Kruskal-Wallis chi-square = 7.988 on 2 df         P = 0.0184\n"
              " Bartlett chi-square = 2.879 on 2 df               P = 0.2371\n");
    // Each difference is the later group minus the earlier: 4.661 - 5.032 = -0.3710. The limits
    // and the P must tell the same story: trt2 - ctrl spans 0 and has P = 0.1980, while trt2 -
    // trt1 stays above 0 with P = 0.0120.
    EXPECT_EQ(text_of(report::grp_tukey_view, *d),
              "Dried weight of plants\n"
              "                                         Estimate   95% confidence limits\n"
              " Difference, trt1 - ctrl (Tukey)          -0.3710      -1.062 to     0.3202\n"
              " Tukey, trt1 vs ctrl                               P = 0.3909\n"
              " Difference, trt2 - ctrl (Tukey)           0.4940     -0.1972 to      1.185\n"
              " Tukey, trt2 vs ctrl                               P = 0.1980\n"
              " Difference, trt2 - trt1 (Tukey)           0.8650      0.1738 to      1.556\n"
              " Tukey, trt2 vs trt1                               P = 0.0120\n");
}

TEST(GroupsReport, LongNamesShortenedInTheLabelsOnlyAndFiveGroupsFitTheScreen) {
    const groups_case& sprays = case_named("InsectSprays A to E");
    // The empty last argument stores a blank variable name, for which the report prints "Value".
    auto d = data_of(sprays.groups, {"Spray A", "Spray Bbbbb", "Spray Ccccc", "Spray Ddddd", "Spray Eeeee"},
                     "Insect sprays", "");
    // The names are 10 characters at most; "Spray Bbbbb" is cut by the test's own field.
    std::string means = text_of(report::grp_means_view, *d);
    EXPECT_NE(means.find("\n Variable: Value; 5 groups, 60 values\n"), std::string::npos) << "a blank name";
    EXPECT_NE(means.find("\n Spray Bbbb        12         15.33         4.271\n"), std::string::npos) << means;
    EXPECT_NE(means.find("\n Mean, Spray Bbbb (t) "), std::string::npos) << means;
    std::string tukey = text_of(report::grp_tukey_view, *d);
    // "Difference, Spray Bbbb - Spray A (Tukey)" would be 40 characters: the names cut to 8, which
    // leaves "Spray A" whole; two names of 10 are cut to 7.
    EXPECT_NE(tukey.find("\n Difference, Spray Bb - Spray A (Tukey)    0.8333"), std::string::npos) << tukey;
    // Here both names are longer than 7, so a cut to 8 would need 39 characters. At 7 the label
    // takes 37.
    EXPECT_NE(tukey.find("\n Difference, Spray E - Spray D (Tukey)     -1.417"), std::string::npos) << tukey;
    // The test line has room up to the P column, so both names keep their 10 characters there.
    EXPECT_NE(tukey.find("\n Tukey, Spray Eeee vs Spray Dddd  "), std::string::npos) << tukey;
    int lines = 0;
    for (char c : tukey) lines += c == '\n';
    // Five groups make 10 pairs of two lines each, plus the title and the heading: 22.
    EXPECT_EQ(lines, 22) << "rows 2 to 23 of the screen";
    lines = 0;
    for (char c : means) lines += c == '\n';
    // Three lines at the top, five of the table, a blank line and a heading, five means and four
    // tests: 19.
    EXPECT_EQ(lines, 19);
    // Measures each line without its line end. The end position is set inside the loop condition,
    // which stops after the last newline.
    for (const std::string& text : {means, tukey})
        for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
            EXPECT_LE(end - at, 80u) << text.substr(at, end - at);
}

TEST(GroupsReport, PrintedEachViewAfterItsHeadingAndTheDateLine) {
    const groups_case& plants = case_named("PlantGrowth");
    auto d = data_of(plants.groups, {"ctrl", "trt1", "trt2"}, "Dried weight of plants");
    // The date has 24 characters, so the 50 blanks before it place its end in column 73, counted
    // from 0.
    std::string date = std::string(50, ' ') + "Mon Feb  1 14:05:09 1988\n";
    std::string printed;
    report::sink out{append, &printed, true, "Mon Feb  1 14:05:09 1988", nullptr};
    // This call takes the data and not an analysis, unlike the single views.
    report::grp_reports(out, *d);
    // Both views are taken in screen form and expected unchanged in the printed text, so only the
    // headings and date lines may differ between the two outputs.
    std::string means = text_of(report::grp_means_view, *d), tukey = text_of(report::grp_tukey_view, *d);
    EXPECT_EQ(printed, "\n\nGroups: ANOVA\n\n" + date + means +
                           "\n\nGroups: Tukey's honestly significant differences\n\n" + date + tukey);
}

// ---- Every number against R ----------------------------------------------------------------

// What a line shows: the label, then each number as printed.
struct shown_line {
    // For a test line this is the part before " = ", without the statistic; for an estimate line,
    // columns 1 to 38.
    std::string label;
    std::vector<std::string> numbers;  // in the label after " = ", then the estimate and limits or the P
};

std::string trimmed(const std::string& s) {
    std::size_t from = s.find_first_not_of(' ');
    return from == std::string::npos ? "" : s.substr(from, s.find_last_not_of(' ') - from + 1);
}

// Reads only what follows the first " = ", and gives nothing if there is none. "F = 4.846 on 2 and
// 27 df" yields 4.846, 2 and 27. The pattern for a number comes before the lone dash, so that
// "-1.417" is read as one number.
std::vector<std::string> numbers_in(const std::string& text) {
    std::vector<std::string> out;
    std::regex number("-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?|infinity|-");
    std::string after = text.substr(text.find(" = ") == std::string::npos ? text.size() : text.find(" = ") + 3);
    // A match counts only at the start or after a blank, which leaves out digits and hyphens
    // inside words.
    for (std::sregex_iterator k(after.begin(), after.end(), number), end; k != end; ++k)
        if (k->position() == 0 || after[static_cast<std::size_t>(k->position()) - 1] == ' ') out.push_back(k->str());
    return out;
}

shown_line shown(const std::string& line) {
    std::string padded = line;
    // Padding to 80 makes the fixed positions below valid for short lines too; compare and substr
    // throw when they start beyond the end.
    padded.resize(80, ' ');
    // A P text in its column tells a test line from an estimate line.
    if (padded.compare(report::p_column, 4, "P = ") == 0 || padded.compare(report::p_column, 4, "P < ") == 0) {
        std::string label = padded.substr(0, report::p_column);
        // A Tukey test line has no " = " before the P column. The whole text is then the label and
        // the P its only number.
        shown_line s{trimmed(label.substr(0, label.find(" = "))), numbers_in(label)};
        s.numbers.push_back(trimmed(padded.substr(report::p_column)));
        return s;
    }
    // The same columns as in the estimate lines: the estimate in 39 to 48 and the limits in 51 to
    // 60 and 65 to 74.
    return {trimmed(padded.substr(1, 38)),
            {trimmed(padded.substr(39, 10)), trimmed(padded.substr(51, 10)), trimmed(padded.substr(65, 10))}};
}

// The printed number is R's value rounded to the digits printed: within half a unit of its last
// digit (and slack of R's value, for values that R itself has only to that accuracy).
::testing::AssertionResult rounds_from(const std::string& printed, double r, double slack = 1e-9) {
    bool same;
    // A dash passes only where R has no number either, so a value that went missing cannot slip
    // through.
    if (printed == "-") same = std::isnan(r);
    else if (printed == "infinity") same = r == INFINITY;
    else if (printed == "P = -") same = std::isnan(r);
    else if (printed == "P < 0.0001") same = r < 0.0001 * (1 + slack);
    else {
        std::string number = printed.rfind("P = ", 0) == 0 ? printed.substr(4) : printed;
        std::size_t e = number.find('e'), point = number.find('.');
        // Counts the digits between the point and the exponent or the end. "5.032" has 3 decimals,
        // so its unit is 0.001. "1.235e+07" has 3 decimals and exponent 7, so its unit is 10^4.
        int decimals =
            point == std::string::npos ? 0 : static_cast<int>((e == std::string::npos ? number.size() : e) - point - 1);
        int exponent = e == std::string::npos ? 0 : std::stoi(number.substr(e + 1));
        double unit = std::pow(10.0, exponent - decimals);
        // Half a unit is the most that rounding can change. The factor just above 1 covers the
        // binary error when R's value lies exactly halfway between two printed numbers.
        same = std::isfinite(r) && std::fabs(std::stod(number) - r) <= 0.5 * unit * (1 + 1e-9) + slack * std::fabs(r);
    }
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "printed " << printed << ", R " << r;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
        lines.push_back(text.substr(at, end - at));
    return lines;
}

void expect_line(const shown_line& s, const std::string& label, const std::vector<double>& r, double slack = 1e-9) {
    SCOPED_TRACE(label);
    EXPECT_EQ(s.label, label);
    // Stops here when the counts differ, because the loop indexes both lists by the same number.
    // The assertion leaves this function only, and the calling test goes on.
    ASSERT_EQ(s.numbers.size(), r.size());
    for (std::size_t k = 0; k < r.size(); ++k)
        EXPECT_TRUE(rounds_from(s.numbers[k], r[k], slack)) << "number " << k + 1;
}

TEST(GroupsReport, EveryNumberOfEveryCaseIsRsRounded) {
    for (const groups_case& c : groups_cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::vector<double>> groups = c.groups;
        // A case stored without groups stands for the large data set, which is generated here;
        // hence the copy of the groups above.
        if (groups.empty())
            for (int j = 1; j <= 5; ++j) groups.push_back(large_group(j));
        std::vector<std::string> names;
        for (std::size_t g = 0; g < groups.size(); ++g) names.push_back("G" + std::to_string(g + 1));
        auto d = data_of(groups, names, c.name);
        std::vector<std::string> means = lines_of(text_of(report::grp_means_view, *d));
        std::size_t k = groups.size();
        // Two lines on top, the table heading, k table lines, a blank line with the second
        // heading, k means and four tests. Three groups give 15. All the line positions below rely
        // on this count.
        ASSERT_EQ(means.size(), 2 + 1 + k + 2 + k + 4);
        for (std::size_t g = 0; g < k; ++g) {
            const std::vector<double>& s = c.summaries[g];  // n, mean, SD, lower, upper
            std::string table = means[3 + g];
            EXPECT_EQ(trimmed(table.substr(0, 11)), names[g]);
            // The count stands in columns 11 to 20, the mean in 21 to 34 and the SD from 35 on.
            EXPECT_EQ(std::stod(table.substr(11, 10)), s[0]);
            EXPECT_TRUE(rounds_from(trimmed(table.substr(21, 14)), s[1]));
            EXPECT_TRUE(rounds_from(trimmed(table.substr(35)), s[2]));
            // A group whose values are all equal has an SD of 0, and its label then gives the
            // reason.
            std::string label = "Mean, " + names[g] + " (t)" + (s[2] == 0 ? "; no variation" : "");
            expect_line(shown(means[5 + k + g]), label, {s[1], s[3], s[4]});
        }
        // The first test line: index 11 for three groups. ANOVA, Welch, Kruskal-Wallis and
        // Bartlett follow one another from there.
        const std::size_t tests = 5 + 2 * k;
        // A missing Welch result in the reference marks a case with a constant group; Bartlett's
        // line is then expected without a number too.
        bool constant_group = std::isnan(c.welch[0]);
        // Without a statistic the df are not printed either, so the line holds two numbers, the
        // dash and the P, instead of four.
        expect_line(shown(means[tests]), "One-way ANOVA F",
                    std::isnan(c.anova[0]) ? std::vector<double>{NAN, NAN}
                                           : std::vector<double>{c.anova[0], c.anova[1], c.anova[2], c.anova[3]});
        if (constant_group) {
            // R: NaN, an error or an infinite statistic. Here "-" with the reason.
            std::string why = std::isnan(c.anova[0]) ? "all values are equal" : "a group has no variation";
            std::string welch = " Welch ANOVA F = -; " + why, bartlett = " Bartlett chi-square = -; " + why;
            // Compared as a whole line, with the reason padded so that "P = -" starts in column
            // 51.
            EXPECT_EQ(means[tests + 1], welch + std::string(51 - welch.size(), ' ') + "P = -");
            EXPECT_EQ(means[tests + 3], bartlett + std::string(51 - bartlett.size(), ' ') + "P = -");
        } else {
            expect_line(shown(means[tests + 1]), "Welch ANOVA F", {c.welch[0], c.welch[1], c.welch[2], c.welch[3]});
            // rounds_from accepts any number of digits, so the two decimals of the second df need
            // a check of their own.
            EXPECT_NE(means[tests + 1].find(" and " + report::statistic_number(c.welch[2], 2) + " df"),
                      std::string::npos)
                << "two decimals";
            expect_line(shown(means[tests + 3]), "Bartlett chi-square", {c.bartlett[0], c.bartlett[1], c.bartlett[2]});
        }
        expect_line(shown(means[tests + 2]), "Kruskal-Wallis chi-square",
                    std::isnan(c.kruskal[0]) ? std::vector<double>{NAN, NAN}
                                             : std::vector<double>{c.kruskal[0], c.kruskal[1], c.kruskal[2]});

        std::vector<std::string> tukey = lines_of(text_of(report::grp_tukey_view, *d));
        // A title and a heading, then a difference line and a test line for each pair.
        ASSERT_EQ(tukey.size(), 2 + 2 * c.tukey.size());
        std::size_t at = 0;
        for (std::size_t i = 0; i < k; ++i) {
            // The position in R's list advances with each pair, in the order of the report: first
            // group with second, first with third, and so on. It is stepped in the loop head, so
            // the continue below cannot put it out of step.
            for (std::size_t j = i + 1; j < k; ++j, ++at) {
                const std::vector<double>& t = c.tukey[at];  // diff, lwr, upr, p adj
                std::string pair = names[j] + " - " + names[i];
                expect_line(shown(tukey[2 + 2 * at]), "Difference, " + pair + " (Tukey)", {t[0], t[1], t[2]});
                std::string test = "Tukey, " + names[j] + " vs " + names[i];
                // Without a P the label explains why: the ANOVA statistic is missing when all
                // values are equal, otherwise the groups have no spread within them.
                if (std::isnan(t[3]))
                    test += std::string("; ") +
                            (std::isnan(c.anova[0]) ? "all values are equal" : "no variation within groups");
                expect_line(shown(tukey[3 + 2 * at]), test, {t[3]});
                // The second comparison needs a finite F, since without spread within the groups
                // there are no usable limits to compare.
                if (std::isnan(c.anova[0]) || std::isinf(c.anova[0])) continue;
                // TukeyHSD's own limits, from qtukey's quantile, lie within 1e-6 of these.
                expect_line(shown(tukey[2 + 2 * at]), "Difference, " + pair + " (Tukey)",
                            {t[0], c.tukey_hsd[at][0], c.tukey_hsd[at][1]}, 1e-6);
                expect_line(shown(tukey[3 + 2 * at]), test, {c.tukey_hsd[at][2]});
            }
        }
    }
}

}  // namespace
