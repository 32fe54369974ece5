// What the application layer asks of a program: its traits type (ReflProgram,
// RectProgram), a set of static members over the program's inputs and its
// run record (the model's result, computed once, with the beam figures, the
// companion and the flags added when first needed), said once here; and
// what the traits of both programs share.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "chart/variant_observer.h"
#include "dialogue/console/language.h"
#include "dialogue/console/session.h"
#include "plots/refl_plots.h"
#include "plots/sweep_plots.h"
#include "results/parameters.h"
#include "results/records.h"

namespace modes {

using plots::OverlayPlane;

// A CSV file of a variant: "feed" for refl-N-feed.csv.
struct NamedTable {
  std::string kind;
  std::string text;
};

// A program's traits P:
// - Inputs, Run, name ("refl"), planes (1 or 2);
// - identity() and dialogue(session, observer): the program at the screen;
// - parameters(), check(point) (the checks between parameters that the
//   table's bounds do not say) and inputsAt(point);
// - model(inputs), the model's result alone, and figure(run, curve), which
//   adds the beam figures, the companion and the flags (the pattern plot's
//   curve beside them when `curve` is true);
// - patternStep(inputs, plane), setPatternStep(inputs, plane, step);
// - fields(), the one list of the run record's fields;
// - efficiencyTables(run) and efficiencyPlots(run), written when the
//   efficiencies are shown; patternTable(run, plane) and patternPlot(run,
//   planes shown, view), when a plane's pattern is computed; allPlots(run,
//   view), every plot of a run in the order of a report's plot page;
// - answers(run, language): the figures as the screens show them (their
//   texts and digits, code page 866 made UTF-8), one line each;
// - overlays(run, view): each plane's pattern for an overlay of a sweep.
template <class P>
concept ProgramTraits = requires(const typename P::Inputs& inputs, typename P::Inputs& changed,
                                 typename P::Run& run, const results::Point& point,
                                 dialogue::Session& session,
                                 chart::VariantObserver<typename P::Inputs>* observer,
                                 const plots::PatternView& view, dialogue::Language language) {
  { P::name } -> std::convertible_to<const char*>;
  { P::planes } -> std::convertible_to<int>;
  { P::identity() } -> std::same_as<const dialogue::ProgramIdentity&>;
  P::dialogue(session, observer);
  { P::parameters() } -> std::same_as<const results::ParameterTable&>;
  { P::check(point) } -> std::same_as<std::optional<std::string>>;
  { P::inputsAt(point) } -> std::same_as<typename P::Inputs>;
  { P::model(inputs) } -> std::same_as<typename P::Run>;
  P::figure(run, true);
  { P::patternStep(inputs, 0) } -> std::same_as<float>;
  P::setPatternStep(changed, 0, 1.0f);
  { P::fields() } -> std::same_as<const results::FieldList<typename P::Run>&>;
  { P::efficiencyTables(run) } -> std::same_as<std::vector<NamedTable>>;
  { P::patternTable(run, 0) } -> std::same_as<NamedTable>;
  { P::efficiencyPlots(run) } -> std::same_as<std::vector<plots::NamedPlot>>;
  { P::patternPlot(run, results::kEveryPlane, view) } -> std::same_as<plots::NamedPlot>;
  { P::allPlots(run, view) } -> std::same_as<std::vector<plots::NamedPlot>>;
  { P::answers(run, language) } -> std::same_as<std::vector<std::string>>;
  { P::overlays(run, view) } -> std::same_as<std::vector<OverlayPlane>>;
};

// The run record of a model's result alone.
template <class Run, class Inputs, class Result>
Run modelRun(const Inputs& inputs, Result result) {
  Run run;
  run.inputs = inputs;
  run.result = std::move(result);
  return run;
}

// The whole run of a program, figured.
template <class P>
typename P::Run figuredRun(const typename P::Inputs& inputs) {
  typename P::Run run = P::model(inputs);
  P::figure(run, false);
  return run;
}

}  // namespace modes
