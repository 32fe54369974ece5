// Beam figures of a radiation pattern: half-power width, first null, first
// sidelobe. They are found on a pattern function (any angle), not read off a
// table: a scan on a fine grid brackets each event, a root finder or a
// one-dimensional maximiser then places it.
#pragma once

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

// findBeamFigures over the chart's range with the default scan step; all
// figures absent when the chart has fewer than two angles.
BeamFigures findBeamFigures(const std::function<double(double thetaDeg)>& pattern,
                            const std::vector<double>& chartAnglesDeg);

// How the figures are defined, in plain words (for the manual pages).
extern const char* const kBeamFiguresDefinition;

}  // namespace analysis
