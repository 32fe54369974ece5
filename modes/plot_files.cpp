#include "plot_files.h"

#include <optional>
#include <thread>

#include "parallel.h"

namespace modes {

namespace {

void write(results::ExportWriter& writer, std::string_view program, int variant,
           std::string_view kind, const pictures::Plot& plot, pictures::Format format) {
  writer.write(plotFileName(program, variant, kind, format), pictures::renderPlot(plot, format));
}

}  // namespace

pictures::Format pictureFormat(dialogue::PlotFormat format) {
  switch (format) {
    case dialogue::PlotFormat::png: return pictures::Format::png;
    case dialogue::PlotFormat::pdf: return pictures::Format::pdf;
    case dialogue::PlotFormat::svg: break;
  }
  return pictures::Format::svg;
}

std::string plotFileName(std::string_view program, int variant, std::string_view kind,
                         pictures::Format format) {
  return std::string(program) + "-" + std::to_string(variant) + "-" + std::string(kind) + "." +
         pictures::extension(format);
}

plots::PlaneFigures reflPlaneFigures(const ReflRun& run) {
  return {run.beam, run.accurate.pattern, {}};
}

plots::PlaneFigures rectPlaneFigures(const RectRun& run, bool eField) {
  const RectPlaneRun& plane = eField ? run.e : run.h;
  return {plane.beam, plane.accurate.pattern, {}};
}

std::vector<plots::NamedPlot> reflPlotsOf(const ReflRun& run) {
  return plots::reflPlots(run.inputs, run.result, reflPlaneFigures(run));
}

std::vector<plots::NamedPlot> reflPlotsFor(const refl::ReflInputs& inputs) {
  const refl::ReflResult result = refl::computeRefl(inputs);
  std::optional<ReflRun> run;
  std::thread finding = plots::detail::quietThread([&] { run.emplace(runRefl(inputs, result)); });
  std::vector<double> curve = plots::patternCurve(result);
  finding.join();
  plots::PlaneFigures figures = reflPlaneFigures(*run);
  figures.curve = std::move(curve);
  return plots::reflPlots(inputs, run->result, figures);
}

std::vector<plots::NamedPlot> rectPlotsOf(const RectRun& run) {
  return plots::rectPlots(run.inputs, run.result, rectPlaneFigures(run, true),
                          rectPlaneFigures(run, false));
}

void ReflPlots::efficienciesShown(int variant, const refl::ReflInputs& inputs) {
  const refl::ReflResult result = refl::computeRefl(inputs);
  write(writer_, "refl", variant, "feed", plots::reflFeedPlot(inputs, result), format_);
  write(writer_, "refl", variant, "feed-db", plots::reflFeedDbPlot(inputs, result), format_);
  write(writer_, "refl", variant, "aperture", plots::reflAperturePlot(inputs, result), format_);
}

void ReflPlots::patternComputed(int variant, const refl::ReflInputs& inputs) {
  write(writer_, "refl", variant, "pattern", reflPlotsFor(inputs).front().plot, format_);
}

void RectPlots::efficienciesShown(int variant, const rect::RectInputs& inputs) {
  planes_.start(variant);
  write(writer_, "rect", variant, "distribution",
        plots::rectDistributionPlot(inputs, rect::computeRect(inputs)), format_);
}

void RectPlots::patternComputed(int variant, const rect::RectInputs& inputs, bool eField) {
  const rect::RectInputs used = planes_.computed(variant, inputs, eField);
  const RectRun run = runRect(used);
  std::optional<plots::PlaneFigures> e, h;
  if (planes_.planes().e) e = rectPlaneFigures(run, true);
  if (planes_.planes().h) h = rectPlaneFigures(run, false);
  write(writer_, "rect", variant, "pattern", plots::rectPatternPlot(used, run.result, e, h),
        format_);
}

void writeReflPlots(results::ExportWriter& writer, int run, const ReflRun& figures,
                    pictures::Format format) {
  for (const plots::NamedPlot& p : reflPlotsOf(figures))
    write(writer, "refl", run, p.kind, p.plot, format);
}

void writeRectPlots(results::ExportWriter& writer, int run, const RectRun& figures,
                    pictures::Format format) {
  for (const plots::NamedPlot& p : rectPlotsOf(figures))
    write(writer, "rect", run, p.kind, p.plot, format);
}

}  // namespace modes
