// What one compute-mode run costs beside its pattern, at the start-up
// values: the program's computation with its pattern, the beam figures on
// the program's own pattern function, the accurate companion with its beam
// figures, and the whole run with its JSON text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "modes/application.h"
#include "modes/figures.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"

namespace {

void BM_ReflProgramWithPattern(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(refl::computeRefl({}));
}
BENCHMARK(BM_ReflProgramWithPattern)->Unit(benchmark::kMicrosecond);

// The evaluations of the program's pattern function that the beam figures
// take, per run (a counter beside the time, the same on every machine).
std::function<float(float)> counted(std::function<float(float)> pattern, std::int64_t& calls) {
  return [pattern = std::move(pattern), &calls](float thetaDeg) {
    ++calls;
    return pattern(thetaDeg);
  };
}

void BM_ReflProgramBeam(benchmark::State& state) {
  const refl::ReflResult r = refl::computeRefl({});
  std::vector<float> angles, values;
  for (const auto& row : r.pattern) angles.push_back(row.thetaDeg), values.push_back(row.value);
  std::int64_t calls = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(modes::programBeam(
        {counted(refl::reflPatternFunction(r), calls), {}, refl::patternCurvatureBound(r)}, angles,
        values, 2 * std::numbers::pi * r.radiusToWavelength));
  state.counters["evaluations"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReflProgramBeam)->Unit(benchmark::kMicrosecond);

void BM_ReflWholeRun(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(modes::runLine<modes::ReflProgram>(modes::runRefl({})));
}
BENCHMARK(BM_ReflWholeRun)->Unit(benchmark::kMicrosecond);

// The record of one run as compute mode writes it, and by way of its Json
// object (as an export and the Python module build it).
void BM_ReflRecordLine(benchmark::State& state) {
  const modes::ReflRun run = modes::runRefl({});
  for (auto _ : state) benchmark::DoNotOptimize(modes::runLine<modes::ReflProgram>(run));
}
BENCHMARK(BM_ReflRecordLine)->Unit(benchmark::kMicrosecond);

void BM_ReflRecordJson(benchmark::State& state) {
  const modes::ReflRun run = modes::runRefl({});
  for (auto _ : state)
    benchmark::DoNotOptimize(results::jsonLine(modes::runJson<modes::ReflProgram>(run)));
}
BENCHMARK(BM_ReflRecordJson)->Unit(benchmark::kMicrosecond);

void BM_RectProgramWithPatterns(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rect::computeRect({}));
}
BENCHMARK(BM_RectProgramWithPatterns)->Unit(benchmark::kMicrosecond);

// Both planes' beam figures on the program's own pattern functions.
void BM_RectProgramBeam(benchmark::State& state) {
  const rect::RectResult r = rect::computeRect({});
  std::int64_t calls = 0;
  for (auto _ : state)
    for (const bool e : {true, false}) {
      const rect::RectPlaneResult& plane = e ? r.ePlane : r.hPlane;
      std::vector<float> angles, values;
      for (const auto& row : plane.pattern)
        angles.push_back(row.thetaDeg), values.push_back(row.value);
      const float size = plane.sizeToWavelength;
      // The zero margin costs an evaluation of the pattern's sums too.
      benchmark::DoNotOptimize(modes::programBeam(
          {counted(rect::rectPatternFunction(r, e), calls),
           counted(rect::rectZeroMarginFunction(r, e), calls), rect::patternCurvatureBound(r, e)},
          angles, values, std::numbers::pi * size));
    }
  state.counters["evaluations"] =
      benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RectProgramBeam)->Unit(benchmark::kMicrosecond);

void BM_RectWholeRun(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(modes::runLine<modes::RectProgram>(modes::runRect({})));
}
BENCHMARK(BM_RectWholeRun)->Unit(benchmark::kMicrosecond);

}  // namespace
