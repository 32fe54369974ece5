// A whole default pattern run: 21 points at R0/lambda = 10, each a Simpson
// sum over the aperture with the Bessel integral at every radial point; and,
// as its measure, the extended-precision cosines that such a run cannot
// avoid, at the same arguments: cos(x) at each radial point and
// cos(x cos((j - 1) phiStep)) at each inner node of its J0 sum, taken with
// the extended library cosine and as the run takes them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "chart/chart.h"
#include "numeric/rounded_cosine.h"
#include "refl/aperture_distribution.h"
#include "refl/efficiency.h"
#include "refl/feed_pattern.h"
#include "refl/mirror_parameters.h"
#include "refl/model/refl_model.h"
#include "refl/pattern_computation.h"

namespace {

refl::ReflectorState defaultState() {
  refl::ReflectorState s;
  refl::startUp(s);
  const refl::ReflInputs startUpInputs;
  refl::InputAnswers answers(startUpInputs);
  refl::inputStages(s, answers);
  refl::automaticPatternStep(s);
  refl::roundPatternStep(s);
  return s;
}

void defaultPatternRun(benchmark::State& state) {
  refl::ReflectorState s = defaultState();
  for (auto _ : state) {
    const std::vector<float> angles =
        numeric::angleGrid(s.patternStep, refl::patternEndAngle(s.radiusToWavelength));
    benchmark::DoNotOptimize(refl::computePatternValues(s, angles));
    s.patternCount = static_cast<float>(angles.size());
  }
  if (s.patternCount != 21) state.SkipWithError("the default run has 21 points");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(defaultPatternRun);

std::vector<refl::Extended> defaultRunCosineArguments() {
  refl::ReflectorState s = defaultState();
  refl::BesselNodes bessel(s.halfPi);
  std::vector<refl::Extended> arguments;
  for (const float thetaDeg :
       numeric::angleGrid(s.patternStep, refl::patternEndAngle(s.radiusToWavelength))) {
    const refl::RadialNodes radial = refl::radialNodes(s, thetaDeg);
    for (int k = 1; k <= radial.count; ++k) {
      const float x = refl::besselArgument(radial, refl::radialPoint(s, radial, k));
      const int count = refl::besselPointCount(x);
      const refl::BesselNodes::Nodes& nodes = bessel.forCount(count);
      arguments.push_back(refl::wide(x));
      for (int j = 2; j <= count - 1; ++j) arguments.push_back(refl::wide(x) * nodes.cosines[j]);
    }
  }
  return arguments;
}

void defaultRunCosines(benchmark::State& state) {
  const std::vector<refl::Extended> arguments = defaultRunCosineArguments();
  for (auto _ : state) {
    for (const refl::Extended argument : arguments) benchmark::DoNotOptimize(std::cos(argument));
  }
  if (arguments.size() != 1244) state.SkipWithError("the default run needs 1244 cosines");
  state.counters["cosines"] = static_cast<double>(arguments.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(defaultRunCosines);

// The same cosines as the run takes them: each rounded to a float, by way of
// the double cosine wherever that gives the same float.
void defaultRunRoundedCosines(benchmark::State& state) {
  const std::vector<refl::Extended> arguments = defaultRunCosineArguments();
  for (auto _ : state) {
    for (const refl::Extended argument : arguments)
      benchmark::DoNotOptimize(
          numeric::roundedCosine(argument, [](refl::Extended c) { return static_cast<float>(c); }));
  }
  state.counters["cosines"] = static_cast<double>(arguments.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(defaultRunRoundedCosines);

}  // namespace
