#include "distributions.h"

#include <algorithm>
#include <cmath>

#include "constants.h"
#include "rect_texts.h"
#include "screen_lines.h"

namespace rect {

using namespace dialogue::literals;

DistributionTable analyticDistribution(float distributionKind, float pedestal,
                                       float distributionExponent) {
  DistributionTable table{};
  const float d = static_cast<float>(1 - wide(pedestal));
  const Extended m = wide(distributionExponent);
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    float& entry = table[i - 1];
    if (distributionKind < 1.5f) {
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

std::string_view amplitudeBar(const ApertureState& state, float f) {
  const Extended length = std::floor(wide(f) * 20 + 0.5L) + 1;
  const std::string_view stars = state.starLine;
  // A table value lies between 0 and 1, so the bar has 1 to 21 stars.
  return stars.substr(0, static_cast<std::size_t>(length));
}

void showDistributions(const ApertureState& state, dialogue::TextScreen& screen) {
  screen.endLine();
  printDotLine(screen);
  screen.endLine();
  screen.moveToColumn(10);
  screen.printText(text(screen, Text::distribution1));
  screen.printText(text(screen, Text::distribution2), true);
  screen.endLine();
  screen.moveToColumn(17);
  screen.printText(text(screen, Text::planeE));
  screen.moveToColumn(55);
  screen.printText(text(screen, Text::planeH), true);
  screen.printText("  R   F(R)  0--------0.5--------1->  "_cp);
  screen.printText("  R   F(R)  0--------0.5--------1->"_cp, true);
  for (int i = 1; i <= kTablePoints; ++i) {
    const float r = coordinateOf(i);
    const float fe = state.ePlane.distributionTable[i - 1];
    const float fh = state.hPlane.distributionTable[i - 1];
    screen.printFormatted("##.# ##.### &  "_cp, {r, fe, amplitudeBar(state, fe)});
    screen.moveToColumn(38);
    screen.printFormatted("##.# ##.### &  "_cp, {r, fh, amplitudeBar(state, fh)}, true);
  }
}

}  // namespace rect
