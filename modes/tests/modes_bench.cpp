// What one compute-mode run costs beside its pattern, at the start-up
// values: the program's computation with its pattern, the beam figures on
// the program's own pattern function, the accurate companion with its beam
// figures, and the whole run with its JSON text.
#include <benchmark/benchmark.h>

#include "application.h"
#include "rect_traits.h"
#include "refl_traits.h"

namespace {

void BM_ReflProgramWithPattern(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(refl::computeRefl({}));
}
BENCHMARK(BM_ReflProgramWithPattern)->Unit(benchmark::kMicrosecond);

void BM_ReflProgramBeam(benchmark::State& state) {
  const refl::ReflResult r = refl::computeRefl({});
  for (auto _ : state) benchmark::DoNotOptimize(modes::reflProgramBeam(r));
}
BENCHMARK(BM_ReflProgramBeam)->Unit(benchmark::kMicrosecond);

void BM_ReflWholeRun(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        results::jsonLine(modes::runJson<modes::ReflProgram>(modes::runRefl({}))));
}
BENCHMARK(BM_ReflWholeRun)->Unit(benchmark::kMicrosecond);

void BM_RectProgramWithPatterns(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(rect::computeRect({}));
}
BENCHMARK(BM_RectProgramWithPatterns)->Unit(benchmark::kMicrosecond);

void BM_RectWholeRun(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        results::jsonLine(modes::runJson<modes::RectProgram>(modes::runRect({}))));
}
BENCHMARK(BM_RectWholeRun)->Unit(benchmark::kMicrosecond);

}  // namespace
