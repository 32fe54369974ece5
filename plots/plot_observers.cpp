#include "plot_observers.h"

#include "rect_plots.h"
#include "refl_plots.h"

namespace plots {

std::string plotFileName(std::string_view program, int variant, std::string_view kind,
                         pictures::Format format) {
  return std::string(program) + "-" + std::to_string(variant) + "-" + std::string(kind) + "." +
         pictures::extension(format);
}

namespace {

void write(results::ExportWriter& writer, std::string_view program, int variant,
           std::string_view kind, const pictures::Plot& plot, pictures::Format format) {
  writer.write(plotFileName(program, variant, kind, format), pictures::renderPlot(plot, format));
}

}  // namespace

void ReflPlotObserver::efficienciesShown(int variant, const refl::ReflInputs& inputs) {
  const refl::ReflResult result = refl::computeRefl(inputs);
  write(writer_, "refl", variant, "feed", reflFeedPlot(inputs, result), format_);
  write(writer_, "refl", variant, "aperture", reflAperturePlot(inputs, result), format_);
}

void ReflPlotObserver::patternComputed(int variant, const refl::ReflInputs& inputs) {
  const refl::ReflResult result = refl::computeRefl(inputs);
  write(writer_, "refl", variant, "pattern",
        reflPatternPlot(inputs, result, reflFigures(inputs, result)), format_);
}

void RectPlotObserver::efficienciesShown(int variant, const rect::RectInputs& inputs) {
  write(writer_, "rect", variant, "distribution",
        rectDistributionPlot(inputs, rect::computeRect(inputs)), format_);
}

void RectPlotObserver::patternComputed(int variant, const rect::RectInputs& inputs, bool eField) {
  if (variant != variant_) variant_ = variant, eDrawn_ = hDrawn_ = false;
  (eField ? eDrawn_ : hDrawn_) = true;
  const rect::RectResult result = rect::computeRect(inputs);
  std::optional<PlaneFigures> e, h;
  if (eDrawn_) e = rectFigures(inputs, result, true);
  if (hDrawn_) h = rectFigures(inputs, result, false);
  write(writer_, "rect", variant, "pattern", rectPatternPlot(inputs, result, e, h), format_);
}

void writeReflPlots(results::ExportWriter& writer, int run, const refl::ReflInputs& inputs,
                    pictures::Format format) {
  for (const NamedPlot& p : reflPlots(inputs)) write(writer, "refl", run, p.kind, p.plot, format);
}

void writeRectPlots(results::ExportWriter& writer, int run, const rect::RectInputs& inputs,
                    pictures::Format format) {
  for (const NamedPlot& p : rectPlots(inputs)) write(writer, "rect", run, p.kind, p.plot, format);
}

}  // namespace plots
