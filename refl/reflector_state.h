// The state record of REFL: every value that more than one stage reads,
// with its start-up value, and the operations of the stages over it.
//
// Every number is a single-precision float. Expressions are evaluated in
// long double (the x87 extended format) and rounded to float where a value
// is stored; the rounding points are written out as static_cast<float>.
// Tables are indexed from 1 as the program counts them: entry 0 of each
// std::array is unused. Loop counters and table indices are small whole
// numbers, which float holds exactly, so they are kept as int.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "session.h"

namespace refl {

inline constexpr int kFeedTableSize = 361;
inline constexpr int kApertureTableSize = 11;
inline constexpr int kFineTableSize = 101;
inline constexpr int kSimpsonTableSize = 361;

struct ReflectorState {
  // Mirror parameters and geometry.
  float radiusToWavelength = 10;  // R0/lambda
  float radiusToFocus = 1.3f;     // R0/F
  float blockageRatio = 0;
  float feedKind = 1;          // 1, 2 or 3; compared against 1.5 and 2.5
  float electricalRadius = 0;  // 2 pi R0/lambda
  float halfAngle = 0;         // psi0, radians
  float halfAngleDeg = 0;      // psi0, degrees
  float blockageComplement = 0;

  // Feed pattern.
  float feedExponent = 6;    // M of kinds 1 and 2
  float feedTableStep = 5;   // degrees between entries
  float feedTableEnd = 90;   // last angle of a kind 3 table, degrees
  float feedTableCount = 0;  // index of the last filled entry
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

// Start-up values, tables, texts and constants (everything but the screen).
void startUp(ReflectorState& s);

// The program: start-up, title, the dialogue, the farewell.
void runReflector(dialogue::Session& session);
// The same on a record of the caller's, which holds the values of the run
// when the program has ended at its farewell.
void runReflectorOn(dialogue::Session& session, ReflectorState& s);
const dialogue::ProgramIdentity& reflIdentity();

// Prints `text`, reads a line into pauseText and puts the cursor at column
// 1 of the pause's own row.
void continuationPause(ReflectorState& s, dialogue::TextScreen& screen, std::string_view text);

// Mirror parameters.
void enterMirrorParameters(ReflectorState& s, dialogue::TextScreen& screen);
void computeElectricalRadius(ReflectorState& s);
void computeHalfAngle(ReflectorState& s);
void computeBlockageComplement(ReflectorState& s);

// Feed pattern.
void buildFeedPattern(ReflectorState& s, dialogue::TextScreen& screen);
void showFeedChart(const ReflectorState& s, dialogue::TextScreen& screen);
float feedExponentLimit(const ReflectorState& s);
void fillAnalyticFeedTable(ReflectorState& s);
void normaliseNumericFeedTable(ReflectorState& s, float normalisingMax);
void clearFeedTableTail(ReflectorState& s);
// One row of the feed chart (screen and printer): its angle and value.
struct FeedChartRow {
  float thetaDeg;
  float chartValue;
  bool atEdge;
};
float feedChartStep(const ReflectorState& s);
FeedChartRow feedChartRow(const ReflectorState& s, float chartStep, int row);

// Aperture distribution.
void buildApertureDistribution(ReflectorState& s, dialogue::TextScreen& screen);
float feedAt(const ReflectorState& s, float thetaDeg);
float fineAmplitude(const ReflectorState& s, float r);
void computeSpillover(ReflectorState& s);
// The angle step of the spill-over sums, degrees.
float spilloverIntegrationStep(const ReflectorState& s);
// Writes the 11 raw amplitudes and returns their maximum after the 1e-6 rule.
float computeRawAmplitudes(ReflectorState& s);
// Entry i divided by the maximum; returns the normalised entry.
float normaliseApertureEntry(ReflectorState& s, int i, float normalisingMax);
// The spill-over and the normalised aperture table.
void computeApertureDistribution(ReflectorState& s);
// The first INT(value * 20 + 0.5) + 1 characters of starLine.
std::string apertureBar(const ReflectorState& s, float chartValue);

// Efficiency and directivity.
void efficiencyStage(ReflectorState& s, dialogue::TextScreen& screen);
void computeEfficiency(ReflectorState& s);

// Radiation pattern: the step dialogue, the angle grid and the values.
void choosePatternStep(ReflectorState& s, dialogue::TextScreen& screen, bool fullDialogue);
void automaticPatternStep(ReflectorState& s);
void roundPatternStep(ReflectorState& s);
struct ForcedStepBounds {
  float lower;
  float upper;
};
ForcedStepBounds forcedStepBounds(const ReflectorState& s);

// The nodes of the J0 sum for each node count N: the step phiStep =
// (pi/2) / (N - 1) and the inner cosines cos((j - 1) phiStep) of the nodes
// j = 2 .. N - 1 (in extended precision), which depend on N alone, so a
// pattern run computes them once per count.
class BesselNodes {
 public:
  struct Nodes {
    float phiStep = 0;
    std::vector<long double> cosines;  // indexed by j
  };
  explicit BesselNodes(float halfPi);
  const Nodes& forCount(int count);

 private:
  float halfPi_;
  std::vector<Nodes> byCount_;
};
// The node count of the J0 sum at x: 2 INT(0.4 x + 2) + 1.
int besselPointCount(float x);
float besselIntegral(const ReflectorState& s, BesselNodes& nodes, float x);
float besselIntegral(const ReflectorState& s, float x);
// The radial nodes of the pattern sum at one angle: the generalised angle
// u = 2 pi R0/lambda sin(theta), an odd count of at least 11 and the step
// over the unblocked radius; node k lies at radialPoint, and its J0 sum
// is taken at besselArgument = u r.
struct RadialNodes {
  float generalisedAngle = 0;
  int count = 0;
  float step = 0;
};
RadialNodes radialNodes(const ReflectorState& s, float thetaDeg);
float radialPoint(const ReflectorState& s, const RadialNodes& nodes, int k);
float besselArgument(const RadialNodes& nodes, float r);
float patternRawValue(const ReflectorState& s, BesselNodes& bessel, float thetaDeg);
float patternRawValue(const ReflectorState& s, float thetaDeg);

// The last angle of the pattern: 100 / (R0/lambda), at most 90 degrees.
float patternEndAngle(float radiusToWavelength);

// The normalised pattern at each of `angles` (the first is the axis, 0):
// every value divided by the value on the axis (by 1 when that is below
// 0.000001), as the chart shows it.
struct PatternValues {
  std::vector<float> values;
  float normaliser = 1;
};
PatternValues computePatternValues(const ReflectorState& s, const std::vector<float>& angles);
// The value of the chart at any angle: the same integral, divided by the
// normaliser of computePatternValues.
float normalisedPatternAt(const ReflectorState& s, float normaliser, float thetaDeg);
float patternDecibels(float chartValue);

// The places that a printed row reports in a fatal stop, one for each
// print operation the row may make (the screen never fails: {} will do).
struct PatternRowPlaces {
  dialogue::Where numbers, axisMove, axisStar;
  dialogue::Where rightAxisMove, rightColon, rightMove, rightStar;
  dialogue::Where leftMove, leftStar, leftAxisMove, leftColon;
};
struct FeedRowPlaces {
  dialogue::Where numbers, axisStar, colon, move, star, edge, end;
};
// A row of the pattern chart, screen or printer: angle, value, decibels,
// then the "*" of the value around the ":" of the zero in column 30.
void patternRow(dialogue::LineDevice& device, float thetaDeg, float chartValue,
                const PatternRowPlaces& at);
// A row of the feed chart: angle and value, the ":" of the zero in column
// 17 and the "*" of the value, and the mark of the mirror edge.
void feedRow(dialogue::LineDevice& device, const FeedChartRow& row, const FeedRowPlaces& at);

// The pattern chart on the screen: computed (recalled while mainMenuChoice
// is 3), then shown in pages.
void patternRun(ReflectorState& s, dialogue::TextScreen& screen);
// Column of the "*" of a pattern row (screen and printer).
int patternBarColumn(float chartValue);

// The printed report.
void printReflReport(ReflectorState& s, dialogue::Session& session);

}  // namespace refl
