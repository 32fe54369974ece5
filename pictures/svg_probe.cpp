#include "svg_probe.h"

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

std::vector<SvgShape> svgShapes(const std::string& svg) {
  static const std::regex path(R"re(<path style="([^"]*)" d="([^"]*)")re");
  static const std::regex colour(R"re((stroke|fill):rgb\(([0-9.]+)%,([0-9.]+)%,([0-9.]+)%\))re");
  std::vector<SvgShape> out;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), path); it != std::sregex_iterator();
       ++it) {
    const std::string style = (*it)[1].str();
    std::smatch c;
    if (!std::regex_search(style, c, colour)) continue;  // glyph outlines and clip paths
    SvgShape shape;
    shape.stroked = c[1].str() == "stroke";
    shape.colour = {std::stod(c[2].str()) / 100, std::stod(c[3].str()) / 100,
                    std::stod(c[4].str()) / 100};
    std::istringstream d((*it)[2].str());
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

}  // namespace pictures
