// The numbers of the test-and-treat threshold model, derived from one data record.
#pragma once

#include "store/decision_data.h"

namespace report {

// A derived number may have no value: 0 / 0 gives none, a positive number over 0 is infinite.
inline constexpr int number_finite = 0;
inline constexpr int number_undefined = 1;
inline constexpr int number_infinite = 2;

struct derived_number {
    double value = 0;
    int state = number_finite;
};

struct decision_values {
    double benefit = 0;              // B = Udt - Udu
    double testing_numerator = 0;    // (1 - Sp) Rrx + Rt
    double testing_denominator = 0;  // (1 - Sp) Rrx + Se B
    double treat_numerator = 0;      // Sp Rrx - Rt
    double treat_denominator = 0;    // Sp Rrx + (1 - Se) B
    derived_number testing;          // limited to 0..1
    derived_number test_treatment;   // limited to 0..1, raised to the testing threshold
    derived_number lr_positive;
    derived_number lr_negative;
    derived_number post_positive;
    derived_number post_negative;
};

decision_values decision_compute(const store::decision_data& record);

// Positions of the threshold graph: percentages a and b, columns cx, cy and cp counted from the
// scale's 0 (screen column 11); x, y and z as held in single precision.
struct graph_positions {
    float x = 0, y = 0, z = 0;
    int a = 0, b = 0;
    int cx = 0, cy = 0, cp = 0;
};

graph_positions graph_compute(const decision_values& values, double pretest);

// Whether a threshold mark at percentage a is drawn as a crossing on a tick of the scale.
bool mark_is_crossing(int percentage);

}  // namespace report
