// The estimates of two groups of a proportion analysis name the groups, not rows of a table.
#include <gtest/gtest.h>

#include <cstring>

#include "report/biostat_views.h"
#include "tests/support/report_file.h"

namespace {

TEST(ProportionViews, TwoGroupsAreNamedInTheRiskAndNumberNeededLines) {
    store::proportion_data p;
    store::proportion_data_clear(p);
    p.groups = 2;
    // The name is padded with blanks to ten characters, yet the label expected below reads "Leeds
    // (Wilson score)", so the padding has to be gone before the label is put together.
    std::snprintf(p.group_names[0], sizeof p.group_names[0], "%-10s", "Leeds");
    std::snprintf(p.group_names[1], sizeof p.group_names[1], "%-10s", "York");
    std::snprintf(p.event_name, sizeof p.event_name, "%-10s", "Relapse");
    const std::int32_t counts[] = {30, 10, 5, 40};  // Leeds 30 of 40, York 5 of 45
    p.counts[0] = counts[0];
    p.counts[1] = counts[1];
    // Counts lie column by column, one column to a group: those with the event first, then those
    // without. York's 5 and 40 therefore start counts_per_column cells after Leeds's 30 and 10.
    p.counts[store::counts_per_column] = counts[2];
    p.counts[store::counts_per_column + 1] = counts[3];
    std::string text = report_test::file_bytes([&](const report::sink& out) { report::proportion_estimates(out, p); });
    EXPECT_NE(text.find(" Risk, Leeds (Wilson score)"), std::string::npos) << text;
    EXPECT_NE(text.find(" Risk, York (Wilson score)"), std::string::npos) << text;
    EXPECT_NE(text.find(" Patients per extra outcome, Leeds"), std::string::npos) << text;
    // A group labelled by its table row instead of its name would show here.
    EXPECT_EQ(text.find("row 1"), std::string::npos) << text;
}

}  // namespace
