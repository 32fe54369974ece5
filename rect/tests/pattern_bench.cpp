// A whole default pattern of one plane: size 10 wavelengths, uniform
// distribution, no phase error, automatic step (21 points from 0 to 20
// degrees), computed as the un-normalised pass does it, without a screen.
#include <benchmark/benchmark.h>

#include "rect/model/aperture_state.h"
#include "rect/pattern_computation.h"

namespace {

void defaultPatternOfOnePlane(benchmark::State& run) {
  rect::ApertureState state;
  rect::startUp(state);
  rect::PlaneSet& plane = state.ePlane;
  plane.patternStep = rect::roundedStep(10 / plane.sizeToWavelength);
  std::size_t points = 0;
  for (auto _ : run) {
    const rect::PlanePattern pattern = rect::computePlanePattern(state, plane);
    benchmark::DoNotOptimize(pattern.values.data());
    points = pattern.values.size();
  }
  if (points != 21) run.SkipWithError("not 21 points");
  run.counters["points"] = static_cast<double>(points);
  run.SetItemsProcessed(run.iterations());  // items per second = patterns per second
}
BENCHMARK(defaultPatternOfOnePlane);

}  // namespace
