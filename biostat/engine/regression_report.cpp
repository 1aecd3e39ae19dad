// regression_report: the report of a linear regression, or the reason why there is none.
#include <cmath>

#include "biostat/engine/regression_analysis.h"
#include "shell/report_stream.h"

namespace engine {

// Writes an already computed regression result as lines of text and does no statistics itself. The
// heading, the title, both variable names and n come first in every case, so even a refusal shows
// which data it concerns. The status is tested next, since the coefficients mean nothing when no
// line was fitted. After that, count == 2 and a NaN in r.r decide which of the remaining lines
// appear.
void regression_report(const char* title, const char* x_name, const char* y_name, int count,
                       const regression_results& r) {
    using shell::report_printf;
    using shell::report_write;
    shell::report_heading("Regression Analysis", "<Esc>=Menu  <F1>=Help  <F2>=Edit  <F4>=Print",
                          "Linear Regression Analysis");
    shell::report_date_line();
    report_write("\n");
    report_printf("%s \n\n", title);
    report_printf(" Dependent variable                Y  =  %-s\n", y_name);
    report_printf(" Independent variable              X  =  %-s\n", x_name);
    report_printf(" Number of observations            n  =    %d\n \n", count);
    if (r.status == regression_one_pair || r.status == regression_no_pair) {
        report_write(" A regression analysis is only possible with 2 or more observations!");
        return;
    }
    if (r.status == regression_vertical) {
        report_write(" The values of the independent variable (X) are nearly identical.\n");
        report_write(" The regression line is too close to a vertical line!");
        return;
    }
    if (r.a == 0) {
        report_printf(" Equation of regression line       Y  =  %f * X\n", r.b);
    } else if (r.b < 0) {
        // The sign goes into the text and the slope is negated, so a = 5 and b = -2 read 5.000000
        // - 2.000000 * X instead of + -2.000000.
        report_printf(" Equation of regression line       Y  =  %f - %f * X\n", r.a, -r.b);
    } else {
        report_printf(" Equation of regression line       Y  =  %f + %f * X\n", r.a, r.b);
    }
    // With two points no standard error or P has a value: one line says so in their place.
    bool two = count == 2;
    // For two points regression_statistics returns with the standard errors still 0, which in
    // print would look like computed values.
    if (!two) report_printf(" Standard error of estimate     SE{Y} =  %f\n", r.se_y);
    report_printf(" Intercept of regression line      a  =  %f\n", r.a);
    if (!two) report_printf(" Standard error of intercept    SE{a} =  %f\n", r.se_a);
    report_printf(" Slope of regression line          b  =  %f\n", r.b);
    if (!two) report_printf(" Standard error of slope        SE{b} =  %f\n", r.se_b);
    // regression_statistics sets r to NaN when all Y are equal. NaN compares unequal even to
    // itself, so isnan is needed.
    bool flat = std::isnan(r.r);
    if (two) {
        report_write(" Standard errors and P cannot be computed with only two data points.\n \n");
    } else if (flat) {
        report_write(" Test for slope [Ho: b=0] not possible: all Y values are equal.\n \n");
    } else {
        report_printf(" Test for slope [Ho: b=0]          P  =  %f\n \n", r.p);
    }
    if (flat) {
        report_write(" Correlation coefficient r not defined: all Y values are equal.\n \n");
    } else {
        report_printf(" Correlation coefficient           r  =  %f\n", r.r);
        // The same P as for the slope: with one independent variable, b = 0 and r = 0 are one
        // hypothesis.
        if (!two) report_printf(" Test for correlation [Ho: r=0]    P  =  %f\n", r.p);
        report_printf(" Proportion of variance explained  r%c =  %f\n \n", '\xFD', r.r * r.r);
    }
    if (r.perfect) report_write(" The regression line fits the data perfectly.\n");
}

}  // namespace engine
