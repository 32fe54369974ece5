// Draws the plots of a few telling variants into a directory, to look at:
//   plot_cases DIR [svg|png|pdf]
// The default roads of both programs, a heavily tapered feed, a blockage of
// 0.5, a phase error of 360 degrees in one plane, patterns out to 90 degrees.
#include <cstdio>
#include <string>

#include "plot_files.h"
#include "sweep_plots.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: plot_cases DIR [svg|png|pdf]\n");
    return 2;
  }
  const std::string format = argc > 2 ? argv[2] : "png";
  const pictures::Format f = format == "svg"   ? pictures::Format::svg
                             : format == "pdf" ? pictures::Format::pdf
                                               : pictures::Format::png;
  std::string error;
  auto writer = results::ExportWriter::open(argv[1], error);
  if (!writer) {
    std::fprintf(stderr, "plot_cases: %s\n", error.c_str());
    return 1;
  }

  refl::ReflInputs reflDefault;
  modes::writeReflPlots(*writer, 1, modes::runRefl(reflDefault), f);
  refl::ReflInputs tapered;
  tapered.feedExponent = refl::computeRefl(tapered).feedExponentLimit;
  modes::writeReflPlots(*writer, 2, modes::runRefl(tapered), f);
  refl::ReflInputs blocked;
  blocked.blockageRatio = 0.5f;
  modes::writeReflPlots(*writer, 3, modes::runRefl(blocked), f);
  refl::ReflInputs wide;
  wide.radiusToWavelength = 1;
  wide.patternStep = 5;
  modes::writeReflPlots(*writer, 4, modes::runRefl(wide), f);
  refl::ReflInputs table;
  table.feedKind = 3;
  table.feedTableStep = 10;
  table.typedFeedValues = {1, 0.95f, 0.8f, 0.6f, 0.4f, 0.25f, 0.1f, 0.05f, 0.02f, 0.01f};
  modes::writeReflPlots(*writer, 5, modes::runRefl(table), f);

  rect::RectInputs rectDefault;
  modes::writeRectPlots(*writer, 1, modes::runRect(rectDefault), f);
  rect::RectInputs phase;
  phase.hPlane.distributionKind = 2;
  phase.hPlane.pedestal = 0;
  phase.hPlane.edgePhaseErrorDeg = 360;
  modes::writeRectPlots(*writer, 2, modes::runRect(phase), f);
  rect::RectInputs small;
  small.ePlane.sizeToWavelength = 2;
  small.hPlane.sizeToWavelength = 1.5f;
  small.ePlane.patternStep = 4.5f;
  small.hPlane.patternStep = 4.5f;
  modes::writeRectPlots(*writer, 3, modes::runRect(small), f);

  // The views of a pattern: a large and a small aperture, two-sided, polar,
  // a lower floor, a range past the chart's.
  auto views = [&](const char* program, int first, const std::vector<plots::NamedPlot>& drawn) {
    int n = first;
    for (const plots::NamedPlot& p : drawn)
      writer->write(modes::plotFileName(program, n, p.kind, f), pictures::renderPlot(p.plot, f));
  };
  auto reflViews = [&](int first, const refl::ReflInputs& in) {
    const modes::ReflRun run = modes::runRefl(in);
    const plots::PlaneFigures figures = modes::reflPlaneFigures(run);
    views("refl", first, {{"pattern", plots::reflPatternPlot(in, run.result, figures)}});
    views("refl", first,
          {{"two-sided", plots::reflPatternPlot(in, run.result, figures, {0, -40, true, false})}});
    views("refl", first,
          {{"polar", plots::reflPatternPlot(in, run.result, figures, {0, -40, true, true})}});
  };
  refl::ReflInputs large;
  large.radiusToWavelength = 500;
  reflViews(11, large);
  refl::ReflInputs smallest;
  smallest.radiusToWavelength = 0.5f;
  reflViews(12, smallest);
  reflViews(13, blocked);
  reflViews(14, reflDefault);
  {
    const modes::ReflRun run = modes::runRefl(reflDefault);
    views("refl", 15,
          {{"pattern-60-range-30",
            plots::reflPatternPlot(reflDefault, run.result, modes::reflPlaneFigures(run),
                                   {30, -60, false, false})},
           {"feed-db", plots::reflFeedDbPlot(tapered, modes::runRefl(tapered).result)}});
  }
  auto rectViews = [&](int first, const rect::RectInputs& in) {
    const modes::RectRun run = modes::runRect(in);
    const auto e = modes::rectPlaneFigures(run, true), h = modes::rectPlaneFigures(run, false);
    views("rect", first,
          {{"two-sided", plots::rectPatternPlot(in, run.result, e, h, {0, -40, true, false})},
           {"polar", plots::rectPatternPlot(in, run.result, e, h, {90, -40, true, true})},
           {"range-90", plots::rectPatternPlot(in, run.result, e, h, {90, -50, false, false})}});
  };
  rectViews(12, phase);
  rectViews(11, rectDefault);

  // A trade study: efficiency against R0/F for a few M (M above the limit of
  // a geometry: no point), and the patterns of a sweep overlaid.
  {
    plots::SweepPlotsInput study{"refl", {"R0/λ = 10, затенение 0"}, {}, {}};
    study.swept = {{"m", {2, 4, 6, 8, 10}}, {"r0_f", {}}};
    for (int i = 0; i <= 16; ++i)
      study.swept[1].values.push_back(static_cast<float>(0.4 + 0.1 * i));
    plots::SweptFigure efficiency{"resulting_efficiency", {}, {}};
    plots::SweptFigure width{"half_power_width_deg", {}, {}};
    std::vector<plots::OverlaidPattern> patterns;
    for (float m : study.swept[0].values)
      for (float r : study.swept[1].values) {
        refl::ReflInputs in;
        in.radiusToFocus = r;
        in.feedExponent = m;
        if (m > refl::computeRefl(in).feedExponentLimit) {
          efficiency.program.emplace_back();
          efficiency.accurate.emplace_back();
          width.program.emplace_back();
          width.accurate.emplace_back();
          continue;
        }
        const modes::ReflRun run = modes::runRefl(in);
        efficiency.program.push_back(run.result.resultingEfficiency);
        efficiency.accurate.push_back(run.accurate.resultingEfficiency);
        width.program.push_back(run.beam.halfPowerWidthDeg);
        width.accurate.push_back(run.accurate.beam.halfPowerWidthDeg);
        if (m == 6 && patterns.size() < 5) {
          patterns.push_back(plots::reflOverlaid(run.result, run.accurate.pattern, {}));
        }
      }
    study.figures = {efficiency, width};
    for (const plots::NamedPlot& p : plots::sweepPlots(study))
      writer->write("refl-" + p.kind + "." + pictures::extension(f),
                    pictures::renderPlot(p.plot, f));
    plots::SweepPlotsInput overlay{
        "refl", {"R0/λ = 10, M = 6"}, {{"r0_f", {0.4f, 0.5f, 0.6f, 0.7f, 0.8f}}}, {}};
    for (const plots::NamedPlot& p : plots::overlayPlots(overlay, patterns, {}))
      writer->write("refl-" + p.kind + "." + pictures::extension(f),
                    pictures::renderPlot(p.plot, f));
  }
  return writer->finish("plot_cases", 0);
}
