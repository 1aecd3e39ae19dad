// mean_report: the report of a mean analysis with one group, two independent or two paired groups.
#include <cmath>
#include <cstdio>

#include "platform/glyphs.h"
#include "report/estimate_line.h"
#include "report/mean_report.h"
#include "report/report_format.h"
#include "stats/mean_analysis.h"

namespace report {
namespace {

using glyph::mu;
using glyph::sigma;
using glyph::squared;

// A "%9.4f" cell, or a dash where the value cannot be computed.
struct cell {
    // The text lives inside the temporary that `cell(v).text` creates, and that temporary lasts
    // until the end of the full expression. It can therefore be passed straight to a format call,
    // but a pointer to it must not be kept for a later statement.
    char text[64];
    explicit cell(double v) {
        // NaN and both infinities take the dash. It is padded to nine characters, the width of an
        // ordinary "%9.4f" number, so the columns keep their alignment.
        if (std::isfinite(v)) {
            report::format_number(text, sizeof text, "%9.4f", v);
        } else {
            std::snprintf(text, sizeof text, "%9s", "-");
        }
    }
};

// Tells only "below 1" from the rest, so it fits a group already known to have fewer than two
// values. one_group calls it when the standard deviation is NaN.
const char* values_reason(int count) { return count < 1 ? "has no values" : "has a single value"; }

// The results signal what could not be computed through NaN: `s1` decides whether the spread is
// printed, `p` whether the test is. The count only words the reason.
void one_group(const report::sink& out, const char* name, const stats::mean_results& r, int count,
               double hypothetical_mean) {
    report::format(out, " Name of variable                    X  =  %-s\n", name);
    report::format(out, " Number of observations              n  =    %d\n", count);
    report::format(out, " Mean                                %c  =  %s\n", mu, cell(r.m1).text);
    if (std::isnan(r.s1)) {
        report::put(out, " The standard deviation needs 2 or more observations.\n \n");
    } else {
        report::format(out, " Standard error of mean           SE{%c} =  %s\n", mu, cell(r.se1).text);
        // The variance is the square of the standard deviation, worked out here: an `s1` of 1.5
        // prints as 2.2500.
        report::format(out, " Variance                            %c%c =  %s\n", sigma, squared,
                       cell(r.s1 * r.s1).text);
        report::format(out, " Standard deviation                  %c  =  %s\n \n", sigma, cell(r.s1).text);
    }
    report::format(out, " Hypothetical value for mean        %co  =  %s\n", mu, cell(hypothetical_mean).text);
    // With `s1` NaN the count supplies the reason; a NaN P beside a usable `s1` is put down to
    // values that do not vary.
    if (std::isnan(r.p)) {
        report::format(out, " t-test [Ho: %c=%co] not possible: the variable %s.\n", mu, mu,
                       std::isnan(r.s1) ? values_reason(count) : "does not vary");
    } else {
        report::format(out, " t-test [Ho: %c=%co]                   P  =  %s\n", mu, mu, cell(r.p).text);
    }
}

// Prints the two groups side by side. A group without a standard deviation still keeps its column,
// because cell turns each NaN into a dash of the same width.
void independent(const report::sink& out, const char* name1, const char* name2, const stats::mean_results& r,
                 int count1, int count2) {
    report::put(out, "                                             Group 1:    Group 2:\n");
    report::format(out, " Name of group                             %-10s  %-10s  \n \n", name1, name2);
    report::format(out, " Number of observations               n  = %7d    %7d\n", count1, count2);
    report::format(out, " Mean                                 %c  = %s  %s\n", mu, cell(r.m1).text, cell(r.m2).text);
    report::format(out, " Standard error of mean            SE{%c} = %s  %s\n", mu, cell(r.se1).text, cell(r.se2).text);
    report::format(out, " Variance                             %c%c = %s  %s\n", sigma, squared, cell(r.s1 * r.s1).text,
                   cell(r.s2 * r.s2).text);
    report::format(out, " Standard deviation                   %c  = %s  %s\n \n", sigma, cell(r.s1).text,
                   cell(r.s2).text);
    // The sign is group 1 minus group 2, so means of 4 and 6 print -2.0000. If either mean is NaN
    // the difference is NaN too and prints as a dash.
    report::format(out, " Mean difference                  %c1-%c2  =      %s\n", mu, mu, cell(r.m1 - r.m2).text);
    if (std::isnan(r.p)) {
        // The default stands when both groups have two or more values. The test for both groups
        // being short must come first, or the next branch would blame group 1 alone: counts 0 and
        // 1 give "neither group", counts 1 and 5 give "group 1 has a single value".
        const char* why = "the values do not vary";
        if (count1 < 2 && count2 < 2) {
            why = "neither group has 2 or more values";
        } else if (count1 < 2) {
            why = count1 < 1 ? "group 1 has no values" : "group 1 has a single value";
        } else if (count2 < 2) {
            why = count2 < 1 ? "group 2 has no values" : "group 2 has a single value";
        }
        // The standard error of the difference may exist although P does not, so it has its own
        // check here and the line is dropped when there is no finite value.
        if (std::isfinite(r.sed)) {
            report::format(out, " Standard error of difference  SE{%c1-%c2} =      %s\n", mu, mu, cell(r.sed).text);
        }
        report::format(out, " Welch t-test [Ho: %c1=%c2] not possible: %s.\n", mu, mu, why);
    } else {
        report::format(out, " Standard error of difference  SE{%c1-%c2} =      %s\n", mu, mu, cell(r.sed).text);
        // Welch's t: the unpooled standard error on Satterthwaite's degrees of freedom.
        char label[48];
        // The label is built apart from its line because the degrees of freedom vary in length.
        // Its fixed part takes 29 characters, and padding the whole to 38 puts the equals sign in
        // column 42, under the one of the standard error line above.
        std::snprintf(label, sizeof label, " Welch t-test [Ho: %c1=%c2] df=%s", mu, mu, df_number(r.df).c_str());
        report::format(out, "%-38sP  =      %s\n", label, cell(r.p).text);
    }
}

// Here `m1`, `s1` and `sed` describe the differences X1-X2, not the first group, and the second
// group's fields are not read. The count is the number of pairs.
void paired_groups(const report::sink& out, const char* name1, const char* name2, const stats::mean_results& r,
                   int count) {
    report::format(out, " First group                            X1  =  %-s\n", name1);
    report::format(out, " Second group                           X2  =  %-s\n", name2);
    report::format(out, " Number of paired observations          n   =    %d\n", count);
    report::format(out, " Mean of difference               %c(X1-X2)  =  %s\n", mu, cell(r.m1).text);
    if (std::isnan(r.s1)) {
        report::put(out, " The standard deviation of the difference needs 2 or more pairs.\n \n");
    } else {
        report::format(out, " Standard error of mean       SE{%c(X1-X2)}  =  %s\n", mu, cell(r.sed).text);
        report::format(out, " Variance of difference          %c%c(X1-X2)  =  %s\n", sigma, squared,
                       cell(r.s1 * r.s1).text);
        report::format(out, " Std deviation of difference      %c(X1-X2)  =  %s\n \n", sigma, cell(r.s1).text);
    }
    if (std::isnan(r.p)) {
        report::format(out, " t-test [Ho: %c(X1-X2)=0] not possible: %s.\n", mu,
                       std::isnan(r.s1) ? (count < 1 ? "there are no pairs" : "there is a single pair")
                                        : "the differences do not vary");
    } else {
        report::format(out, " t-test [Ho: %c(X1-X2)=0]                 P  =  %s\n", mu, cell(r.p).text);
    }
}

}  // namespace

// `one` is tested first, so it wins over `paired`. The paired report takes `count1` as its number
// of pairs, `count2` reaches only the independent report, and the hypothetical mean only the
// one-group report.
void mean_report(const report::sink& out, const char* title, const char* name1, const char* name2,
                 const stats::mean_results& r, bool one, bool paired, int count1, int count2,
                 double hypothetical_mean) {
    report::heading(out, "Mean Analysis");
    report::date_line(out);
    report::put(out, "\n");
    report::format(out, "%s \n\n", title);
    if (one) {
        one_group(out, name1, r, count1, hypothetical_mean);
    } else if (paired) {
        paired_groups(out, name1, name2, r, count1);
    } else {
        independent(out, name1, name2, r, count1, count2);
    }
}

}  // namespace report
