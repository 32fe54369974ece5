#include "rect/model/rect_distributions.h"

#include <algorithm>
#include <cmath>

#include "numeric/numeric.h"
#include "rect/model/rect_constants.h"

namespace rect {

DistributionTable analyticDistribution(float distributionKind, float pedestal,
                                       float distributionExponent) {
  DistributionTable table{};
  const float d = static_cast<float>(1 - wide(pedestal));
  const Extended m = wide(distributionExponent);
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    float& entry = table[i - 1];
    if (distributionKindOf(distributionKind) == DistributionKind::power) {
      entry = static_cast<float>(1 - std::pow(wide(r), m) * d);
    } else {
      // The constant 1.5708 lies just above pi/2, so the cosine of the edge
      // entry comes out a little below 0; it is taken as 0.
      float c = static_cast<float>(std::cos(wide(r) * wide(kQuarterTurn)));
      if (c < 0) c = 0;
      entry = static_cast<float>(std::pow(wide(c), m) * d + pedestal);
    }
  }
  return table;
}

void buildDistributionTable(PlaneSet& plane) {
  plane.distributionTable =
      analyticDistribution(plane.distributionKind, plane.pedestal, plane.distributionExponent);
}

void normaliseDistributionTable(PlaneSet& plane) {
  float m = *std::max_element(plane.distributionTable.begin(), plane.distributionTable.end());
  if (m < kTinyDivisor) m = 1000000;
  for (float& entry : plane.distributionTable) entry = static_cast<float>(wide(entry) / m);
}

}  // namespace rect
