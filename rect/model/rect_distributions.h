// A plane's amplitude distribution: the analytic kinds and the typed table
// normalised.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "rect/model/aperture_state.h"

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

}  // namespace rect
