// The plots of the web build: SVG alone, drawn by pictures without cairo.
// Nothing there asks for another format: the page shows SVG, and the node
// programs refuse --plot.
#include <stdexcept>

#include "pictures/cairo/cairo_drawing.h"

namespace pictures {

std::string renderPlot(const Plot& plot, Format format) {
  if (format != Format::svg) throw std::logic_error("the web build draws its plots as SVG alone");
  return renderSvg(plot);
}

}  // namespace pictures
