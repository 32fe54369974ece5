// Beam figures of a radiation pattern: half-power width, first null, first
// sidelobe. They are found on a pattern function (any angle), not read off a
// table: a scan on a fine grid brackets each event, a root finder or a
// one-dimensional maximiser then places it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace analysis {

struct BeamFigures {
  std::optional<double> halfPowerWidthDeg;
  std::optional<double> firstNullDeg;
  std::optional<double> firstSidelobeDeg;
  std::optional<double> firstSidelobeDb;
};

// A local minimum of the magnitude counts as a null when it is at most this
// fraction of the largest magnitude of the scan: the level the charts show
// as -60 dB.
inline constexpr double kNullLevel = 1e-3;

// The pattern takes an angle in degrees and returns the normalised value
// (signed or a magnitude). The scan covers [0, endDeg] in equal steps no
// larger than scanStepDeg (at most 1,000,000 of them).
BeamFigures findBeamFigures(const std::function<double(double thetaDeg)>& pattern, double endDeg,
                            double scanStepDeg, double nullLevel = kNullLevel);

// The scan step for a chart: an eighth of its step, the chart's angles being
// equally spaced from 0 (the last angle over the number of steps).
double defaultScanStep(const std::vector<double>& chartAnglesDeg);

// How the figures are searched for around the samples.
struct BeamSearch {
  double nullLevel = kNullLevel;
  double angleTolerance = 1e-10;  // degrees: where the root finder stops
  int bits = 26;                  // Brent's precision, in bits of the angle
  // At a minimum of the magnitude between samples, look for a sign change
  // hidden between them with a finer scan of that stretch alone.
  bool refineMinima = true;
};

// Fewer chart rows than this cannot bracket a lobe's events: the search on
// rows then adds three samples between each two.
inline constexpr std::size_t kFewestRows = 11;

// The same figures with the chart's rows as the scan: `values` are the
// pattern at `anglesDeg` (ascending from 0, the last one the end of the
// range), and the pattern function is evaluated only where an event is
// bracketed (a crossing, a minimum, the sidelobe's peak).
BeamFigures findBeamFiguresOnRows(const std::function<double(double thetaDeg)>& pattern,
                                  const std::vector<double>& anglesDeg,
                                  const std::vector<double>& values, const BeamSearch& search = {});

// findBeamFigures over the chart's range with the default scan step; all
// figures absent when the chart has fewer than two angles.
BeamFigures findBeamFigures(const std::function<double(double thetaDeg)>& pattern,
                            const std::vector<double>& chartAnglesDeg);

// How the figures are defined, in plain words (for the manual pages).
extern const char* const kBeamFiguresDefinition;

}  // namespace analysis
