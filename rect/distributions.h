// The amplitude distribution F(R) of each plane: built from kind 1 or 2,
// or entered and normalised (kind 3), and charted side by side.
#pragma once

#include <array>
#include <string_view>

#include "aperture_state.h"
#include "text_screen.h"

namespace rect {

// The table F(R) of kind 1 (below 1.5), 1 - (1 - DELTA) R^M, or of kind
// 2, (1 - DELTA) COS(R * 1.5708)^M + DELTA.
using DistributionTable = std::array<float, kTablePoints>;
DistributionTable analyticDistribution(float distributionKind, float pedestal,
                                       float distributionExponent);
// Fills the plane's table from its kind, DELTA and M.
void buildDistributionTable(PlaneSet& plane);

// Divides an entered table by its largest entry (by 1000000 when that is
// below 0.000001, so that a table of zeros stays zero).
void normaliseDistributionTable(PlaneSet& plane);

// The bar of a distribution value f: the first INT(f * 20 + 0.5) + 1
// characters of starLine (one "*" for 0, 21 for 1).
std::string_view amplitudeBar(const ApertureState& state, float f);

// The chart of both planes, side by side.
void showDistributions(const ApertureState& state, dialogue::TextScreen& screen);

}  // namespace rect
