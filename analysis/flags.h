// Where the program's figures and the accurate ones differ by more than a
// student should ignore: one short English sentence per figure.
//
// Limits: efficiencies and spill-over 1 % of the accurate value; directivity
// and sidelobe level 0.1 dB; beam angles 1 % of the accurate half-power
// width (of the accurate angle itself when the accurate pattern has no
// half-power width). A figure that does not exist in the range of one of
// the two (a null past the end) is not flagged.
//
// Sentences, for example:
//   spill-over: program 0.7812, accurate 0.8284 (5.7 % apart)
//   directivity: program 35.02 dB, accurate 34.91 dB (0.11 dB apart)
//   first null: program 4.213 deg, accurate 4.198 deg (0.015 deg apart)
//   E plane, half-power width: program 5.12 deg, accurate 5.08 deg (0.04 deg apart)
#pragma once

#include <string>
#include <vector>

#include "analysis/beam_figures.h"

namespace analysis {

struct ReflFigures {
  double spillOver = 0;
  double apertureEfficiency = 0;
  double resultingEfficiency = 0;
  double directivityDb = 0;
  BeamFigures beam;
};

struct RectFigures {
  double efficiency = 0;  // the whole aperture
  double inPhaseEfficiency = 0;
  BeamFigures eBeam;
  BeamFigures hBeam;
};

std::vector<std::string> reflFlags(const ReflFigures& program, const ReflFigures& accurate);
std::vector<std::string> rectFlags(const RectFigures& program, const RectFigures& accurate);

// The beam part alone; `prefix` goes before each figure's name ("E plane, ").
void beamFlags(const BeamFigures& program, const BeamFigures& accurate, const std::string& prefix,
               std::vector<std::string>& flags);

}  // namespace analysis
