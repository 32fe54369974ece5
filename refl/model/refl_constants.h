// The decimal constants that REFL writes in its formulas, in one place.
//
// Each is the single-precision value nearest to the decimal written, widened
// to long double where it enters an evaluation. Whole numbers and halves are
// exact in either format and are written as they stand in the code.
#pragma once

#include "numeric/extended.h"

namespace refl {

using numeric::Extended;
using numeric::wholePart;
using numeric::wide;

inline constexpr float kTenth = 0.1f;               // R/R0 step of the aperture table
inline constexpr float kTwentieth = 0.05f;          // (i - 1) * R0/F * 0.05 = tan(theta/2)
inline constexpr float kHundredth = 0.01f;          // R/R0 step of the fine table
inline constexpr float kFeedCutoff = 0.02f;         // the feed table ends below this value
inline constexpr float kFeedArgumentLimit = 1.57f;  // cosine argument limit of the feed table
inline constexpr float kBesselSlope = 0.4f;         // Bessel points grow by 2 per 2.5 of x
inline constexpr float kFirstAngle = 0.001f;        // theta below this is the axis point
inline constexpr float kTinyDivisor = 1e-6f;        // divisors below this are replaced
inline constexpr float kTinyDirectivity = 1e-10f;   // directivity below this is -100 dB

}  // namespace refl
