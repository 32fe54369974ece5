// What the application layer knows of REFL: its parameters, its run record
// (the model's result, the beam figures on the program's own pattern, the
// accurate companion and the flags), the one list of its record's fields,
// its export tables and its plots.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accurate_refl.h"
#include "parameters.h"
#include "records.h"
#include "refl_plots.h"
#include "refl_variants.h"
#include "session.h"
#include "sweep_plots.h"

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

using plots::OverlayPlane;

// A CSV file of a variant: "feed" for refl-N-feed.csv.
struct NamedTable {
  std::string kind;
  std::string text;
};

struct ReflProgram {
  using Inputs = refl::ReflInputs;
  using Run = ReflRun;
  static constexpr const char* name = "refl";
  static constexpr int planes = 1;

  static const dialogue::ProgramIdentity& identity();
  static void dialogue(dialogue::Session& session, chart::VariantObserver<Inputs>* observer);

  // r0_lambda, r0_f, blockage, feed, m, feed_step, feed_end, feed_table, step.
  static const results::ParameterTable& parameters();
  // The checks between parameters: m within the limit of the geometry
  // (kinds 1 and 2), a forced step within the bounds of R0/lambda.
  static std::optional<std::string> check(const results::Point& point);
  static Inputs inputsAt(const results::Point& point);

  // The model's result alone; figure() adds the beam figures, the
  // companion and the flags (with the plot's curve beside them when
  // `curve` is true).
  static Run model(const Inputs& inputs);
  static void figure(Run& run, bool curve);

  static float patternStep(const Inputs& inputs, int plane);
  static void setPatternStep(Inputs& inputs, int plane, float step);

  static const results::FieldList<Run>& fields();
  // The tables written when the efficiencies are shown (feed, aperture),
  // and when a plane's pattern is computed (pattern).
  static std::vector<NamedTable> efficiencyTables(const Run& run);
  static NamedTable patternTable(const Run& run, int plane);
  // The plots drawn when the efficiencies are shown (feed, aperture), the
  // pattern plot with the planes computed so far, and every plot of a run
  // in the order of a report's plot page.
  static std::vector<plots::NamedPlot> efficiencyPlots(const Run& run);
  static plots::NamedPlot patternPlot(const Run& run, results::Planes shown,
                                      const plots::PatternView& view = {});
  static std::vector<plots::NamedPlot> allPlots(const Run& run,
                                                const plots::PatternView& view = {});
  // The figures of a run as the screens show them (their texts and
  // digits, code page 866 made UTF-8), one line each: the answer key.
  static std::vector<std::string> answers(const Run& run, dialogue::Language language);
  // Each plane's pattern of a run for an overlay of a sweep's runs.
  static std::vector<OverlayPlane> overlays(const Run& run, const plots::PatternView& view);
};

// The beam figures on the program's own pattern function, the chart's rows
// as the coarse scan.
analysis::BeamFigures reflProgramBeam(const refl::ReflResult& result);
// What the pattern plot draws beside the curve: the run's beam figures on
// the program's own pattern (those of the export) and its companion.
plots::PlaneFigures reflPlaneFigures(const ReflRun& run);
// The whole run, figured.
ReflRun runRefl(const refl::ReflInputs& inputs);

}  // namespace modes
