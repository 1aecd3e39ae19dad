// Which hazard ratios of a Cox model on group indicators are finite, from the risk sets alone.
//
// The partial likelihood grows without end along a direction b of the coefficients exactly when,
// at every event, the group with the event has b at least that of every group at risk then
// (b_a >= b_h; Efron's ties do not change this). Write a -> h when some event of group a meets
// group h at risk. A group the reference reaches through such arrows and that reaches the
// reference back is tied to it both ways: its ratio is finite. One the reference reaches but
// not back can be lowered without end (ratio 0), one that reaches the reference but not the
// other way raised (+infinity), and one with neither has no comparison with it (NaN). The finite
// ratios are then those of the model on the finite groups alone: the other groups' terms vanish
// from their risk sets in the limit, and their events never meet them. Exact: a closure of at
// most 5 x 5 arrows.
#include "stats/survival.h"

namespace stats {

void cox_estimability(const risk_table& table, hazard_ratio_status* status) {
    int groups = table.groups;
    bool reach[survival_group_limit][survival_group_limit] = {};
    for (int g = 0; g < groups; ++g) reach[g][g] = true;
    for (std::size_t t = 0; t < table.time.size(); ++t) {
        const int* n = &table.at_risk[t * groups];
        const int* d = &table.events[t * groups];
        for (int a = 0; a < groups; ++a)
            for (int h = 0; h < groups; ++h)
                if (d[a] > 0 && n[h] > 0) reach[a][h] = true;
    }
    for (int via = 0; via < groups; ++via)
        for (int a = 0; a < groups; ++a)
            for (int h = 0; h < groups; ++h)
                if (reach[a][via] && reach[via][h]) reach[a][h] = true;
    status[0] = hazard_ratio_status::reference;
    for (int g = 1; g < groups; ++g) {
        bool down = reach[0][g], up = reach[g][0];
        if (table.subjects[g] == 0) status[g] = hazard_ratio_status::no_subjects;
        else if (down && up) status[g] = hazard_ratio_status::estimated;
        else if (down) status[g] = hazard_ratio_status::zero;
        else if (up) status[g] = hazard_ratio_status::infinite;
        else status[g] = hazard_ratio_status::not_estimable;
    }
}

}  // namespace stats
