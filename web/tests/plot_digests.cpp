// The SVG plots of generated variants of REFL and RECT, as the report's
// plot pages have them (the program's pattern, the accurate companion and
// the beam figures, labelled in Russian and in English by turns): one line
// per plot with a digest of its bytes. The same tool built natively and
// for node (WebAssembly) shows whether the web page's plots are the
// native ones.
//   plot_digests refl|rect COUNT [SEED]   the digests
//   plot_digests refl|rect CASE [SEED] KIND   the SVG of one plot of case CASE
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "modes/application.h"
#include "modes/rect_traits.h"
#include "modes/refl_traits.h"
#include "web/tests/generated_inputs.h"

namespace {

using generated::typed;
using generated::uniform;

// Moderate apertures, as a student's: the plots' costs grow with the size.
refl::ReflInputs reflCase() {
  refl::ReflInputs in;
  in.radiusToWavelength = typed(0.5, 30, uniform() < 0.5 ? 1 : 3);
  in.radiusToFocus = typed(0.2, 3, 2);
  in.blockageRatio = uniform() < 0.5 ? 0 : typed(0, 0.5, 2);
  in.feedKind = uniform() < 0.5 ? 1 : 2;
  // M within the limit of the geometry.
  const float limit = refl::computeRefl(in).feedExponentLimit;
  in.feedExponent = typed(1, limit > 1 ? limit : 1, uniform() < 0.5 ? 0 : 1);
  return in;
}

rect::RectPlaneInputs rectPlane() {
  rect::RectPlaneInputs in;
  in.sizeToWavelength = typed(0.5, 40, uniform() < 0.5 ? 1 : 3);
  in.distributionKind = uniform() < 0.5 ? 1 : 2;
  in.pedestal = typed(0, 1, 2);
  in.distributionExponent = typed(1, 5, 1);
  in.edgePhaseErrorDeg = typed(0, 360, uniform() < 0.5 ? 0 : 2);
  return in;
}

template <class P>
std::vector<plots::NamedPlot> plotsOf(const typename P::Inputs& inputs, long index) {
  typename P::Run run = P::model(inputs);
  P::figure(run, true);
  return modes::inLanguage(P::allPlots(run),
                           index % 2 ? dialogue::Language::english : dialogue::Language::russian);
}

std::vector<plots::NamedPlot> caseOf(bool reflector, long index) {
  if (reflector) return plotsOf<modes::ReflProgram>(reflCase(), index);
  return plotsOf<modes::RectProgram>(rect::RectInputs{rectPlane(), rectPlane()}, index);
}

std::uint64_t digest(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ULL;  // FNV-1a
  for (const unsigned char c : bytes) h = (h ^ c) * 1099511628211ULL;
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::strcmp(argv[1], "refl") != 0 && std::strcmp(argv[1], "rect") != 0)) {
    std::fprintf(stderr, "usage: plot_digests refl|rect COUNT [SEED] | refl|rect CASE SEED KIND\n");
    return 2;
  }
  const bool reflector = std::strcmp(argv[1], "refl") == 0;
  const long count = std::atol(argv[2]);
  generated::state = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261224;
  const char* shown = argc > 4 ? argv[4] : nullptr;
  for (long i = 0; i < count || (shown && i <= count); ++i) {
    const std::vector<plots::NamedPlot> plots = caseOf(reflector, i);
    for (const plots::NamedPlot& plot : plots) {
      const std::string svg = pictures::renderSvg(plot.plot);
      if (!shown)
        std::printf("%ld %s %016llx\n", i, plot.kind.c_str(),
                    static_cast<unsigned long long>(digest(svg)));
      else if (i == count && plot.kind == shown)
        std::fputs(svg.c_str(), stdout);
    }
  }
  return 0;
}
