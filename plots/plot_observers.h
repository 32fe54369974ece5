// `--plot DIR`: the observers that draw each variant's plots as the dialogue
// reaches them, and the same plots for one run of compute mode. Files are
// DIR/refl-N-pattern.svg (and -feed, -aperture), DIR/rect-N-pattern.svg
// (and -distribution), in the chosen format, each written under a
// temporary name and renamed; a failure is kept by the writer and told
// when the run ends.
#pragma once

#include <string>
#include <string_view>

#include "export_writer.h"
#include "plot.h"
#include "rect_variants.h"
#include "refl_variants.h"

namespace plots {

// "refl-3-pattern.svg".
std::string plotFileName(std::string_view program, int variant, std::string_view kind,
                         pictures::Format format);

// REFL: the feed and aperture plots when the efficiencies are shown, the
// pattern plot when a pattern is computed (a later pattern of the same
// variant, with another step, replaces it).
class ReflPlotObserver final : public refl::ReflVariantObserver {
 public:
  ReflPlotObserver(results::ExportWriter& writer, pictures::Format format)
      : writer_(writer), format_(format) {}
  void efficienciesShown(int variant, const refl::ReflInputs& inputs) override;
  void patternComputed(int variant, const refl::ReflInputs& inputs) override;

 private:
  results::ExportWriter& writer_;
  pictures::Format format_;
};

// RECT: the distribution plot when the efficiencies are shown; the pattern
// plot is drawn again each time a plane's pattern is computed, with every
// plane computed so far in the variant (after the E plane it holds E, after
// the H plane both), so the file is whole at any end of the run.
class RectPlotObserver final : public rect::RectVariantObserver {
 public:
  RectPlotObserver(results::ExportWriter& writer, pictures::Format format)
      : writer_(writer), format_(format) {}
  void efficienciesShown(int variant, const rect::RectInputs& inputs) override;
  void patternComputed(int variant, const rect::RectInputs& inputs, bool eField) override;

 private:
  results::ExportWriter& writer_;
  pictures::Format format_;
  int variant_ = 0;
  bool eDrawn_ = false;
  bool hDrawn_ = false;
};

// Compute mode: every plot of run N (the pattern with both planes for
// RECT). Safe to call from several threads with one writer.
void writeReflPlots(results::ExportWriter& writer, int run, const refl::ReflInputs& inputs,
                    pictures::Format format);
void writeRectPlots(results::ExportWriter& writer, int run, const rect::RectInputs& inputs,
                    pictures::Format format);

}  // namespace plots
