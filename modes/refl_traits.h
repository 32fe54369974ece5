// What the application layer knows of REFL: its run record (the model's
// result, the beam figures on the program's own pattern, the accurate
// companion and the flags) and its traits.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/accurate_refl.h"
#include "modes/program_traits.h"
#include "plots/refl_plots.h"
#include "refl/refl_variants.h"
#include "refl/reflector.h"

namespace modes {

// One variant of REFL, computed once.
struct ReflRun {
  refl::ReflInputs inputs;
  refl::ReflResult result;
  bool figured = false;        // the beam, the companion and the flags below are there
  analysis::BeamFigures beam;  // on the program's own pattern function
  analysis::ReflAccurate accurate;
  std::vector<std::string> flags;
  // The pattern plot's curve, when it was taken beside the figures.
  std::vector<double> curve;
  // Compute mode: the table files as named, by parameter.
  std::map<std::string, std::string> files;
};

// REFL's traits (program_traits.h).
struct ReflProgram {
  using Inputs = refl::ReflInputs;
  using Run = ReflRun;
  static constexpr const char* name = "refl";
  static constexpr int planes = 1;

  static const dialogue::ProgramIdentity& identity() { return refl::reflIdentity(); }
  static void dialogue(dialogue::Session& session,
                       chart::VariantObserver<refl::ReflInputs>* observer) {
    refl::ReflectorState s;
    refl::runReflectorObserved(session, s, observer);
  }

  // r0_lambda, r0_f, blockage, feed, m, feed_step, feed_end, feed_table,
  // step, and the engineer's forms f_d, d_lambda and edge_taper_db.
  static const results::ParameterTable& parameters();
  // M within the limit of the geometry (kinds 1 and 2), a typed table's
  // file (kind 3), a forced step within the bounds of R0/lambda.
  static std::optional<std::string> check(const results::Point& point);
  static refl::ReflInputs inputsAt(const results::Point& point);

  static ReflRun model(const refl::ReflInputs& inputs) {
    return modelRun<ReflRun>(inputs, refl::computeRefl(inputs));
  }
  // The pattern plot's curve is taken while the figures are found.
  static void figure(ReflRun& run, bool curve);

  static float patternStep(const refl::ReflInputs& inputs, int) { return inputs.patternStep; }
  static void setPatternStep(refl::ReflInputs& inputs, int, float step) {
    inputs.patternStep = step;
  }

  static const results::FieldList<ReflRun>& fields();
  // The feed chart and the aperture table; the pattern with the companion.
  static std::vector<NamedTable> efficiencyTables(const ReflRun& run);
  static NamedTable patternTable(const ReflRun& run, int plane);
  // The feed (linear and in dB) and the aperture field; the pattern.
  static std::vector<plots::NamedPlot> efficiencyPlots(const ReflRun& run);
  static plots::NamedPlot patternPlot(const ReflRun& run, results::Planes shown,
                                      const plots::PatternView& view = {});
  static std::vector<plots::NamedPlot> allPlots(const ReflRun& run,
                                                const plots::PatternView& view = {});
  // The half angle, the efficiencies and the directivity.
  static std::vector<std::string> answers(const ReflRun& run, dialogue::Language language);
  static std::vector<OverlayPlane> overlays(const ReflRun& run, const plots::PatternView& view);
};
static_assert(ProgramTraits<ReflProgram>);

// The beam figures on the program's own pattern function, the chart's rows
// as the coarse scan.
analysis::BeamFigures reflProgramBeam(const refl::ReflResult& result);
// What the pattern plot draws beside the curve: the run's beam figures on
// the program's own pattern (those of the export) and its companion.
plots::PlaneFigures reflPlaneFigures(const ReflRun& run);
// The whole run, figured.
inline ReflRun runRefl(const refl::ReflInputs& inputs) { return figuredRun<ReflProgram>(inputs); }

}  // namespace modes
