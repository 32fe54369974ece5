// The reflector's figures from the same physical model as the program's, by
// adaptive quadrature instead of the program's short sums: the feed pattern
// F(theta), the aperture field A(r) = F(theta) (1 + cos theta) / 2 with
// tan(theta / 2) = r R0 / (2F), spill-over, efficiencies, directivity and the
// radiation pattern with J0.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/beam_figures.h"

namespace analysis {

struct ReflInputs {
  double radiusToWavelength = 10;  // R0 / lambda
  double radiusToFocus = 1.3;      // R0 / F
  double blockage = 0;             // shadow radius / R0
  int feedKind = 1;                // 1 cos(theta/2)^M, 2 cos(theta)^M (0 from 90 deg), 3 a table
  double exponent = 6;             // M, kinds 1 and 2
  double tableStepDeg = 1;         // kind 3: entry i (from 0) at the angle i * step
  std::vector<float> tableValues;  // kind 3: the normalised table; 0 past its last angle
  std::vector<double> chartAnglesDeg;  // the pattern chart's angles
};

struct ReflAccurate {
  double halfAngleDeg = 0;  // psi0, the mirror edge seen from the focus
  double spillOver = 1;
  double apertureEfficiency = 0;  // whole aperture, no blockage
  double blockedEfficiency = 0;
  double resultingEfficiency = 0;  // blocked efficiency times spill-over
  double directivity = 0;
  double directivityDb = 0;
  std::vector<double> patternValues;  // at the chart's angles, 1 on the axis
  // The normalised pattern at any angle in degrees (shares its data, cheap
  // to copy). Within the chart's range it reuses nodes prepared once.
  std::function<double(double thetaDeg)> pattern;
  BeamFigures beam;  // on `pattern` over the chart's range
  // A figure that could not be computed (a quadrature that did not converge,
  // a degenerate run such as an all-zero feed, 0/0) is NaN, and one short
  // sentence here says why.
  std::vector<std::string> problems;
};

ReflAccurate accurateRefl(const ReflInputs& inputs);

}  // namespace analysis
