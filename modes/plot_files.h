// `--plot DIR`: the observers that draw each variant's plots as the dialogue
// reaches them, and the plots of one run of compute mode. Files are
// DIR/refl-N-pattern.svg (and -feed, -aperture), DIR/rect-N-pattern.svg
// (and -distribution), in the chosen format, each written under a
// temporary name and renamed; a failure is kept by the writer and told
// when the run ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "export_writer.h"
#include "language.h"
#include "plot.h"
#include "rect_mode.h"
#include "rect_plots.h"
#include "refl_mode.h"
#include "refl_plots.h"

namespace modes {

pictures::Format pictureFormat(dialogue::PlotFormat format);

// "refl-3-pattern.svg".
std::string plotFileName(std::string_view program, int variant, std::string_view kind,
                         pictures::Format format);

// What the plots draw beside a plane's curve: the run's beam figures on the
// program's own pattern (those of the export) and its accurate companion.
plots::PlaneFigures reflPlaneFigures(const ReflRun& run);
plots::PlaneFigures rectPlaneFigures(const RectRun& run, bool eField);

// Every plot of a run: REFL's pattern, feed and aperture field; RECT's
// pattern with both planes and its distributions.
std::vector<plots::NamedPlot> reflPlotsOf(const ReflRun& run);
// REFL's plots from its inputs: the curve of the program's pattern is taken
// while the beam figures and the companion are found.
std::vector<plots::NamedPlot> reflPlotsFor(const refl::ReflInputs& inputs);
std::vector<plots::NamedPlot> rectPlotsOf(const RectRun& run);

// REFL: the feed and aperture plots when the efficiencies are shown, the
// pattern plot when a pattern is computed (a later pattern of the same
// variant, with another step, replaces it).
class ReflPlots final : public refl::ReflVariantObserver {
 public:
  ReflPlots(results::ExportWriter& writer, pictures::Format format,
            dialogue::Language language = dialogue::Language::russian)
      : writer_(writer), format_(format), language_(language) {}
  void efficienciesShown(int variant, const refl::ReflInputs& inputs) override;
  void patternComputed(int variant, const refl::ReflInputs& inputs) override;

 private:
  results::ExportWriter& writer_;
  pictures::Format format_;
  dialogue::Language language_;
};

// RECT: the distribution plot when the efficiencies are shown; the pattern
// plot is drawn again each time a plane's pattern is computed, with every
// plane computed so far in the variant (after the E plane it holds E, after
// the H plane both, each with the step it was computed with), so the file
// is whole at any end of the run.
class RectPlots final : public rect::RectVariantObserver {
 public:
  RectPlots(results::ExportWriter& writer, pictures::Format format,
            dialogue::Language language = dialogue::Language::russian)
      : writer_(writer), format_(format), language_(language) {}
  void efficienciesShown(int variant, const rect::RectInputs& inputs) override;
  void patternComputed(int variant, const rect::RectInputs& inputs, bool eField) override;

 private:
  results::ExportWriter& writer_;
  pictures::Format format_;
  dialogue::Language language_;
  ComputedPlanes planes_;
};

// Compute mode: every plot of run N. Safe to call from several threads
// with one writer.
void writeReflPlots(results::ExportWriter& writer, int run, const ReflRun& figures,
                    pictures::Format format,
                    dialogue::Language language = dialogue::Language::russian);
void writeRectPlots(results::ExportWriter& writer, int run, const RectRun& figures,
                    pictures::Format format,
                    dialogue::Language language = dialogue::Language::russian);

}  // namespace modes
