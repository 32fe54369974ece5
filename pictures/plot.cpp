#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

#include "internal.h"

namespace pictures {
namespace detail {
namespace {

constexpr double kTitleSize = 16;
constexpr double kLabelSize = 13.5;
constexpr double kTickSize = 12;
constexpr double kNoteSize = 11.5;
// The SVG's text elements name the face the glyphs are measured in.
constexpr const char* kFontFamilies = "DejaVu Sans, sans-serif";

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

void setColour(cairo_t* cr, const Colour& c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

double textWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return e.x_advance;
}

enum class Align { start, centre, end };

// A text as an SVG <text> element: where its run starts on the device, its
// turn, size, colour and the width it was laid out with.
struct TextRun {
  std::string text;
  double x = 0, y = 0;
  double degrees = 0;  // clockwise, as SVG turns
  double size = 0;
  Colour colour;
  double width = 0;
};

// Shows text with its baseline at y, aligned on x: as glyphs, or, when
// `runs` is given, as a run kept for the SVG's text elements.
void showText(cairo_t* cr, const std::string& text, double x, double y, Align align,
              std::vector<TextRun>* runs) {
  if (text.empty()) return;
  const double w = textWidth(cr, text);
  const double left = align == Align::start ? x : align == Align::centre ? x - w / 2 : x - w;
  if (runs == nullptr) {
    cairo_move_to(cr, left, y);
    cairo_show_text(cr, text.c_str());
    return;
  }
  TextRun run;
  run.text = text;
  run.x = left;
  run.y = y;
  cairo_user_to_device(cr, &run.x, &run.y);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  run.degrees = std::atan2(m.yx, m.xx) * 180 / M_PI;
  cairo_matrix_t fm;
  cairo_get_font_matrix(cr, &fm);
  run.size = std::hypot(fm.xx, fm.yx) * std::hypot(m.xx, m.yx);
  run.width = w * std::hypot(m.xx, m.yx);
  double a = 1;
  cairo_pattern_get_rgba(cairo_get_source(cr), &run.colour.r, &run.colour.g, &run.colour.b, &a);
  runs->push_back(std::move(run));
}

int tickCount(double lo, double hi, double step) {
  return static_cast<int>(std::floor(hi / step + 1e-9) - std::ceil(lo / step - 1e-9)) + 1;
}

// The largest round step (5, 2.5, 2 or 1 times a power of ten) that puts at
// least five ticks on the axis, so that a short range is labelled as well as
// a long one.
double chooseStep(const Axis& axis) {
  if (axis.step > 0) return axis.step;
  const double lo = std::min(axis.min, axis.max), hi = std::max(axis.min, axis.max);
  const double span = hi - lo;
  if (!(span > 0) || !std::isfinite(span)) return 1;
  double power = std::pow(10.0, std::floor(std::log10(span)));
  for (int k = 0; k < 4; ++k, power /= 10)
    for (double m : {5.0, 2.5, 2.0, 1.0})
      if (tickCount(lo, hi, m * power) >= 5) return m * power;
  return power;
}

// Digits after the point that show every tick of this step exactly.
int decimalsFor(double step) {
  for (int d = 0; d < 4; ++d) {
    const double scaled = step * std::pow(10.0, d);
    if (std::abs(scaled - std::round(scaled)) < 1e-6 * std::max(1.0, scaled)) return d;
  }
  return 4;
}

std::string tickText(double value, int decimals) {
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::abs(value));
  return (value < 0 ? std::string("\u2212") : std::string()) + buffer;
}

std::vector<double> ticks(const Axis& axis, double step) {
  std::vector<double> out;
  const double lo = std::min(axis.min, axis.max), hi = std::max(axis.min, axis.max);
  const double first = std::ceil(lo / step - 1e-9) * step;
  for (int i = 0; i < 200; ++i) {
    const double v = first + i * step;
    if (v > hi + 1e-9 * step) break;
    out.push_back(v);
  }
  return out;
}

struct Drawer {
  cairo_t* cr;
  const Plot& plot;
  std::vector<TextRun>* runs;  // texts kept for an SVG's text elements; null: drawn
  Frame frame;
  Box area;
  std::vector<Box> taken;
  std::vector<Point> crowd;  // device points of curves and dots

  Drawer(cairo_t* c, const Plot& p, std::vector<TextRun>* r)
      : cr(c), plot(p), runs(r), frame(plotFrame(p)) {
    area = {frame.left, frame.top, frame.right, frame.bottom};
    for (const Curve& curve : plot.curves)
      for (const Point& q : curve.points) crowd.push_back(frame.at(q));
    for (const Dots& dots : plot.dots)
      for (const Point& q : dots.points) crowd.push_back(frame.at(q));
  }

  void text(const std::string& t, double x, double y, Align align) {
    showText(cr, t, x, y, align, runs);
  }

  int crowding(const Box& b) const {
    int n = 0;
    for (const Point& q : crowd) n += b.holds(q.x, q.y) ? 1 : 0;
    return n;
  }

  bool polar() const { return frame.polar; }

  // cairo's angle (from +x towards +y on the device) of a polar angle.
  static double deviceAngle(double degrees) { return (degrees - 90) * M_PI / 180; }

  // The fan's arc at r (0..1 of the rim) as a new sub-path.
  void arc(double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, frame.centreX, frame.centreY, r * frame.radius, deviceAngle(frame.xMin),
              deviceAngle(frame.xMax));
  }

  double radial(double y) const { return (y - frame.yMin) / (frame.yMax - frame.yMin); }

  void clipToArea() {
    cairo_save(cr);
    if (polar()) {
      cairo_move_to(cr, frame.centreX, frame.centreY);
      cairo_arc(cr, frame.centreX, frame.centreY, frame.radius + 1, deviceAngle(frame.xMin),
                deviceAngle(frame.xMax));
      cairo_close_path(cr);
    } else {
      cairo_rectangle(cr, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    }
    cairo_clip(cr);
  }

  void background() {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, plot.width, plot.height);
    cairo_fill(cr);
  }

  void shades() {
    if (polar()) return;
    useFont(cr, Face::sans, kNoteSize);
    for (const Shade& s : plot.shades) {
      const double x0 = std::clamp(frame.toX(s.from), area.x0, area.x1);
      const double x1 = std::clamp(frame.toX(s.to), area.x0, area.x1);
      if (x1 <= x0) continue;
      setColour(cr, s.colour);
      cairo_rectangle(cr, x0, area.y0, x1 - x0, area.y1 - area.y0);
      cairo_fill(cr);
      if (s.text.empty()) continue;
      const double w = textWidth(cr, s.text);
      cairo_set_source_rgb(cr, 0.25, 0.27, 0.35);
      const double y = area.y1 - 8;
      if (w + 8 <= x1 - x0)
        text(s.text, (x0 + x1) / 2, y, Align::centre);
      else
        text(s.text, x1 + 4, y, Align::start);
      taken.push_back({x0, y - kNoteSize, x1 + w + 8, y + 4});
    }
  }

  void grid() {
    cairo_set_line_width(cr, 0.6);
    cairo_set_source_rgb(cr, 0.86, 0.86, 0.86);
    if (polar()) {
      for (double v : ticks(plot.x, chooseStep(plot.x))) {
        cairo_move_to(cr, frame.centreX, frame.centreY);
        const Point rim = frame.polarAt(v, 1);
        cairo_line_to(cr, rim.x, rim.y);
      }
      for (double v : ticks(plot.y, chooseStep(plot.y)))
        if (radial(v) > 0) arc(radial(v));
      cairo_stroke(cr);
      return;
    }
    for (double v : ticks(plot.x, chooseStep(plot.x))) {
      const double x = frame.toX(v);
      cairo_move_to(cr, x, area.y0);
      cairo_line_to(cr, x, area.y1);
    }
    for (double v : ticks(plot.y, chooseStep(plot.y))) {
      const double y = frame.toY(v);
      cairo_move_to(cr, area.x0, y);
      cairo_line_to(cr, area.x1, y);
    }
    cairo_stroke(cr);
  }

  // The levels' lines, under the curves.
  void levels() {
    for (const Level& level : plot.levels) {
      setColour(cr, level.colour);
      cairo_set_line_width(cr, 1.2);
      const double dash[] = {7, 4};
      cairo_set_dash(cr, dash, 2, 0);
      if (polar()) {
        const double r = radial(level.y);
        if (r <= 0 || r > 1) continue;
        arc(r);
      } else {
        const double y = frame.toY(level.y);
        if (y < area.y0 || y > area.y1) continue;
        cairo_move_to(cr, area.x0, y);
        cairo_line_to(cr, area.x1, y);
      }
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }

  // The levels' texts over the curves, each on a background: at the right
  // end of the line, or outside a fan's last ray.
  void levelTexts() {
    useFont(cr, Face::sans, kNoteSize);
    for (const Level& level : plot.levels) {
      if (level.text.empty()) continue;
      const double w = textWidth(cr, level.text);
      double x = 0, y = 0;
      Align align = Align::end;
      if (polar()) {
        const double r = radial(level.y);
        if (r <= 0 || r > 1) continue;
        // Inside the fan beside its last ray, reading into the fan.
        const Point p = frame.polarAt(frame.xMax, r);
        const double a = deviceAngle(frame.xMax) - M_PI / 2;
        x = p.x + 8 * std::cos(a);
        y = p.y + 8 * std::sin(a);
        align = frame.xMax > 0 ? Align::end : Align::start;
      } else {
        y = frame.toY(level.y);
        if (y < area.y0 || y > area.y1) continue;
        x = area.x1 - 6;
        y -= 4;
      }
      const double left = align == Align::end ? x - w : x;
      labelBackground({left - 2, y - kNoteSize + 1, left + w + 2, y + 3});
      setColour(cr, level.colour);
      text(level.text, x, y, align);
    }
  }

  // A marker in a polar plot: a ray at its angle, its text beyond the rim.
  void polarMarker(const Marker& m) {
    if (m.x < frame.xMin || m.x > frame.xMax) return;
    setColour(cr, m.colour);
    cairo_set_line_width(cr, 1.4);
    const double dash[] = {9, 3, 2, 3};
    cairo_set_dash(cr, dash, 4, 0);
    cairo_move_to(cr, frame.centreX, frame.centreY);
    const Point rim = frame.polarAt(m.x, 1);
    cairo_line_to(cr, rim.x, rim.y);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    useFont(cr, Face::sans, kNoteSize);
    const Point out = frame.polarAt(m.x, 1.0 + 30 / frame.radius);
    text(m.text, out.x, out.y, Align::centre);
  }

  void markers() {
    for (const Marker& m : plot.markers) {
      if (polar()) {
        polarMarker(m);
        continue;
      }
      const double x = frame.toX(m.x);
      if (x < area.x0 || x > area.x1) continue;
      setColour(cr, m.colour);
      cairo_set_line_width(cr, 1.4);
      const double dash[] = {9, 3, 2, 3};
      cairo_set_dash(cr, dash, 4, 0);
      cairo_move_to(cr, x, area.y0);
      cairo_line_to(cr, x, area.y1);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      if (m.text.empty()) continue;
      useFont(cr, Face::sans, kNoteSize);
      const double w = textWidth(cr, m.text);
      const bool right = x + 6 + w <= area.x1 - 4;
      const double tx = right ? x + 5 : x - 5;
      const double ty = area.y0 + 16;
      labelBackground(
          {right ? tx - 2 : tx - w - 2, ty - kNoteSize, right ? tx + w + 2 : tx + 2, ty + 4});
      setColour(cr, m.colour);
      text(m.text, tx, ty, right ? Align::start : Align::end);
    }
  }

  void labelBackground(const Box& b) {
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    cairo_fill(cr);
    taken.push_back(b);
  }

  void curves(CurveStyle style) {
    for (const Curve& c : plot.curves) {
      if (c.style != style || c.points.empty()) continue;
      setColour(cr, c.colour);
      if (style == CurveStyle::main) {
        cairo_set_line_width(cr, 2.4);
      } else {
        cairo_set_line_width(cr, 1.1);
        const double dash[] = {5, 3};
        cairo_set_dash(cr, dash, 2, 0);
      }
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      // A point that is not finite breaks the curve; the pieces stay one path.
      bool open = false;
      for (const Point& q : c.points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
          open = false;
          continue;
        }
        const Point d = frame.at(q);
        if (open)
          cairo_line_to(cr, d.x, d.y);
        else
          cairo_move_to(cr, d.x, d.y);
        open = true;
      }
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    }
  }

  void dots() {
    for (const Dots& d : plot.dots) {
      setColour(cr, d.colour);
      for (const Point& q : d.points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        const Point at = frame.at(q);
        cairo_new_sub_path(cr);
        cairo_arc(cr, at.x, at.y, 3.2, 0, 2 * M_PI);
        cairo_fill(cr);
      }
    }
  }

  // The fan's outline, the angles beyond the rim, the levels along its first
  // ray, and the two labels under it.
  void polarAxes() {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, frame.centreX, frame.centreY);
    cairo_arc(cr, frame.centreX, frame.centreY, frame.radius, deviceAngle(frame.xMin),
              deviceAngle(frame.xMax));
    cairo_close_path(cr);
    cairo_stroke(cr);
    useFont(cr, Face::sans, kTickSize);
    const double xs = chooseStep(plot.x), ys = chooseStep(plot.y);
    const int xd = decimalsFor(xs), yd = decimalsFor(ys);
    for (double v : ticks(plot.x, xs)) {
      const Point p = frame.polarAt(v, 1.0 + 14 / frame.radius);
      const std::string label = tickText(v, xd) + "\u00b0";
      const double w = textWidth(cr, label);
      text(label, p.x, p.y + 4, Align::centre);
      taken.push_back({p.x - w / 2, p.y - 8, p.x + w / 2, p.y + 6});
    }
    // Outwards across the first ray, away from the fan.
    const double a = deviceAngle(frame.xMin) - M_PI / 2;
    for (double v : ticks(plot.y, ys)) {
      const Point p = frame.polarAt(frame.xMin, radial(v));
      text(tickText(v, yd), p.x + 7 * std::cos(a), p.y + 7 * std::sin(a) + 4,
           std::cos(a) < -0.3  ? Align::end
           : std::cos(a) > 0.3 ? Align::start
                               : Align::centre);
    }
    useFont(cr, Face::sans, kLabelSize);
    text(plot.x.label, area.x0, plot.height - 14, Align::start);
    text(plot.y.label, area.x1, plot.height - 14, Align::end);
  }

  void axes() {
    if (polar()) {
      polarAxes();
      return;
    }
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_rectangle(cr, area.x0, area.y0, area.x1 - area.x0, area.y1 - area.y0);
    cairo_stroke(cr);
    useFont(cr, Face::sans, kTickSize);
    const double xs = chooseStep(plot.x), ys = chooseStep(plot.y);
    const int xd = decimalsFor(xs), yd = decimalsFor(ys);
    for (double v : ticks(plot.x, xs)) {
      const double x = frame.toX(v);
      cairo_move_to(cr, x, area.y1);
      cairo_line_to(cr, x, area.y1 + 5);
      cairo_stroke(cr);
      text(tickText(v, xd), x, area.y1 + 19, Align::centre);
    }
    for (double v : ticks(plot.y, ys)) {
      const double y = frame.toY(v);
      cairo_move_to(cr, area.x0 - 5, y);
      cairo_line_to(cr, area.x0, y);
      cairo_stroke(cr);
      text(tickText(v, yd), area.x0 - 8, y + 4, Align::end);
    }
    useFont(cr, Face::sans, kLabelSize);
    text(plot.x.label, (area.x0 + area.x1) / 2, area.y1 + 40, Align::centre);
    cairo_save(cr);
    cairo_translate(cr, area.x0 - 56, (area.y0 + area.y1) / 2);
    cairo_rotate(cr, -M_PI / 2);
    text(plot.y.label, 0, 0, Align::centre);
    cairo_restore(cr);
  }

  void title() {
    useFont(cr, Face::sans, kTitleSize);
    cairo_set_source_rgb(cr, 0, 0, 0);
    double y = 24;
    for (const std::string& line : plot.title) {
      text(line, plot.width / 2, y, Align::centre);
      y += 21;
    }
  }

  void legend() {
    struct Entry {
      const std::string* text;
      Colour colour;
      int kind;  // 0 main, 1 companion, 2 dots
    };
    std::vector<Entry> entries;
    for (const Curve& c : plot.curves)
      if (!c.label.empty())
        entries.push_back({&c.label, c.colour, c.style == CurveStyle::main ? 0 : 1});
    for (const Dots& d : plot.dots)
      if (!d.label.empty()) entries.push_back({&d.label, d.colour, 2});
    if (!plot.legend || entries.empty()) return;
    useFont(cr, Face::sans, kNoteSize);
    double textW = 0;
    for (const Entry& e : entries) textW = std::max(textW, textWidth(cr, *e.text));
    const double rowH = 17, w = 40 + textW + 10, h = 8 + rowH * double(entries.size());
    const double inset = 8;
    const Box corners[] = {
        {area.x1 - inset - w, area.y0 + inset, area.x1 - inset, area.y0 + inset + h},
        {area.x0 + inset, area.y0 + inset, area.x0 + inset + w, area.y0 + inset + h},
        {area.x1 - inset - w, area.y1 - inset - h, area.x1 - inset, area.y1 - inset},
        {area.x0 + inset, area.y1 - inset - h, area.x0 + inset + w, area.y1 - inset},
    };
    Box best = corners[0];
    int bestScore = -1;
    for (const Box& b : corners) {
      int score = crowding(b);
      for (const Box& t : taken) score += t.overlaps(b) ? 300 : 0;
      // A marked point and the room for its text beside it stay clear.
      for (const MarkedPoint& m : plot.marks) {
        const Point d = frame.at(m.at);
        score += b.overlaps({d.x - 40, d.y - 30, d.x + 40, d.y + 30}) ? 1000 : 0;
      }
      if (bestScore < 0 || score < bestScore) best = b, bestScore = score;
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.92);
    cairo_rectangle(cr, best.x0, best.y0, w, h);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_rectangle(cr, best.x0, best.y0, w, h);
    cairo_stroke(cr);
    taken.push_back(best);
    double y = best.y0 + 4 + rowH / 2;
    for (const Entry& e : entries) {
      // Samples are fills, so each curve stays one stroked path in its colour.
      setColour(cr, e.colour);
      const double sx = best.x0 + 8;
      if (e.kind == 0) {
        cairo_rectangle(cr, sx, y - 1.2, 26, 2.4);
      } else if (e.kind == 1) {
        for (int i = 0; i < 4; ++i) cairo_rectangle(cr, sx + i * 7, y - 0.55, 4.5, 1.1);
      } else {
        cairo_rectangle(cr, sx + 10, y - 3, 6, 6);
      }
      cairo_fill(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      text(*e.text, sx + 32, y + 4, Align::start);
      y += rowH;
    }
  }

  void marks() {
    // Points first, so no text box is placed over another mark.
    std::vector<Box> points;
    for (const MarkedPoint& m : plot.marks) {
      const Point d = frame.at(m.at);
      points.push_back({d.x - 5, d.y - 5, d.x + 5, d.y + 5});
    }
    useFont(cr, Face::sans, kNoteSize);
    for (std::size_t i = 0; i < plot.marks.size(); ++i) {
      const MarkedPoint& m = plot.marks[i];
      if (m.text.empty()) continue;
      const Point at = frame.at(m.at);
      const double x = at.x, y = at.y;
      double w = 0;
      for (const std::string& line : m.text) w = std::max(w, textWidth(cr, line));
      w += 8;
      const double h = 4 + 14 * double(m.text.size());
      Box best{};
      double bestScore = -1;
      for (int ring = 0; ring < 5; ++ring) {
        const double d = 7 + ring * (h + 3);
        const Box candidates[] = {
            {x + 7, y - d - h, x + 7 + w, y - d},
            {x + 7, y + d, x + 7 + w, y + d + h},
            {x - 7 - w, y - d - h, x - 7, y - d},
            {x - 7 - w, y + d, x - 7, y + d + h},
        };
        for (const Box& b : candidates) {
          double score = ring * 3 + crowding(b);
          if (!b.inside(area)) score += 10000;
          for (const Box& t : taken) score += t.overlaps(b) ? 1000 : 0;
          for (const Box& p : points) score += p.overlaps(b) ? 1000 : 0;
          if (bestScore < 0 || score < bestScore) best = b, bestScore = score;
        }
      }
      const double bx = std::clamp(best.x0 < x ? best.x1 : best.x0, best.x0, best.x1);
      const double by = best.y1 < y ? best.y1 : best.y0;
      cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
      cairo_set_line_width(cr, 0.7);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, bx, by);
      cairo_stroke(cr);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
      cairo_rectangle(cr, best.x0, best.y0, best.x1 - best.x0, best.y1 - best.y0);
      cairo_fill(cr);
      taken.push_back(best);
      setColour(cr, m.colour);
      double ty = best.y0 + 14;
      for (const std::string& line : m.text) {
        text(line, best.x0 + 4, ty, Align::start);
        ty += 14;
      }
    }
    for (const MarkedPoint& m : plot.marks) {
      setColour(cr, m.colour);
      const Point d = frame.at(m.at);
      cairo_new_sub_path(cr);
      cairo_arc(cr, d.x, d.y, 4.5, 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }

  void draw() {
    background();
    shades();
    grid();
    levels();
    clipToArea();
    curves(CurveStyle::main);
    curves(CurveStyle::companion);
    dots();
    cairo_restore(cr);
    levelTexts();
    markers();
    axes();
    legend();
    marks();
    title();
  }
};

// cairo numbers the SVG's surfaces with a counter of the whole process; the
// ids are renumbered in the order they appear so every render is the same.
std::string canonicalSvg(const std::string& svg) {
  static const std::regex id("surface([0-9]+)");
  std::vector<std::string> seen;
  std::string out;
  auto last = svg.cbegin();
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), id); it != std::sregex_iterator();
       ++it) {
    const std::string n = (*it)[1].str();
    auto found = std::find(seen.begin(), seen.end(), n);
    if (found == seen.end()) found = seen.insert(seen.end(), n);
    out.append(last, svg.cbegin() + it->position());
    out += "surface" + std::to_string(found - seen.begin() + 1);
    last = svg.cbegin() + it->position() + it->length();
  }
  out.append(last, svg.cend());
  return out;
}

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

std::string decimal(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", std::abs(v) < 0.005 ? 0.0 : v);
  return buffer;
}

// The texts as <text> elements over the drawing, in the face the other
// formats draw with (its family named first, a generic family after it), each
// stretched to the width it was laid out with, so that another face keeps
// the layout.
std::string textElements(const std::vector<TextRun>& runs) {
  std::string out = "<g font-family=\"" + std::string(kFontFamilies) + "\">\n";
  for (const TextRun& r : runs) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x",
                  static_cast<unsigned>(std::lround(r.colour.r * 255)),
                  static_cast<unsigned>(std::lround(r.colour.g * 255)),
                  static_cast<unsigned>(std::lround(r.colour.b * 255)));
    out += "<text x=\"" + decimal(r.x) + "\" y=\"" + decimal(r.y) + "\" font-size=\"" +
           decimal(r.size) + "\" fill=\"" + colour + "\" textLength=\"" + decimal(r.width) +
           "\" lengthAdjust=\"spacingAndGlyphs\"";
    if (std::abs(r.degrees) > 0.01)
      out += " transform=\"rotate(" + decimal(r.degrees) + " " + decimal(r.x) + " " + decimal(r.y) +
             ")\"";
    out += " xml:space=\"preserve\">" + escaped(r.text) + "</text>\n";
  }
  return out + "</g>\n";
}

std::string withTexts(const std::string& svg, const std::vector<TextRun>& runs) {
  const std::size_t end = svg.rfind("</svg>");
  if (end == std::string::npos) return svg;
  return svg.substr(0, end) + textElements(runs) + svg.substr(end);
}

}  // namespace

void drawPlot(cairo_t* cr, const Plot& plot) {
  cairo_save(cr);
  Drawer(cr, plot, nullptr).draw();
  cairo_restore(cr);
}

}  // namespace detail

const char* extension(Format format) {
  switch (format) {
    case Format::svg: return "svg";
    case Format::png: return "png";
    case Format::pdf: return "pdf";
  }
  return "svg";
}

std::vector<double> axisTicks(const Axis& axis) {
  return detail::ticks(axis, detail::chooseStep(axis));
}

Point Frame::polarAt(double degrees, double r) const {
  const double a = degrees * M_PI / 180;
  return {centreX + r * radius * std::sin(a), centreY - r * radius * std::cos(a)};
}

Point Frame::at(const Point& p) const {
  if (!polar) return {toX(p.x), toY(p.y)};
  return polarAt(p.x, std::max(0.0, (p.y - yMin) / (yMax - yMin)));
}

namespace {

// The unit fan's bounding box: the centre and the arc from `from` to `to`
// degrees, with the directions straight left, up, right and down it holds.
void fanBounds(double from, double to, double& x0, double& x1, double& y0, double& y1) {
  x0 = x1 = y0 = y1 = 0;
  auto take = [&](double degrees) {
    const double a = degrees * M_PI / 180;
    x0 = std::min(x0, std::sin(a)), x1 = std::max(x1, std::sin(a));
    y0 = std::min(y0, std::cos(a)), y1 = std::max(y1, std::cos(a));
  };
  take(from);
  take(to);
  for (double d = -270; d <= 270; d += 90)
    if (d > from && d < to) take(d);
}

}  // namespace

Frame plotFrame(const Plot& plot) {
  Frame f;
  const double titleLines = static_cast<double>(std::min<std::size_t>(plot.title.size(), 3));
  f.left = 84;
  f.right = plot.width - 26;
  f.top = 14 + titleLines * 21 + 8;
  f.bottom = plot.height - 58;
  f.xMin = plot.x.min;
  f.xMax = plot.x.max > plot.x.min ? plot.x.max : plot.x.min + 1;
  f.yMin = plot.y.min;
  f.yMax = plot.y.max > plot.y.min ? plot.y.max : plot.y.min + 1;
  if (plot.form == Form::polar) {
    // Room beyond the rim for the angles, below the fan for the labels.
    f.polar = true;
    f.left = 52;
    f.right = plot.width - 52;
    f.top += 22;
    f.bottom = plot.height - 40;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    fanBounds(f.xMin, f.xMax, x0, x1, y0, y1);
    const double w = std::max(x1 - x0, 1e-3), h = std::max(y1 - y0, 1e-3);
    f.radius = std::min((f.right - f.left) / w, (f.bottom - f.top) / h);
    f.centreX = f.left + ((f.right - f.left) - f.radius * w) / 2 - f.radius * x0;
    f.centreY = f.top + ((f.bottom - f.top) - f.radius * h) / 2 + f.radius * y1;
  }
  return f;
}

std::string renderPlot(const Plot& plot, Format format) {
  std::string bytes;
  cairo_surface_t* surface = nullptr;
  const int pixelsW = static_cast<int>(std::lround(plot.width));
  const int pixelsH = static_cast<int>(std::lround(plot.height));
  switch (format) {
    case Format::svg:
      surface =
          cairo_svg_surface_create_for_stream(detail::appendBytes, &bytes, plot.width, plot.height);
      break;
    case Format::pdf:
      surface =
          cairo_pdf_surface_create_for_stream(detail::appendBytes, &bytes, plot.width, plot.height);
      detail::fixPdfMetadata(surface);
      break;
    case Format::png:
      surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixelsW, pixelsH);
      break;
  }
  cairo_t* cr = cairo_create(surface);
  std::vector<detail::TextRun> texts;
  cairo_save(cr);
  detail::Drawer(cr, plot, format == Format::svg ? &texts : nullptr).draw();
  cairo_restore(cr);
  cairo_destroy(cr);
  if (format == Format::png) {
    cairo_surface_flush(surface);
    cairo_surface_write_to_png_stream(surface, detail::appendBytes, &bytes);
  }
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return format == Format::svg ? detail::withTexts(detail::canonicalSvg(bytes), texts) : bytes;
}

bool writePlot(const std::string& path, const Plot& plot, Format format, std::string* error) {
  return detail::writeFileReplacing(path, renderPlot(plot, format), error);
}

}  // namespace pictures
