#include "tests/support/svg_probe.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

namespace pictures {

Point SvgShape::centre() const {
  if (points.empty()) return {};
  double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const Point& p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {(x0 + x1) / 2, (y0 + y1) / 2};
}

namespace {

// The quoted value that starts at `from`, up to the next quote.
std::string quoted(const std::string& svg, std::size_t from) {
  const std::size_t end = svg.find('"', from);
  return svg.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

}  // namespace

std::vector<SvgShape> svgShapes(const std::string& svg) {
  // The paths are found by hand: a pattern over a whole curve's "d" (many
  // thousand characters) recurses once per character in std::regex.
  static const std::string pathStart = "<path style=\"";
  static const std::string dStart = "\" d=\"";
  static const std::regex colour(R"re((stroke|fill):rgb\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\))re");
  std::vector<SvgShape> out;
  for (std::size_t at = svg.find(pathStart); at != std::string::npos;
       at = svg.find(pathStart, at + 1)) {
    const std::size_t styleFrom = at + pathStart.size();
    const std::string style = quoted(svg, styleFrom);
    if (svg.compare(styleFrom + style.size(), dStart.size(), dStart) != 0) continue;
    const std::string path = quoted(svg, styleFrom + style.size() + dStart.size());
    std::smatch c;
    if (!std::regex_search(style, c, colour)) continue;  // glyph outlines and clip paths
    SvgShape shape;
    shape.stroked = c[1].str() == "stroke";
    shape.colour = {std::stod(c[2].str()) / 100, std::stod(c[3].str()) / 100,
                    std::stod(c[4].str()) / 100};
    std::istringstream d(path);
    std::string token;
    std::vector<double> numbers;
    while (d >> token) {
      if (token == "C") shape.curved = true;
      if (token.find_first_of("0123456789") != std::string::npos)
        numbers.push_back(std::stod(token));
    }
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2)
      shape.points.push_back({numbers[i], numbers[i + 1]});
    out.push_back(std::move(shape));
  }
  return out;
}

bool sameColour(const Colour& read, const Colour& c) {
  return std::abs(read.r - c.r) < 0.006 && std::abs(read.g - c.g) < 0.006 &&
         std::abs(read.b - c.b) < 0.006;
}

std::vector<SvgShape> shapesOf(const std::vector<SvgShape>& all, bool stroked, const Colour& c) {
  std::vector<SvgShape> out;
  for (const SvgShape& s : all)
    if (s.stroked == stroked && sameColour(s.colour, c)) out.push_back(s);
  return out;
}

std::vector<SvgShape> fillsOf(const std::vector<SvgShape>& all, const Colour& c, bool curved) {
  std::vector<SvgShape> out;
  for (const SvgShape& s : shapesOf(all, false, c))
    if (s.curved == curved) out.push_back(s);
  return out;
}

}  // namespace pictures
