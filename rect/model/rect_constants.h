// The decimal constants of RECT's formulas, each the single-precision value
// nearest to the decimal written, widened to the evaluation format where it
// enters an expression.
// Whole numbers and halves (0.5, 4.5, 21.5, 1000000 ...) are exact in either
// format and are written in place.
#pragma once

#include "numeric/extended.h"

namespace rect {

using numeric::Extended;
using numeric::wholePart;
using numeric::wide;

// 0.1: the step of R over the aperture, R = (i - 1) * 0.1.
inline constexpr float kRStep = 0.1f;
// 1.5708: the quarter turn of the cosine distribution, cos(R * 1.5708).
inline constexpr float kQuarterTurn = 1.5708f;
// 0.000001: a divisor or maximum below this is replaced before dividing.
inline constexpr float kTinyDivisor = 0.000001f;
// 0.001: the least sum of phase errors, in radians, that shows the in-phase
// efficiency.
inline constexpr float kInPhaseThreshold = 0.001f;
// 0.0001: a sine or cosine sum below this is negligible in a pattern point.
inline constexpr float kNegligibleSum = 0.0001f;
// 2.7: the largest lower bound of the forced angle step, in degrees.
inline constexpr float kLargestLowStep = 2.7f;

}  // namespace rect
