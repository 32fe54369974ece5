// Reads back the coloured shapes of an SVG this library wrote, so a test
// can find a curve, a dot or a mark by its colour and position.
#pragma once

#include <string>
#include <vector>

#include "pictures/plot.h"

namespace pictures {

struct SvgShape {
  bool stroked = false;  // a stroke (curve, line) rather than a fill (dot, mark, shade)
  Colour colour;         // as the SVG holds it, to 1 %
  bool curved = false;   // has curve segments: a dot or a mark (legend samples are rectangles)
  // Every coordinate of the path, control points included (a circle is
  // drawn as cubic Béziers).
  std::vector<Point> points;
  // The middle of the points' bounding box: a dot's or a mark's centre.
  Point centre() const;
};

std::vector<SvgShape> svgShapes(const std::string& svg);

// Whether a colour read from the SVG is c.
bool sameColour(const Colour& read, const Colour& c);

// The strokes (stroked) or the fills of colour c, in drawing order.
std::vector<SvgShape> shapesOf(const std::vector<SvgShape>& all, bool stroked, const Colour& c);
// The fills of colour c that are circles (curved: dots and marks) or not
// (legend samples, shades).
std::vector<SvgShape> fillsOf(const std::vector<SvgShape>& all, const Colour& c, bool curved);

}  // namespace pictures
