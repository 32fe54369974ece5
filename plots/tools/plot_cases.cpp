// Draws the plots of a few telling variants into a directory, to look at:
//   plot_cases DIR [svg|png|pdf]
// The default roads of both programs, a heavily tapered feed, a blockage of
// 0.5, a phase error of 360 degrees in one plane, patterns out to 90 degrees.
#include <cstdio>
#include <string>

#include "plot_observers.h"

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
  plots::writeReflPlots(*writer, 1, reflDefault, f);
  refl::ReflInputs tapered;
  tapered.feedExponent = refl::computeRefl(tapered).feedExponentLimit;
  plots::writeReflPlots(*writer, 2, tapered, f);
  refl::ReflInputs blocked;
  blocked.blockageRatio = 0.5f;
  plots::writeReflPlots(*writer, 3, blocked, f);
  refl::ReflInputs wide;
  wide.radiusToWavelength = 1;
  wide.patternStep = 5;
  plots::writeReflPlots(*writer, 4, wide, f);
  refl::ReflInputs table;
  table.feedKind = 3;
  table.feedTableStep = 10;
  table.typedFeedValues = {1, 0.95f, 0.8f, 0.6f, 0.4f, 0.25f, 0.1f, 0.05f, 0.02f, 0.01f};
  plots::writeReflPlots(*writer, 5, table, f);

  rect::RectInputs rectDefault;
  plots::writeRectPlots(*writer, 1, rectDefault, f);
  rect::RectInputs phase;
  phase.hPlane.distributionKind = 2;
  phase.hPlane.pedestal = 0;
  phase.hPlane.edgePhaseErrorDeg = 360;
  plots::writeRectPlots(*writer, 2, phase, f);
  rect::RectInputs small;
  small.ePlane.sizeToWavelength = 2;
  small.hPlane.sizeToWavelength = 1.5f;
  small.ePlane.patternStep = 4.5f;
  small.hPlane.patternStep = 4.5f;
  plots::writeRectPlots(*writer, 3, small, f);
  return writer->finish("plot_cases", 0);
}
