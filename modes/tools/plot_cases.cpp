// Draws the plots of a few telling variants into a directory, to look at:
//   plot_cases DIR [svg|png|pdf]
// The default roads of both programs, a heavily tapered feed, a blockage of
// 0.5, a phase error of 360 degrees in one plane, patterns out to 90 degrees.
#include <cstdio>
#include <string>

#include "modes/application.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"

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
  modes::writePlots<modes::ReflProgram>(*writer, 1, modes::runRefl(reflDefault), f);
  refl::ReflInputs tapered;
  tapered.feedExponent = refl::computeRefl(tapered).feedExponentLimit;
  modes::writePlots<modes::ReflProgram>(*writer, 2, modes::runRefl(tapered), f);
  refl::ReflInputs blocked;
  blocked.blockageRatio = 0.5f;
  modes::writePlots<modes::ReflProgram>(*writer, 3, modes::runRefl(blocked), f);
  refl::ReflInputs wide;
  wide.radiusToWavelength = 1;
  wide.patternStep = 5;
  modes::writePlots<modes::ReflProgram>(*writer, 4, modes::runRefl(wide), f);
  refl::ReflInputs table;
  table.feedKind = 3;
  table.feedTableStep = 10;
  table.typedFeedValues = {1, 0.95f, 0.8f, 0.6f, 0.4f, 0.25f, 0.1f, 0.05f, 0.02f, 0.01f};
  modes::writePlots<modes::ReflProgram>(*writer, 5, modes::runRefl(table), f);

  rect::RectInputs rectDefault;
  modes::writePlots<modes::RectProgram>(*writer, 1, modes::runRect(rectDefault), f);
  rect::RectInputs phase;
  phase.hPlane.distributionKind = 2;
  phase.hPlane.pedestal = 0;
  phase.hPlane.edgePhaseErrorDeg = 360;
  modes::writePlots<modes::RectProgram>(*writer, 2, modes::runRect(phase), f);
  rect::RectInputs small;
  small.ePlane.sizeToWavelength = 2;
  small.hPlane.sizeToWavelength = 1.5f;
  small.ePlane.patternStep = 4.5f;
  small.hPlane.patternStep = 4.5f;
  modes::writePlots<modes::RectProgram>(*writer, 3, modes::runRect(small), f);
  return writer->finish("plot_cases", 0);
}
