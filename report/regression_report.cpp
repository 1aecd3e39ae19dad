// regression_report: the report of a linear regression, or the reason why there is none.
#include <cmath>

#include "platform/glyphs.h"
#include "report/regression_report.h"
#include "stats/regression_analysis.h"

namespace report {

// Writes the heading, the names and the number of observations, then stops with a reason if the
// status says no line could be fitted. Otherwise it gives the equation, the coefficients, the
// slope test and the correlation. Two special cases change these lines: two points, known from
// count, and equal Y values, known from r.r being NaN. So count must be the number of pairs that r
// was calculated from.
void regression_report(const report::sink& out, const char* title, const char* x_name, const char* y_name, int count,
                       const stats::regression_results& r) {
    report::heading(out, "Regression Analysis");
    report::date_line(out);
    report::put(out, "\n");
    report::format(out, "%s \n\n", title);
    report::format(out, " Dependent variable                Y  =  %-s\n", y_name);
    report::format(out, " Independent variable              X  =  %-s\n", x_name);
    report::format(out, " Number of observations            n  =    %d\n \n", count);
    if (r.status == stats::regression_one_pair || r.status == stats::regression_no_pair) {
        report::put(out, " A regression analysis is only possible with 2 or more observations!");
        return;
    }
    if (r.status == stats::regression_vertical) {
        report::put(out, " The values of the independent variable (X) are nearly identical.\n");
        report::put(out, " The regression line is too close to a vertical line!");
        return;
    }
    // An intercept of exactly 0 is left out of the equation. A negative slope is printed as a
    // subtraction, so a = 2 and b = -0.5 give "2.000000 - 0.500000 * X" and not "+ -0.500000".
    if (r.a == 0) {
        report::format(out, " Equation of regression line       Y  =  %f * X\n", r.b);
    } else if (r.b < 0) {
        report::format(out, " Equation of regression line       Y  =  %f - %f * X\n", r.a, -r.b);
    } else {
        report::format(out, " Equation of regression line       Y  =  %f + %f * X\n", r.a, r.b);
    }
    // With two points no standard error or P has a value: one line says so in their place.
    bool two = count == 2;
    if (!two) report::format(out, " Standard error of estimate     SE{Y} =  %f\n", r.se_y);
    report::format(out, " Intercept of regression line      a  =  %f\n", r.a);
    if (!two) report::format(out, " Standard error of intercept    SE{a} =  %f\n", r.se_a);
    report::format(out, " Slope of regression line          b  =  %f\n", r.b);
    if (!two) report::format(out, " Standard error of slope        SE{b} =  %f\n", r.se_b);
    // NaN needs isnan, since it compares unequal even to itself.
    bool flat = std::isnan(r.r);
    // Two points are tested first, so two equal Y values get this line for the test and the flat
    // one for r below.
    if (two) {
        report::put(out, " Standard errors and P cannot be computed with only two data points.\n \n");
    } else if (flat) {
        report::put(out, " Test for slope [Ho: b=0] not possible: all Y values are equal.\n \n");
    } else {
        report::format(out, " Test for slope [Ho: b=0]          P  =  %f\n \n", r.p);
    }
    if (flat) {
        report::put(out, " Correlation coefficient r not defined: all Y values are equal.\n \n");
    } else {
        report::format(out, " Correlation coefficient           r  =  %f\n", r.r);
        // The same P as for the slope: in a regression on one variable the two tests are
        // equivalent.
        if (!two) report::format(out, " Test for correlation [Ho: r=0]    P  =  %f\n", r.p);
        report::format(out, " Proportion of variance explained  r%c =  %f\n \n", glyph::squared, r.r * r.r);
    }
    if (r.perfect) report::put(out, " The regression line fits the data perfectly.\n");
}

}  // namespace report
