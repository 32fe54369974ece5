// The one state record of RECT: everything of the E and the H plane, the
// shared results and menu answers, and the constants built at start-up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rect/model/rect_constants.h"
#include "rect/model/rect_parameters.h"

namespace rect {

inline constexpr int kTablePoints = 11;  // R = 0, 0.1, ..., 1

// R of table entry i (from 1): (i - 1) * 0.1, rounded to single precision,
// so that it is exactly 1 at the edge entry.
inline float coordinateOf(int i) { return static_cast<float>((i - 1) * wide(kRStep)); }

// The distribution kinds of the menu: 1 1-(1-DELTA)*R^M,
// 2 DELTA+(1-DELTA)*COS(PI/2*R)^M, 3 a typed table.
enum class DistributionKind { power = 1, cosine = 2, table = 3 };

// The kind a menu answer chooses, as the dialogue tells them apart: above
// 2.5 the table, below 1.5 the first kind, the second otherwise.
inline DistributionKind distributionKindOf(float answer) {
  if (answer > 2.5f) return DistributionKind::table;
  return answer < 1.5f ? DistributionKind::power : DistributionKind::cosine;
}

// Everything of one plane. Table entry i (from 1) is element i - 1 here.
struct PlaneSet {
  float sizeToWavelength = kSize.startUp;
  float distributionKind = kKind.startUp;          // 1, 2 or 3: distributionKindOf
  float pedestal = kPedestal.startUp;              // DELTA
  float distributionExponent = kExponent.startUp;  // M
  float edgePhaseError = 0;                        // radians; entered and shown in degrees
  float edgePhaseErrorDeg = 0;                     // the answer in degrees it was made from
  // F(R) at R = (i - 1) / 10.
  std::array<float, kTablePoints> distributionTable = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  float stepModeChoice = 1;  // 1 automatic, 2 forced
  float patternStep = 0.5f;  // degrees
  float patternPointCount = 0;
  // The normalised pattern; entry i belongs to the angle (i - 1) * step.
  // It holds every point of the latest run, however many.
  std::vector<float> patternTable;
};

struct ApertureState {
  PlaneSet ePlane;
  PlaneSet hPlane;
  std::string planeLabel;  // "<E>" or "<H>", code page 866
  float apertureEfficiency = 0;
  float inPhaseEfficiency = 0;
  float resultMenuChoice = 1;
  float chartMenuChoice = 1;  // one value for both planes
  std::string pauseText;      // the line typed at the latest chart pause

  // Built at start-up, never changed afterwards.
  float pi = 0;
  float degToRad = 0;
  std::string starLine;
  std::string patternChartHeader;
  std::array<float, kTablePoints> simpsonWeights{};
};

// The model's part of the start-up: the defaults of both planes and of the
// shared fields, pi, degToRad and the Simpson weights. The dialogue adds
// its texts (starLine, patternChartHeader) between them.
void setDefaults(ApertureState& state);
void buildPi(ApertureState& state);
void buildWeights(ApertureState& state);

// All of the model's start-up at once.
void startUp(ApertureState& state);

}  // namespace rect
