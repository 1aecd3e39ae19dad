// What `corvale report` prints of each kind of data set: every view of its results, as F4 prints
// them, in turn.
#pragma once

#include "report/report_sink.h"
#include "store/data_kinds.h"

namespace cli {

// The report writer of the kind's data set (the data as the kind's data_in gives it).
using kind_report = void (*)(const report::sink& out, const void* data);

// The writer of the kind named code ("TAB" ...), or nullptr.
kind_report report_of(const store::data_kind& kind);

// The words of a check's outcome for a message: "these data are incomplete", ...; a study's
// outcome names the study, a survival row's outcome the row.
std::string check_words(const store::data_check& check);

}  // namespace cli
