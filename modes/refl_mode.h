// REFL's compute mode and the export of a dialogue's variants: the
// parameters, one run with its beam figures and accurate companion, and its
// JSON object and CSV row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "accurate_refl.h"
#include "export_writer.h"
#include "output.h"
#include "parameters.h"
#include "program_main.h"
#include "refl_variants.h"

namespace modes {

// r0_lambda, r0_f, blockage, feed, m, feed_step, feed_end, feed_table, step.
const results::ParameterTable& reflParameters();
// The checks between parameters: m within the limit of the geometry (kinds
// 1 and 2), a forced step within the bounds of R0/lambda.
std::optional<std::string> reflCheck(const results::Point& point);
refl::ReflInputs reflInputsAt(const results::Point& point);

// Everything one run computes.
struct ReflRun {
  refl::ReflInputs inputs;
  refl::ReflResult result;
  analysis::BeamFigures beam;  // on the program's own pattern function
  analysis::ReflAccurate accurate;
  std::vector<std::string> flags;
};

ReflRun runRefl(const refl::ReflInputs& inputs);
// The beam figures on the program's own pattern function, the chart's rows
// as the coarse scan.
analysis::BeamFigures reflProgramBeam(const refl::ReflResult& result);
// The same on the program's result for these inputs, computed already.
ReflRun runRefl(const refl::ReflInputs& inputs, refl::ReflResult result);

// The whole object of a run; without the pattern, the beam, the accurate
// figures and the flags when `withPattern` is false (the efficiencies of a
// dialogue's variant, before its pattern). `result` alone is needed then.
results::Json reflJson(const refl::ReflInputs& inputs, const refl::ReflResult& result);
results::Json reflJson(const ReflRun& run);

std::vector<std::string> reflCsvHeader();
std::vector<std::string> reflCsvRow(const results::Point& point, const ReflRun& run);

// The files of one variant in DIR: refl-N.json, refl-N-feed.csv,
// refl-N-aperture.csv, refl-N-pattern.csv.
class ReflExport final : public refl::ReflVariantObserver {
 public:
  explicit ReflExport(results::ExportWriter& writer) : writer_(writer) {}
  void efficienciesShown(int variant, const refl::ReflInputs& inputs) override;
  void patternComputed(int variant, const refl::ReflInputs& inputs) override;

 private:
  results::ExportWriter& writer_;
};

int reflCompute(const dialogue::CommandLine& line);
int reflVariants(const dialogue::CommandLine& line, const dialogue::DialogueRunner& dialogue);
// The report's plot pages: told about every variant printed in the run.
class ReflReportPlots;
ReflReportPlots& reflReportPlots();
// The dialogue, telling the report's plot pages about each report printed
// (a dialogue with --export or --plot tells them too).
dialogue::ProgramBody reflDialogue();
// Compute mode, the variants of --export and --plot, and the report writer
// that draws a .pdf report with its plot pages.
dialogue::ExtraModes reflModes();

}  // namespace modes
