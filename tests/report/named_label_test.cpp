// named_label: names whole while the label fits, then all cut to one width, never below five.
#include <gtest/gtest.h>

#include "report/named_label.h"

namespace {

struct label_case {
    const char* pattern;
    std::vector<std::string> names;
    const char* label;
};

TEST(NamedLabel, NamesAreCutToOneWidthOnlyAsFarAsTheLabelNeeds) {
    const label_case cases[] = {
        {"HR (Cox), {} vs {}", {"Smokers   ", "Never     "}, "HR (Cox), Smokers vs Never"},
        {"Median survival, {}", {"Arm A"}, "Median survival, Arm A"},
        // 38 columns: "Difference in AUC, " is 19, " - " 3, so the names get 8 each.
        {"Difference in AUC, {} - {}", {"Troponin-T", "Creatinine"}, "Difference in AUC, Troponin - Creatini"},
        // Only the long name is cut: the short one is already within the common width.
        {"Exact rate ratio test, {} vs {}", {"Heavysmoke", "No"}, "Exact rate ratio test, Heavysmok vs No"},
        // Never below five characters, even when the label then runs past its columns.
        {"Kappa between readers {} and {} and {}",
         {"Radiologist", "Pathologist", "Cardiologis"},
         "Kappa between readers Radio and Patho and Cardi"},
        {"No names at all", {}, "No names at all"},
    };
    for (const label_case& c : cases) {
        std::string label = report::named_label(c.pattern, c.names);
        EXPECT_EQ(label, c.label) << c.pattern;
    }
}

}  // namespace
