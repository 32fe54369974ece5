// What one compute-mode run costs beside its pattern, at the start-up
// values: the program's computation with its pattern, the beam figures on
// the program's own pattern function, the accurate companion with its beam
// figures, and the whole run with its JSON text.
#include <benchmark/benchmark.h>

#include "figures.h"
#include "rect_mode.h"
#include "refl_mode.h"

namespace {

std::vector<float> reflAngles(const refl::ReflResult& r) {
  std::vector<float> out;
  for (const auto& row : r.pattern) out.push_back(row.thetaDeg);
  return out;
}

std::vector<float> reflValues(const refl::ReflResult& r) {
  std::vector<float> out;
  for (const auto& row : r.pattern) out.push_back(row.value);
  return out;
}

void BM_ReflProgramWithPattern(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(refl::computeRefl({}));
}
BENCHMARK(BM_ReflProgramWithPattern)->Unit(benchmark::kMicrosecond);

void BM_ReflProgramBeam(benchmark::State& state) {
  const refl::ReflResult r = refl::computeRefl({});
  const auto angles = reflAngles(r), values = reflValues(r);
  for (auto _ : state)
    benchmark::DoNotOptimize(modes::programBeam(
        [&r](float theta) { return refl::reflPatternAt(r, theta); }, angles, values));
}
BENCHMARK(BM_ReflProgramBeam)->Unit(benchmark::kMicrosecond);

void BM_ReflWholeRun(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(results::jsonLine(modes::reflJson(modes::runRefl({}))));
}
BENCHMARK(BM_ReflWholeRun)->Unit(benchmark::kMicrosecond);

void BM_RectProgramWithPatterns(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rect::computeRect({}));
}
BENCHMARK(BM_RectProgramWithPatterns)->Unit(benchmark::kMicrosecond);

void BM_RectWholeRun(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(results::jsonLine(modes::rectJson(modes::runRect({}))));
}
BENCHMARK(BM_RectWholeRun)->Unit(benchmark::kMicrosecond);

}  // namespace
