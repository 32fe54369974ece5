// What the application layer knows of RECT: the parameters of both planes,
// its run record (the model's result, each plane's beam figures on the
// program's own pattern and accurate companion, the whole aperture's
// accurate efficiencies and the flags), the one list of its record's
// fields, its export tables and its plots.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "accurate_rect.h"
#include "parameters.h"
#include "records.h"
#include "rect_plots.h"
#include "rect_variants.h"
#include "refl_traits.h"
#include "session.h"

namespace modes {

struct RectPlaneRun {
  analysis::BeamFigures beam;  // on the program's own pattern function
  analysis::RectPlaneAccurate accurate;
};

// One variant of RECT, computed once.
struct RectRun {
  rect::RectInputs inputs;
  rect::RectResult result;
  bool figured = false;  // the planes' figures, the companion and the flags are there
  RectPlaneRun e, h;
  analysis::RectApertureEfficiency accurate;
  // The flags of every plane written (compute mode: both), by the planes
  // whose patterns are written.
  std::vector<std::string> flags;
  std::map<std::string, std::string> files;  // compute mode: the table files, by parameter

  const RectPlaneRun& plane(int p) const { return p == 0 ? e : h; }
  const rect::RectPlaneResult& planeResult(int p) const {
    return p == 0 ? result.ePlane : result.hPlane;
  }
};

struct RectProgram {
  using Inputs = rect::RectInputs;
  using Run = RectRun;
  static constexpr const char* name = "rect";
  static constexpr int planes = 2;

  static const dialogue::ProgramIdentity& identity();
  static void dialogue(dialogue::Session& session, chart::VariantObserver<Inputs>* observer);

  // e.size, e.kind, e.delta, e.m, e.table, e.phase, e.step, then h.*.
  static const results::ParameterTable& parameters();
  // A forced step within the bounds of the plane's size.
  static std::optional<std::string> check(const results::Point& point);
  static Inputs inputsAt(const results::Point& point);

  static Run model(const Inputs& inputs);
  static void figure(Run& run, bool curve);

  static float patternStep(const Inputs& inputs, int plane);
  static void setPatternStep(Inputs& inputs, int plane, float step);

  static const results::FieldList<Run>& fields();
  // The flags of the planes written.
  static std::vector<std::string> flags(const Run& run, results::Planes shown);
  static std::vector<NamedTable> efficiencyTables(const Run& run);
  static NamedTable patternTable(const Run& run, int plane);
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

plots::PlaneFigures rectPlaneFigures(const RectRun& run, bool eField);
// The whole run, figured.
RectRun runRect(const rect::RectInputs& inputs);

}  // namespace modes
