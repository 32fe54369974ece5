// A plot as plain data, its frame and ticks, and its SVG (PNG and PDF are
// drawn from the same layout by pictures_cairo).
//
// Every element of a plot is drawn in the colour it names, so a reader of
// the SVG can find it again by colour: a curve is exactly one stroked path
// in its colour (its legend sample is a filled rectangle, never a stroke),
// a dot or a marked point is a filled circle in its colour, a level line or
// a marker a stroked straight path in its colour; a curve holds every
// finite point it was given, and arcs and circles are cubic Béziers.
// Coordinates in the SVG are the device coordinates of plotFrame(), in
// pixels (no transform on the paths). An SVG's texts are <text> elements
// in the DejaVu Sans face (a generic sans after it), in drawing order, each
// stretched to the width it was laid out with; PNG and PDF draw the glyphs.
#pragma once

#include <string>
#include <vector>

namespace pictures {

enum class Format { svg, png, pdf };

// "svg", "png", "pdf".
const char* extension(Format format);

struct Point {
  double x = 0;
  double y = 0;
};

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..1
  friend bool operator==(const Colour&, const Colour&) = default;
};

struct Axis {
  std::string label;  // with its unit, e.g. "Угол, град"
  double min = 0;
  double max = 1;
  // Distance between ticks; 0 chooses a round one (1, 2, 2.5 or 5 times a
  // power of ten) that gives at least five labelled ticks.
  double step = 0;
};

enum class Form {
  cartesian,
  // x is an angle in degrees from the axis straight up (positive to the
  // right), y the distance from the centre (y.min) to the rim (y.max): the
  // plot is a fan from x.min to x.max, its grid arcs and rays.
  polar,
};

enum class CurveStyle {
  main,       // thick solid line
  companion,  // thin dashed line, drawn over the main curves
};

struct Curve {
  std::vector<Point> points;
  CurveStyle style = CurveStyle::main;
  Colour colour;
  std::string label;  // legend text; empty keeps it out of the legend
};

// Single points, such as the rows of a printed chart.
struct Dots {
  std::vector<Point> points;
  Colour colour;
  std::string label;  // legend text; empty keeps it out of the legend
};

// A horizontal line across the plot at y, with its text at the right end.
struct Level {
  double y = 0;
  std::string text;
  Colour colour{0.45, 0.45, 0.45};
};

// A vertical line at x, with its text beside it near the top.
struct Marker {
  double x = 0;
  std::string text;
  Colour colour{0.55, 0.2, 0.55};
};

// A point with its text (one or two lines) in a small box beside it.
struct MarkedPoint {
  Point at;
  std::vector<std::string> text;
  Colour colour{0.8, 0.1, 0.1};
};

// The x-interval [from, to] shaded over the whole height, with its text.
struct Shade {
  double from = 0;
  double to = 0;
  std::string text;
  Colour colour{0.78, 0.80, 0.86};
};

struct Plot {
  std::vector<std::string> title;  // one or two lines
  Axis x;
  Axis y;
  Form form = Form::cartesian;
  std::vector<Shade> shades;
  std::vector<Level> levels;
  std::vector<Marker> markers;
  std::vector<Curve> curves;
  std::vector<Dots> dots;
  std::vector<MarkedPoint> marks;
  bool legend = true;  // drawn when some curve or dots have a label
  // The size of an SVG, PNG (pixels) or PDF (points) of this plot alone.
  double width = 800;
  double height = 560;
};

// Where the plot's area lies in the drawing of plot alone, and the mapping
// of data to device coordinates inside it.
struct Frame {
  double left = 0, top = 0, right = 0, bottom = 0;
  double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  // Polar: the centre and the rim's radius on the device.
  bool polar = false;
  double centreX = 0, centreY = 0, radius = 0;
  double toX(double x) const { return left + (x - xMin) / (xMax - xMin) * (right - left); }
  double toY(double y) const { return bottom - (y - yMin) / (yMax - yMin) * (bottom - top); }
  // A data point on the device, in either form.
  Point at(const Point& p) const;
  // Polar: the device point at angle degrees and a distance r (0..1 of the rim).
  Point polarAt(double degrees, double r) const;
};
Frame plotFrame(const Plot& plot);

// The values an axis is ticked and labelled at.
std::vector<double> axisTicks(const Axis& axis);

// The SVG document of the plot (no font or drawing library needed); the
// same plot gives the same bytes in every run. PNG and PDF are drawn by
// pictures_cairo (pictures/cairo/cairo_drawing.h).
std::string renderSvg(const Plot& plot);

}  // namespace pictures
