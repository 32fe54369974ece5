// What the application layer knows of RECT: its run record (the model's
// result, each plane's beam figures on the program's own pattern and
// accurate companion, the whole aperture's accurate efficiencies and the
// flags) and its traits.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis/accurate_rect.h"
#include "modes/program_traits.h"
#include "plots/rect_plots.h"
#include "rect/rect_program.h"
#include "rect/rect_variants.h"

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

// RECT's traits (program_traits.h).
struct RectProgram {
  using Inputs = rect::RectInputs;
  using Run = RectRun;
  static constexpr const char* name = "rect";
  static constexpr int planes = 2;

  static const dialogue::ProgramIdentity& identity() { return rect::rectIdentity(); }
  static void dialogue(dialogue::Session& session,
                       chart::VariantObserver<rect::RectInputs>* observer) {
    rect::ApertureState state;
    rect::runRectObserved(session, state, observer);
  }

  // e.size, e.kind, e.delta, e.m, e.table, e.phase, e.step, then h.*.
  static const results::ParameterTable& parameters();
  // A forced step within the bounds of the plane's size.
  static std::optional<std::string> check(const results::Point& point);
  static rect::RectInputs inputsAt(const results::Point& point);

  static RectRun model(const rect::RectInputs& inputs) {
    return modelRun<RectRun>(inputs, rect::computeRect(inputs));
  }
  // Each plane's figures and companion, the whole aperture's, the flags.
  static void figure(RectRun& run, bool curve);

  static float patternStep(const rect::RectInputs& inputs, int plane);
  static void setPatternStep(rect::RectInputs& inputs, int plane, float step);

  static const results::FieldList<RectRun>& fields();
  // Both planes' distribution tables; a plane's pattern with its companion.
  static std::vector<NamedTable> efficiencyTables(const RectRun& run);
  static NamedTable patternTable(const RectRun& run, int plane);
  // The distributions; the pattern of the planes shown so far.
  static std::vector<plots::NamedPlot> efficiencyPlots(const RectRun& run);
  static plots::NamedPlot patternPlot(const RectRun& run, results::Planes shown,
                                      const plots::PatternView& view = {});
  static std::vector<plots::NamedPlot> allPlots(const RectRun& run,
                                                const plots::PatternView& view = {});
  // The efficiency lines, the in-phase one where the screen shows it.
  static std::vector<std::string> answers(const RectRun& run, dialogue::Language language);
  static std::vector<OverlayPlane> overlays(const RectRun& run, const plots::PatternView& view);
};
static_assert(ProgramTraits<RectProgram>);

plots::PlaneFigures rectPlaneFigures(const RectRun& run, bool eField);
// The whole run, figured.
inline RectRun runRect(const rect::RectInputs& inputs) { return figuredRun<RectProgram>(inputs); }

}  // namespace modes
