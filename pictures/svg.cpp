// The SVG writer: the canvas's paths as <path> elements in device
// coordinates (arcs as cubic Béziers), its texts as <text> elements.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pictures/canvas.h"
#include "pictures/plot.h"

namespace pictures {
namespace {

// The SVG's text elements name the face the glyphs are measured in.
constexpr const char* kFontFamilies = "DejaVu Sans, sans-serif";

// A coordinate with at most three decimals, no trailing zeros.
std::string number(double v) {
  if (std::abs(v) < 0.0005) v = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  std::string s = buffer;
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string fixed2(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::abs(v) < 0.005 ? 0.0 : v);
  return buffer;
}

std::string percent(double v) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f%%", std::clamp(v, 0.0, 1.0) * 100);
  return buffer;
}

std::string rgb(const Colour& c) {
  return "rgb(" + percent(c.r) + "," + percent(c.g) + "," + percent(c.b) + ")";
}

std::string hex(const Colour& c) {
  char buffer[8];
  auto byte = [](double v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
  return buffer;
}

// Text as XML character data (drawableText, so every character is one XML
// may hold).
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

Point onCircle(const PathPiece& arc, double angle) {
  return {arc.at.x + arc.radius * std::cos(angle), arc.at.y + arc.radius * std::sin(angle)};
}

// An arc as cubic Béziers of at most a quarter turn each.
void appendArc(std::string& d, const PathPiece& arc) {
  const Point start = onCircle(arc, arc.from);
  d += arc.joined ? "L " : "M ";
  d += number(start.x) + " " + number(start.y) + " ";
  const double sweep = arc.to - arc.from;
  const int pieces = std::max(1, static_cast<int>(std::ceil(sweep / (M_PI / 2) - 1e-9)));
  const double step = sweep / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4) * arc.radius;
  for (int i = 0; i < pieces; ++i) {
    const double a0 = arc.from + i * step, a1 = a0 + step;
    const Point p0 = onCircle(arc, a0), p1 = onCircle(arc, a1);
    const Point c0{p0.x - k * std::sin(a0), p0.y + k * std::cos(a0)};
    const Point c1{p1.x + k * std::sin(a1), p1.y - k * std::cos(a1)};
    d += "C " + number(c0.x) + " " + number(c0.y) + " " + number(c1.x) + " " + number(c1.y) + " " +
         number(p1.x) + " " + number(p1.y) + " ";
  }
}

std::string pathData(const Path& path) {
  std::string d;
  for (const PathPiece& piece : path.pieces()) {
    switch (piece.kind) {
      case PathPiece::Kind::move:
        d += "M " + number(piece.at.x) + " " + number(piece.at.y) + " ";
        break;
      case PathPiece::Kind::line:
        d += "L " + number(piece.at.x) + " " + number(piece.at.y) + " ";
        break;
      case PathPiece::Kind::arc: appendArc(d, piece); break;
      case PathPiece::Kind::close: d += "Z "; break;
    }
  }
  if (!d.empty()) d.pop_back();
  return d;
}

class SvgCanvas final : public Canvas {
 public:
  SvgCanvas(double width, double height) {
    out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "width=\"" +
        number(width) + "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(width) +
        " " + number(height) + "\">\n<g font-family=\"" + kFontFamilies + "\">\n";
  }

  void fill(const Path& path, const Colour& colour, double opacity) override {
    if (path.empty()) return;
    element("stroke:none;fill-rule:nonzero;fill:" + rgb(colour) +
                ";fill-opacity:" + number(opacity) + ";",
            path);
  }

  void stroke(const Path& path, const Colour& colour, const Stroke& s) override {
    if (path.empty()) return;
    std::string style =
        "fill:none;stroke-width:" + number(s.width) +
        ";stroke-linecap:butt;stroke-linejoin:" + (s.roundJoins ? "round" : "miter") +
        ";stroke:" + rgb(colour) + ";stroke-opacity:1;";
    if (!s.dash.empty()) {
      style += "stroke-dasharray:";
      for (std::size_t i = 0; i < s.dash.size(); ++i) {
        if (i > 0) style += ',';
        style += number(s.dash[i]);
      }
      style += ';';
    }
    element(style + "stroke-miterlimit:10;", path);
  }

  void clip(const Path& path) override {
    const std::string id = "clip" + std::to_string(++clips_);
    out_ += "<clipPath id=\"" + id + "\"><path d=\"" + pathData(path) +
            "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
    ++open_;
  }

  void unclip() override {
    if (open_ == 0) return;
    out_ += "</g>\n";
    --open_;
  }

  void text(const TextRun& r) override {
    if (r.text.empty()) return;
    out_ += "<text x=\"" + fixed2(r.at.x) + "\" y=\"" + fixed2(r.at.y) + "\" font-size=\"" +
            fixed2(r.size) + "\" fill=\"" + hex(r.colour) + "\" textLength=\"" + fixed2(r.width) +
            "\" lengthAdjust=\"spacingAndGlyphs\"";
    if (std::abs(r.degrees) > 0.01)
      out_ += " transform=\"rotate(" + fixed2(r.degrees) + " " + fixed2(r.at.x) + " " +
              fixed2(r.at.y) + ")\"";
    out_ += " xml:space=\"preserve\">" + escaped(r.text) + "</text>\n";
  }

  std::string finish() {
    while (open_ > 0) unclip();
    return out_ + "</g>\n</svg>\n";
  }

 private:
  void element(const std::string& style, const Path& path) {
    out_ += "<path style=\"" + style + "\" d=\"" + pathData(path) + "\"/>\n";
  }

  std::string out_;
  int clips_ = 0;
  int open_ = 0;
};

}  // namespace

std::string renderSvg(const Plot& plot) {
  SvgCanvas canvas(plot.width, plot.height);
  drawPlot(canvas, plot);
  return canvas.finish();
}

}  // namespace pictures
