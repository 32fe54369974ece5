// A whole default pattern of one plane: size 10 wavelengths, uniform
// distribution, no phase error, automatic step (21 points from 0 to 20
// degrees), computed as the un-normalised pass does it, without a screen.
#include <benchmark/benchmark.h>

#include "aperture_state.h"
#include "pattern_computation.h"

namespace {

void defaultPatternOfOnePlane(benchmark::State& run) {
  rect::ApertureState state = rect::startUpState();
  rect::PlaneSet& plane = state.ePlane;
  plane.patternStep = rect::roundedStep(10 / plane.sizeToWavelength);
  state.patternMaxAngle = rect::maxAngleFor(plane.sizeToWavelength);
  for (auto _ : run) {
    rect::unnormalisedPass(state, plane, nullptr);
    benchmark::DoNotOptimize(state.workPattern.data());
    benchmark::DoNotOptimize(state.patternMax);
  }
  if (state.workPattern.size() != 21) run.SkipWithError("not 21 points");
  run.counters["points"] = static_cast<double>(state.workPattern.size());
  run.SetItemsProcessed(run.iterations());  // items per second = patterns per second
}
BENCHMARK(defaultPatternOfOnePlane);

}  // namespace
