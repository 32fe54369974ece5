// Beam figures of a radiation pattern: half-power width, first null, first
// minimum, first sidelobe. They are found on a pattern function (any angle),
// not read off a table: a grid finer than the narrowest lobe the aperture can
// have brackets every sign change and every local minimum of the magnitude,
// a root finder or a one-dimensional minimiser then places each of them, so
// that no event is skipped whatever the chart's step.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace analysis {

struct BeamFigures {
  std::optional<double> halfPowerWidthDeg;
  std::optional<double> firstNullDeg;
  // The first local minimum of the magnitude (the first null where the
  // pattern has one there; with a phase error, the filled-in null) and its
  // level, absent when it is a null (the magnitude reaches zero).
  std::optional<double> firstMinimumDeg;
  std::optional<double> firstMinimumDb;
  std::optional<double> firstSidelobeDeg;
  std::optional<double> firstSidelobeDb;
  // The magnitude still rises at the end of the range after the first
  // minimum: the sidelobe is cut off there, and absent.
  bool sidelobeCutOff = false;
};

// A local minimum of the magnitude reaches zero (is a null without a sign
// change) when it is at most this fraction of the largest magnitude: zero
// within the precision of a single-precision pattern (-120 dB).
inline constexpr double kZeroLevel = 1e-6;
// A sign change is a null only where the magnitude on both sides of it is at
// most this fraction of the largest magnitude (the charts' -60 dB floor);
// elsewhere it is a jump of the function, not a null.
inline constexpr double kJumpLevel = 1e-3;
// The grid takes at least this many samples per lobe.
inline constexpr int kSamplesPerLobe = 16;

// How the figures are searched for around the samples.
struct BeamSearch {
  // The angular spacing of the pattern's nulls near the axis (pi / k radians
  // for a pattern of k sin(theta)): the grid's step is at most a
  // kSamplesPerLobe-th of it. Not positive: the samples given are the grid.
  double lobeWidthDeg = 0;
  double zeroLevel = kZeroLevel;
  double jumpLevel = kJumpLevel;
  double angleTolerance = 1e-10;  // degrees: where the root finder stops
  int bits = 26;                  // Brent's precision, in bits of the angle
  // The function is piecewise constant (single precision, steps where its
  // sums change their number of terms): extrema are located by sampling
  // instead of by Brent's parabolas.
  bool steps = false;
  // Where the golden sections of a function with steps stop, in degrees;
  // 0: the angle tolerance. A float function is flat to its last digit
  // over many float angles at the top of a lobe.
  double extremumTolerance = 0;
  // The relative rounding noise of the function's values: once a golden
  // section's bracket is below a thousandth of a lobe and its two inner
  // values agree to this, the top lies between them and no further section
  // can tell where. 0: the sections go on to the tolerance.
  double noiseLevel = 0;
  // A bound on the magnitude of the pattern's second derivative over the
  // range, per square degree, and how far the pattern's values may stray
  // from a function within that bound (its steps and its rounding). A
  // stretch between two rows over which the pattern keeps its sign and
  // rises or falls by more than a function with a turn in it could (half
  // the bound times the stretch squared, and twice the allowance) holds no
  // null, minimum or maximum and is not subdivided. 0: every stretch is.
  double curvatureBound = 0;
  double levelAllowance = 0;
  // Where given: negative exactly where the pattern is 0, and continuous
  // across the edges of a stretch of zeros; the root finder places those
  // edges on it instead of halving the stretch's brackets.
  std::function<double(double thetaDeg)> zeroMargin;
};

// The lobe width for a pattern of k sin(theta), in degrees.
double lobeWidthDeg(double k);

// The pattern takes an angle in degrees and returns the normalised value
// (signed or a magnitude). The scan covers [0, endDeg] in equal steps no
// larger than scanStepDeg (at most 1,000,000 of them).
BeamFigures findBeamFigures(const std::function<double(double thetaDeg)>& pattern, double endDeg,
                            double scanStepDeg, const BeamSearch& search = {});

// The same figures with the chart's rows as the coarse scan: `values` are the
// pattern at `anglesDeg` (ascending from 0, the last one the end of the
// range); the rows are subdivided to the search's grid step.
BeamFigures findBeamFiguresOnRows(const std::function<double(double thetaDeg)>& pattern,
                                  const std::vector<double>& anglesDeg,
                                  const std::vector<double>& values, const BeamSearch& search = {});

// How the figures are defined, in plain words (for the manual pages).
extern const char* const kBeamFiguresDefinition;

}  // namespace analysis
