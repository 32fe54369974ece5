// The state record of REFL: every value that more than one stage reads,
// with its start-up value. Each stage declares its operations in its own
// header (mirror_parameters.h, feed_pattern.h, ...; reflector.h for the
// program).
//
// Every number is a single-precision float. Expressions are evaluated in
// the extended format (wide(), extended.h) and rounded to float where a
// value is stored; the rounding points are written out as static_cast<float>.
// Tables are indexed from 1 as the program counts them: entry 0 of each
// std::array is unused. Loop counters and table indices are small whole
// numbers, which float holds exactly, so they are kept as int.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "refl/model/refl_parameters.h"

namespace refl {

inline constexpr int kFeedTableSize = 361;
inline constexpr int kApertureTableSize = 11;
inline constexpr int kFineTableSize = 101;
inline constexpr int kSimpsonTableSize = 361;

// The feed kinds of the menu: 1 COS(TETA/2)^M, 2 COS(TETA)^M, 3 a typed table.
enum class FeedKind { halfAngleCosine = 1, cosine = 2, table = 3 };

// The kind a menu answer chooses, as the dialogue tells them apart: above
// 2.5 the table, below 1.5 the first kind, the second otherwise.
inline FeedKind feedKindOf(float answer) {
  if (answer > 2.5f) return FeedKind::table;
  return answer < 1.5f ? FeedKind::halfAngleCosine : FeedKind::cosine;
}

struct ReflectorState {
  // Mirror parameters and geometry.
  float radiusToWavelength = kRadiusToWavelength.startUp;  // R0/lambda
  float radiusToFocus = kRadiusToFocus.startUp;            // R0/F
  float blockageRatio = kBlockage.startUp;
  float feedKind = kFeedKind.startUp;  // 1, 2 or 3: feedKindOf
  float electricalRadius = 0;          // 2 pi R0/lambda
  float halfAngle = 0;                 // psi0, radians
  float halfAngleDeg = 0;              // psi0, degrees
  float blockageComplement = 0;

  // Feed pattern.
  float feedExponent = kFeedExponent.startUp;    // M of kinds 1 and 2
  float feedTableStep = kFeedTableStep.startUp;  // degrees between entries
  float feedTableEnd = kFeedTableEnd.startUp;    // last angle of a kind 3 table, degrees
  float feedTableCount = 0;                      // index of the last filled entry
  std::array<float, kFeedTableSize + 1> feedTable{};

  // Aperture distribution and figures of merit.
  std::array<float, kApertureTableSize + 1> apertureAmplitude{};
  std::array<float, kFineTableSize + 1> apertureFine{};
  float spilloverFactor = 0;
  float apertureEfficiency = 0;
  float blockedEfficiency = 0;
  float resultingEfficiency = 0;
  float directivity = 0;
  float directivityDb = 0;

  // Menus and the radiation pattern.
  float efficiencyMenuChoice = 1;
  float stepModeChoice = 1;
  float patternStep = 0.5f;
  float patternEnd = 0;
  float patternCount = 0;
  // The normalised value of point n is patternValues[n - 1]; the table
  // grows to hold every point of a run.
  std::vector<float> patternValues;
  float patternNormaliser = 1;  // the raw value on the axis (1 when below 0.000001)
  float mainMenuChoice = 1;
  std::string pauseText;  // code page 866, the line typed at the latest pause

  // Built once at start-up.
  float pi = 0;
  float halfPi = 0;
  float degToRad = 0;
  std::string starLine;            // 76 "*"
  std::string patternChartHeader;  // code page 866, 72 characters
  std::array<float, kSimpsonTableSize + 1> simpsonWeights{};
};

// Start-up values, tables and constants; the dialogue adds its texts
// (startUpDialogue).
void startUp(ReflectorState& s);

}  // namespace refl
