// The aperture distribution: the feed read through the paraboloid, its
// table and the fine interpolation of the integrals, and the spill-over.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "refl/model/reflector_state.h"

namespace refl {

// R/R0 of aperture table entry i (from 1): (i - 1) * 0.1 in single precision.
float apertureRadius(int i);

float feedAt(const ReflectorState& s, float thetaDeg);

using ApertureTable = std::array<float, kApertureTableSize + 1>;

float fineAmplitude(const ApertureTable& apertureAmplitude, float r);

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

}  // namespace refl
