// A whole default pattern run: 21 points at R0/lambda = 10, each a Simpson
// sum over the aperture with the Bessel integral at every radial point.
#include <benchmark/benchmark.h>

#include "chart.h"
#include "reflector_state.h"

namespace {

refl::ReflectorState defaultState() {
  refl::ReflectorState s;
  refl::startUp(s);
  refl::computeElectricalRadius(s);
  refl::computeHalfAngle(s);
  refl::computeBlockageComplement(s);
  refl::fillAnalyticFeedTable(s);
  refl::clearFeedTableTail(s);
  refl::computeSpillover(s);
  const float normalisingMax = refl::computeRawAmplitudes(s);
  for (int i = 1; i <= refl::kApertureTableSize; ++i)
    refl::normaliseApertureEntry(s, i, normalisingMax);
  refl::computeEfficiency(s);
  refl::automaticPatternStep(s);
  refl::roundPatternStep(s);
  return s;
}

void defaultPatternRun(benchmark::State& state) {
  refl::ReflectorState s = defaultState();
  for (auto _ : state) {
    const std::vector<float> angles =
        chart::angleGrid(s.patternStep, refl::patternEndAngle(s.radiusToWavelength));
    benchmark::DoNotOptimize(refl::computePatternValues(s, angles));
    s.patternCount = static_cast<float>(angles.size());
  }
  if (s.patternCount != 21) state.SkipWithError("the default run has 21 points");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(defaultPatternRun);

}  // namespace
