// The accurate companion and its beam figures for the start-up inputs: REFL
// with its 21 chart angles (0 to 10 deg in 0.5), one RECT plane with 21.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analysis/accurate_rect.h"
#include "analysis/accurate_refl.h"

namespace {

std::vector<double> chart(double endDeg, int steps) {
  std::vector<double> angles;
  for (int i = 0; i <= steps; ++i) angles.push_back(endDeg * i / steps);
  return angles;
}

analysis::ReflInputs startUpRefl() {
  analysis::ReflInputs in;
  in.radiusToFocus = 1.3f;
  in.chartAnglesDeg = chart(10, 20);
  return in;
}

void BM_AccurateReflWithBeam(benchmark::State& state) {
  const auto in = startUpRefl();
  for (auto _ : state) benchmark::DoNotOptimize(analysis::accurateRefl(in));
}
BENCHMARK(BM_AccurateReflWithBeam)->Unit(benchmark::kMicrosecond);

void BM_AccurateReflBeamOnly(benchmark::State& state) {
  const auto in = startUpRefl();
  const auto accurate = analysis::accurateRefl(in);
  analysis::BeamSearch search;
  search.lobeWidthDeg = analysis::lobeWidthDeg(2 * 3.14159265358979 * in.radiusToWavelength);
  for (auto _ : state)
    benchmark::DoNotOptimize(analysis::findBeamFiguresOnRows(accurate.pattern, in.chartAnglesDeg,
                                                             accurate.patternValues, search));
}
BENCHMARK(BM_AccurateReflBeamOnly)->Unit(benchmark::kMicrosecond);

void BM_AccurateRectPlaneWithBeam(benchmark::State& state) {
  analysis::RectPlaneInputs in;
  in.edgePhaseRad = static_cast<double>(state.range(0)) * 3.14159265358979 / 180;
  in.chartAnglesDeg = chart(20, 20);
  for (auto _ : state) benchmark::DoNotOptimize(analysis::accurateRectPlane(in));
}
BENCHMARK(BM_AccurateRectPlaneWithBeam)
    ->Arg(0)
    ->Arg(360)
    ->Arg(36000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
