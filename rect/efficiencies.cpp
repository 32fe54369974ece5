#include "efficiencies.h"

#include <cmath>

#include "constants.h"
#include "cp866.h"
#include "screen_lines.h"

namespace rect {

using namespace dialogue::literals;

namespace {

// The four sums of one plane, each rounded to single precision after every
// addition.
struct PlaneSums {
  float cosine = 0;
  float sine = 0;
  float amplitude = 0;
  float power = 0;

  void add(float weight, float f, float q, float edgePhaseError) {
    const float wf = static_cast<float>(static_cast<long double>(weight) * f);
    const float phase = static_cast<float>(static_cast<long double>(edgePhaseError) * q);
    cosine = static_cast<float>(cosine + std::cos(static_cast<long double>(phase)) * wf);
    sine = static_cast<float>(sine + std::sin(static_cast<long double>(phase)) * wf);
    amplitude = static_cast<float>(static_cast<long double>(amplitude) + wf);
    power = static_cast<float>(power + static_cast<long double>(wf) * f);
  }

  long double squaredMagnitude() const {
    return static_cast<long double>(cosine) * cosine + static_cast<long double>(sine) * sine;
  }
};

}  // namespace

void computeEfficiencyValues(ApertureState& state) {
  PlaneSums e;
  PlaneSums h;
  for (int i = 1; i <= kTablePoints; ++i) {
    const float w = state.simpsonWeights[i - 1];
    const float r = coordinateOf(i);
    const float q = static_cast<float>(std::pow(static_cast<long double>(r), 2.0L));
    e.add(w, state.ePlane.distributionTable[i - 1], q, state.ePlane.edgePhaseError);
    h.add(w, state.hPlane.distributionTable[i - 1], q, state.hPlane.edgePhaseError);
  }
  float p = static_cast<float>(static_cast<long double>(e.power) * h.power);
  if (p < kTinyDivisor) p = 1000000;
  state.apertureEfficiency = static_cast<float>(e.squaredMagnitude() * h.squaredMagnitude() / p);
  state.inPhaseEfficiency = static_cast<float>(static_cast<long double>(e.amplitude) * e.amplitude *
                                               h.amplitude * h.amplitude / p);
}

void computeEfficiencies(ApertureState& state, dialogue::TextScreen& screen) {
  screen.endLine();
  screen.printText("ЖДИTE. PACCЧИTЫBAЮ KИП."_cp, true);
  computeEfficiencyValues(state);
  blankLineAbove(screen);
  screen.moveToColumn(16);
  screen.printText("AПEPTУPHЫЙ KИП = "_cp);
  screen.printNumber(state.apertureEfficiency, true);
  if (std::fabs(static_cast<long double>(state.ePlane.edgePhaseError)) +
          std::fabs(static_cast<long double>(state.hPlane.edgePhaseError)) >=
      kInPhaseThreshold) {
    screen.printText("ПPИ CИHФAЗHOM BOЗБУЖДEHИИ KИП = "_cp);
    screen.printNumber(state.inPhaseEfficiency, true);
  }
}

}  // namespace rect
