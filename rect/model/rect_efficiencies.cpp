#include "rect/model/rect_efficiencies.h"

#include <cmath>

#include "numeric/numeric.h"
#include "rect/model/rect_constants.h"

namespace rect {

namespace {

// The four sums of one plane, each rounded to single precision after every
// addition.
struct PlaneSums {
  float cosine = 0;
  float sine = 0;
  float amplitude = 0;
  float power = 0;

  void add(float weight, float f, float q, float edgePhaseError) {
    const float wf = static_cast<float>(wide(weight) * f);
    const float phase = static_cast<float>(wide(edgePhaseError) * q);
    cosine = static_cast<float>(cosine + std::cos(wide(phase)) * wf);
    sine = static_cast<float>(sine + std::sin(wide(phase)) * wf);
    amplitude = static_cast<float>(wide(amplitude) + wf);
    power = static_cast<float>(power + wide(wf) * f);
  }

  Extended squaredMagnitude() const { return wide(cosine) * cosine + wide(sine) * sine; }
};

}  // namespace

Efficiencies efficiencies(const PlaneSet& ePlane, const PlaneSet& hPlane,
                          const std::array<float, kTablePoints>& simpsonWeights) {
  PlaneSums e;
  PlaneSums h;
  for (int i = 1; i <= kTablePoints; ++i) {
    const float w = simpsonWeights[i - 1];
    const float r = coordinateOf(i);
    const float q = static_cast<float>(std::pow(wide(r), 2.0L));
    e.add(w, ePlane.distributionTable[i - 1], q, ePlane.edgePhaseError);
    h.add(w, hPlane.distributionTable[i - 1], q, hPlane.edgePhaseError);
  }
  float p = static_cast<float>(wide(e.power) * h.power);
  if (p < kTinyDivisor) p = 1000000;
  Efficiencies out;
  out.aperture = static_cast<float>(e.squaredMagnitude() * h.squaredMagnitude() / p);
  out.inPhase = static_cast<float>(wide(e.amplitude) * e.amplitude * h.amplitude * h.amplitude / p);
  return out;
}

void computeEfficiencyValues(ApertureState& state) {
  const Efficiencies out = efficiencies(state.ePlane, state.hPlane, state.simpsonWeights);
  state.apertureEfficiency = out.aperture;
  state.inPhaseEfficiency = out.inPhase;
}

}  // namespace rect
