// data_kind_named: the table of the kinds of data set.
#include "store/data_kinds.h"

namespace store {
namespace {

// Finds the table entry of a kind of data set by its name, through which callers then reach that
// kind's functions. The list of names for messages is a separate text, so a kind added to the
// array has to be added there too.
const data_kind* const kinds[] = {&table_kind,    &proportion_kind, &mean_kind,      &regression_kind,
                                  &decision_kind, &meta_kind,       &mean_sd_kind,   &estimate_kind,
                                  &grp_kind,      &sur_kind,        &agreement_kind, &stratified_kind,
                                  &roc_kind,      &rate_kind,       &mlr_kind,       &trial_kind};

}  // namespace

const data_kind* data_kind_named(const std::string& name) {
    for (const data_kind* kind : kinds)
        if (name == kind->name) return kind;
    // Names are compared exactly: "tab" does not find "TAB".
    return nullptr;
}

const char* data_kind_names() {
    return "TAB, PRO, MEA, REG, DCS, MET, MEC, MEG, GRP, SUR, AGR, STR, ROC, RAT, MLR or CLI";
}

}  // namespace store
