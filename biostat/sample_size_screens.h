// The sample-size calculators' menu and forms, with the values typed in each form, which the
// caller keeps for as long as the program runs.
#pragma once
#include <cstdint>

#include "report/sample_size_lines.h"
#include "store/sample_size_form.h"

namespace biostat {

inline constexpr int calculator_count = 6;

// One form's values by field: number fields in number (the missing real when empty), the whole
// number field in whole (the missing integer when empty), letter fields in letter (' ' when
// empty). The defaults are put in when the form first opens (started false).
struct calculator_entries {
    bool started;
    double number[store::max_fields];
    std::int32_t whole[store::max_fields];
    char letter[store::max_fields];
};

struct sample_size_forms {
    calculator_entries of[calculator_count];
};

// The menu "Sample Size and Power", left with Esc or Quit.
void sample_size_menu(sample_size_forms& forms);

// One calculator's form, left with Esc.
void sample_size_form(store::calculator c, calculator_entries& entries);

}  // namespace biostat
