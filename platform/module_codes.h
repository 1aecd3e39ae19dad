// The three module codes the launcher hands to Z61SEG1: single bytes of 128 or more, all different.
#pragma once

namespace platform {

inline constexpr unsigned char module_code_biostat = 0xB1;
inline constexpr unsigned char module_code_decision = 0xB2;
inline constexpr unsigned char module_code_trials = 0xB3;

// In the order Z61SEG1 compares them: biostatistics, decision analysis, clinical trials.
inline constexpr unsigned char module_codes[3] = {module_code_biostat, module_code_decision, module_code_trials};

}  // namespace platform
