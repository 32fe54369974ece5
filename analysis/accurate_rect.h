// One plane of the rectangular aperture, from the same physical model as the
// program's, by adaptive quadrature instead of the eleven-point sums: the
// distribution F(R) over 0 <= R <= 1, the quadratic phase Phi R^2, the
// efficiencies and the radiation pattern.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "analysis/beam_figures.h"

namespace analysis {

struct RectPlaneInputs {
  double sizeToWavelength = 10;   // L / lambda
  int kind = 1;                   // 1: 1 - (1-D) R^M; 2: D + (1-D) cos(pi R / 2)^M; 3: the table
  double pedestal = 1;            // D
  double exponent = 1;            // M
  std::array<float, 11> table{};  // kind 3: F at R = 0, 0.1, ..., 1, read linearly
  double edgePhaseRad = 0;        // Phi, the phase at the edge in radians
  std::vector<double> chartAnglesDeg;
};

struct RectPlaneAccurate {
  double efficiency = 0;         // |int F e^{j Phi R^2}|^2 / int F^2
  double inPhaseEfficiency = 0;  // (int F)^2 / int F^2
  // (1 + cos theta) / 2 |int F e^{j Phi R^2} cos(pi L/lambda R sin theta) dR| (the signed
  // real value when Phi is 0), over its largest magnitude at the chart's angles.
  std::vector<double> patternValues;
  std::function<double(double thetaDeg)> pattern;  // the same at any angle
  BeamFigures beam;                                // on `pattern` over the chart's range
  // A figure that could not be computed is NaN; one sentence here says why.
  std::vector<std::string> problems;
};

RectPlaneAccurate accurateRectPlane(const RectPlaneInputs& inputs);

struct RectApertureEfficiency {
  double efficiency = 0;
  double inPhaseEfficiency = 0;
};

// The whole aperture's figures: the products of the two planes'.
RectApertureEfficiency accurateRectAperture(const RectPlaneAccurate& e, const RectPlaneAccurate& h);

}  // namespace analysis
