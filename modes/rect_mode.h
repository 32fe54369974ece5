// RECT's compute mode and the export of a dialogue's variants: the
// parameters of both planes, one run with its beam figures and accurate
// companion, and its JSON object and CSV row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accurate_rect.h"
#include "export_writer.h"
#include "output.h"
#include "parameters.h"
#include "program_main.h"
#include "rect_variants.h"

namespace modes {

// e.size, e.kind, e.delta, e.m, e.table, e.phase, e.step, then h.*.
const results::ParameterTable& rectParameters();
// A forced step within the bounds of the plane's size.
std::optional<std::string> rectCheck(const results::Point& point);
rect::RectInputs rectInputsAt(const results::Point& point);

struct RectPlaneRun {
  analysis::BeamFigures beam;  // on the program's own pattern function
  analysis::RectPlaneAccurate accurate;
};

struct RectRun {
  rect::RectInputs inputs;
  rect::RectResult result;
  RectPlaneRun e, h;
  analysis::RectApertureEfficiency accurate;
  std::vector<std::string> flags;
};

RectRun runRect(const rect::RectInputs& inputs);

// The object of a run with the planes whose patterns are given (both in
// compute mode; in an export, those computed so far).
struct RectPlanesShown {
  bool e = true;
  bool h = true;
};
results::Json rectJson(const RectRun& run, RectPlanesShown planes = {});
// The object before any pattern: inputs, distributions, efficiencies.
results::Json rectJson(const rect::RectInputs& inputs, const rect::RectResult& result);

std::vector<std::string> rectCsvHeader();
std::vector<std::string> rectCsvRow(const results::Point& point, const RectRun& run);

// The files of one variant in DIR: rect-N.json, rect-N-distribution.csv,
// rect-N-e-pattern.csv, rect-N-h-pattern.csv.
// The planes of the current variant whose patterns are computed, with the
// steps they used (the dialogue tells one plane at a time).
class ComputedPlanes {
 public:
  // A variant's efficiencies are shown: no plane is computed yet.
  void start(int variant);
  // Plane eField of `variant` is computed with the step in `inputs`: the
  // inputs with each computed plane's own step.
  rect::RectInputs computed(int variant, const rect::RectInputs& inputs, bool eField);
  RectPlanesShown planes() const { return done_; }

 private:
  int variant_ = 0;
  RectPlanesShown done_{false, false};
  float eStep_ = 0, hStep_ = 0;
};

class RectExport final : public rect::RectVariantObserver {
 public:
  explicit RectExport(results::ExportWriter& writer) : writer_(writer) {}
  void efficienciesShown(int variant, const rect::RectInputs& inputs) override;
  void patternComputed(int variant, const rect::RectInputs& inputs, bool eField) override;

 private:
  results::ExportWriter& writer_;
  ComputedPlanes planes_;
};

int rectCompute(const dialogue::CommandLine& line);
int rectVariants(const dialogue::CommandLine& line, const dialogue::DialogueRunner& dialogue);
// The report's plot pages: told about every variant printed in the run.
class RectReportPlots;
RectReportPlots& rectReportPlots();
// The dialogue, telling the report's plot pages about each report printed
// (a dialogue with --export or --plot tells them too).
dialogue::ProgramBody rectDialogue();
// Compute mode, the variants of --export and --plot, and the report writer
// that draws a .pdf report with its plot pages.
dialogue::ExtraModes rectModes();

}  // namespace modes
