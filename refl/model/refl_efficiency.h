// The aperture efficiency, the efficiency with the blockage, the resulting
// efficiency with the spill-over, and the axial directivity.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "refl/model/refl_aperture.h"
#include "refl/model/reflector_state.h"

namespace refl {

// What the figures of merit are computed from, and what they are.
struct EfficiencyInputs {
  ApertureTable apertureAmplitude;
  float blockageRatio = 0;
  float spilloverFactor = 0;
  float electricalRadius = 0;  // 2 pi R0/lambda
  std::array<float, kSimpsonTableSize + 1> simpsonWeights{};
};

struct EfficiencyFigures {
  // The parabola of the aperture table at R/R0 = 0, 0.01, ..., 1 (entry 1,
  // the centre, is not used by the sums and stays 0).
  std::array<float, kFineTableSize + 1> apertureFine{};
  float apertureEfficiency = 0;
  float blockedEfficiency = 0;
  float resultingEfficiency = 0;
  float directivity = 0;
  float directivityDb = 0;
};

EfficiencyFigures efficiencyFigures(const EfficiencyInputs& in);

// The same over the state record, which keeps the figures.
void computeEfficiency(ReflectorState& s);

}  // namespace refl
