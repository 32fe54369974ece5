#include "pictures/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pictures/canvas.h"
#include "pictures/font_metrics.h"
#include "platform/utf8.h"

namespace pictures {

void Path::moveTo(Point p) {
  pieces_.push_back({PathPiece::Kind::move, p});
  current_ = true;
}

void Path::lineTo(Point p) {
  if (!current_) return moveTo(p);
  pieces_.push_back({PathPiece::Kind::line, p});
}

void Path::arc(Point centre, double radius, double from, double to) {
  pieces_.push_back({PathPiece::Kind::arc, centre, radius, from, std::max(from, to), current_});
  current_ = true;
}

void Path::close() {
  if (!pieces_.empty()) pieces_.push_back({PathPiece::Kind::close, {}});
  current_ = false;
}

void Path::rectangle(double x, double y, double width, double height) {
  moveTo({x, y});
  lineTo({x + width, y});
  lineTo({x + width, y + height});
  lineTo({x, y + height});
  close();
}

void Path::circle(Point centre, double radius) {
  newSubPath();
  arc(centre, radius, 0, 2 * M_PI);
  close();
}

std::string drawableText(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const std::optional<char32_t> c = platform::utf8::decode(text, at);
    if (!c || *c < 0x20 || *c == 0x7F)
      out += "\uFFFD";
    else
      out.append(text, start, at - start);
  }
  return out;
}

namespace {

constexpr double kTitleSize = 16;
constexpr double kLabelSize = 13.5;
constexpr double kTickSize = 12;
constexpr double kNoteSize = 11.5;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kGrid{0.86, 0.86, 0.86};
constexpr Colour kShadeText{0.25, 0.27, 0.35};
constexpr Colour kLeader{0.5, 0.5, 0.5};
constexpr Colour kLegendEdge{0.6, 0.6, 0.6};

const Stroke kLevelLine{1.2, {7, 4}, false};
const Stroke kMarkerLine{1.4, {9, 3, 2, 3}, false};

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
  bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

double textWidth(const std::string& text, double size) { return fonts::sansWidth(text, size); }

enum class Align { start, centre, end };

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

Path line(Point from, Point to) {
  Path p;
  p.moveTo(from);
  p.lineTo(to);
  return p;
}

Path box(const Box& b) {
  Path p;
  p.rectangle(b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  return p;
}

struct Drawer {
  Canvas& canvas;
  const Plot& plot;
  Frame frame;
  Box area;
  std::vector<Box> taken;
  std::vector<Point> crowd;  // device points of curves and dots

  Drawer(Canvas& c, const Plot& p) : canvas(c), plot(p), frame(plotFrame(p)) {
    area = {frame.left, frame.top, frame.right, frame.bottom};
    for (const Curve& curve : plot.curves)
      for (const Point& q : curve.points) crowd.push_back(frame.at(q));
    for (const Dots& dots : plot.dots)
      for (const Point& q : dots.points) crowd.push_back(frame.at(q));
  }

  // A text with its baseline through (x, y), aligned on that point along
  // the baseline, turned `degrees` clockwise about it.
  void text(const std::string& shown, double x, double y, Align align, double size,
            const Colour& colour, double degrees = 0) {
    if (shown.empty()) return;
    std::string t = drawableText(shown);
    const double w = textWidth(t, size);
    const double back = align == Align::start ? 0 : align == Align::centre ? w / 2 : w;
    const double a = degrees * M_PI / 180;
    canvas.text(
        {std::move(t), {x - back * std::cos(a), y - back * std::sin(a)}, size, colour, w, degrees});
  }

  int crowding(const Box& b) const {
    int n = 0;
    for (const Point& q : crowd) n += b.holds(q.x, q.y) ? 1 : 0;
    return n;
  }

  bool polar() const { return frame.polar; }

  // The device angle (from +x towards +y) of a polar angle.
  static double deviceAngle(double degrees) { return (degrees - 90) * M_PI / 180; }

  // The fan's arc at r (0..1 of the rim) as a new piece of the path.
  void arc(Path& path, double r) const {
    path.newSubPath();
    path.arc({frame.centreX, frame.centreY}, r * frame.radius, deviceAngle(frame.xMin),
             deviceAngle(frame.xMax));
  }

  // The fan from its centre to the rim at radius.
  Path fan(double radius) const {
    Path p;
    p.moveTo({frame.centreX, frame.centreY});
    p.arc({frame.centreX, frame.centreY}, radius, deviceAngle(frame.xMin), deviceAngle(frame.xMax));
    p.close();
    return p;
  }

  double radial(double y) const { return (y - frame.yMin) / (frame.yMax - frame.yMin); }

  void clipToArea() { canvas.clip(polar() ? fan(frame.radius + 1) : box(area)); }

  void background() { canvas.fill(box({0, 0, plot.width, plot.height}), kWhite, 1); }

  void shades() {
    if (polar()) return;
    for (const Shade& s : plot.shades) {
      const double x0 = std::clamp(frame.toX(s.from), area.x0, area.x1);
      const double x1 = std::clamp(frame.toX(s.to), area.x0, area.x1);
      if (x1 <= x0) continue;
      canvas.fill(box({x0, area.y0, x1, area.y1}), s.colour, 1);
      if (s.text.empty()) continue;
      const double w = textWidth(s.text, kNoteSize);
      const double y = area.y1 - 8;
      if (w + 8 <= x1 - x0)
        text(s.text, (x0 + x1) / 2, y, Align::centre, kNoteSize, kShadeText);
      else
        text(s.text, x1 + 4, y, Align::start, kNoteSize, kShadeText);
      taken.push_back({x0, y - kNoteSize, x1 + w + 8, y + 4});
    }
  }

  void grid() {
    Path p;
    if (polar()) {
      for (double v : ticks(plot.x, chooseStep(plot.x))) {
        p.moveTo({frame.centreX, frame.centreY});
        p.lineTo(frame.polarAt(v, 1));
      }
      for (double v : ticks(plot.y, chooseStep(plot.y)))
        if (radial(v) > 0) arc(p, radial(v));
    } else {
      for (double v : ticks(plot.x, chooseStep(plot.x))) {
        const double x = frame.toX(v);
        p.moveTo({x, area.y0});
        p.lineTo({x, area.y1});
      }
      for (double v : ticks(plot.y, chooseStep(plot.y))) {
        const double y = frame.toY(v);
        p.moveTo({area.x0, y});
        p.lineTo({area.x1, y});
      }
    }
    canvas.stroke(p, kGrid, {0.6, {}, false});
  }

  // The levels' lines, under the curves.
  void levels() {
    for (const Level& level : plot.levels) {
      Path p;
      if (polar()) {
        const double r = radial(level.y);
        if (r <= 0 || r > 1) continue;
        arc(p, r);
      } else {
        const double y = frame.toY(level.y);
        if (y < area.y0 || y > area.y1) continue;
        p = line({area.x0, y}, {area.x1, y});
      }
      canvas.stroke(p, level.colour, kLevelLine);
    }
  }

  // The levels' texts over the curves, each on a background: at the right
  // end of the line, or inside a fan beside its last ray.
  void levelTexts() {
    for (const Level& level : plot.levels) {
      if (level.text.empty()) continue;
      const double w = textWidth(level.text, kNoteSize);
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
      text(level.text, x, y, align, kNoteSize, level.colour);
    }
  }

  // A marker in a polar plot: a ray at its angle, its text beyond the rim.
  void polarMarker(const Marker& m) {
    if (m.x < frame.xMin || m.x > frame.xMax) return;
    canvas.stroke(line({frame.centreX, frame.centreY}, frame.polarAt(m.x, 1)), m.colour,
                  kMarkerLine);
    const Point out = frame.polarAt(m.x, 1.0 + 30 / frame.radius);
    text(m.text, out.x, out.y, Align::centre, kNoteSize, m.colour);
  }

  void markers() {
    for (const Marker& m : plot.markers) {
      if (polar()) {
        polarMarker(m);
        continue;
      }
      const double x = frame.toX(m.x);
      if (x < area.x0 || x > area.x1) continue;
      canvas.stroke(line({x, area.y0}, {x, area.y1}), m.colour, kMarkerLine);
      if (m.text.empty()) continue;
      const double w = textWidth(m.text, kNoteSize);
      const bool right = x + 6 + w <= area.x1 - 4;
      const double tx = right ? x + 5 : x - 5;
      const double ty = area.y0 + 16;
      labelBackground(
          {right ? tx - 2 : tx - w - 2, ty - kNoteSize, right ? tx + w + 2 : tx + 2, ty + 4});
      text(m.text, tx, ty, right ? Align::start : Align::end, kNoteSize, m.colour);
    }
  }

  void labelBackground(const Box& b) {
    canvas.fill(box(b), kWhite, 0.85);
    taken.push_back(b);
  }

  void curves(CurveStyle style) {
    const Stroke main{2.4, {}, true}, companion{1.1, {5, 3}, true};
    for (const Curve& c : plot.curves) {
      if (c.style != style || c.points.empty()) continue;
      // A point that is not finite breaks the curve; the pieces stay one path.
      Path p;
      for (const Point& q : c.points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
          p.newSubPath();
          continue;
        }
        p.lineTo(frame.at(q));
      }
      canvas.stroke(p, c.colour, style == CurveStyle::main ? main : companion);
    }
  }

  void dots() {
    for (const Dots& d : plot.dots)
      for (const Point& q : d.points) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) continue;
        Path p;
        p.circle(frame.at(q), 3.2);
        canvas.fill(p, d.colour, 1);
      }
  }

  // The fan's outline, the angles beyond the rim, the levels along its first
  // ray, and the two labels under it.
  void polarAxes() {
    canvas.stroke(fan(frame.radius), kBlack, {1, {}, false});
    const double xs = chooseStep(plot.x), ys = chooseStep(plot.y);
    const int xd = decimalsFor(xs), yd = decimalsFor(ys);
    for (double v : ticks(plot.x, xs)) {
      const Point p = frame.polarAt(v, 1.0 + 14 / frame.radius);
      const std::string label = tickText(v, xd) + "\u00b0";
      const double w = textWidth(label, kTickSize);
      text(label, p.x, p.y + 4, Align::centre, kTickSize, kBlack);
      taken.push_back({p.x - w / 2, p.y - 8, p.x + w / 2, p.y + 6});
    }
    // Outwards across the first ray, away from the fan.
    const double a = deviceAngle(frame.xMin) - M_PI / 2;
    for (double v : ticks(plot.y, ys)) {
      const Point p = frame.polarAt(frame.xMin, radial(v));
      text(tickText(v, yd), p.x + 7 * std::cos(a), p.y + 7 * std::sin(a) + 4,
           std::cos(a) < -0.3  ? Align::end
           : std::cos(a) > 0.3 ? Align::start
                               : Align::centre,
           kTickSize, kBlack);
    }
    text(plot.x.label, area.x0, plot.height - 14, Align::start, kLabelSize, kBlack);
    text(plot.y.label, area.x1, plot.height - 14, Align::end, kLabelSize, kBlack);
  }

  void axes() {
    if (polar()) {
      polarAxes();
      return;
    }
    const Stroke thin{1, {}, false};
    canvas.stroke(box(area), kBlack, thin);
    const double xs = chooseStep(plot.x), ys = chooseStep(plot.y);
    const int xd = decimalsFor(xs), yd = decimalsFor(ys);
    for (double v : ticks(plot.x, xs)) {
      const double x = frame.toX(v);
      canvas.stroke(line({x, area.y1}, {x, area.y1 + 5}), kBlack, thin);
      text(tickText(v, xd), x, area.y1 + 19, Align::centre, kTickSize, kBlack);
    }
    for (double v : ticks(plot.y, ys)) {
      const double y = frame.toY(v);
      canvas.stroke(line({area.x0 - 5, y}, {area.x0, y}), kBlack, thin);
      text(tickText(v, yd), area.x0 - 8, y + 4, Align::end, kTickSize, kBlack);
    }
    text(plot.x.label, (area.x0 + area.x1) / 2, area.y1 + 40, Align::centre, kLabelSize, kBlack);
    text(plot.y.label, area.x0 - 56, (area.y0 + area.y1) / 2, Align::centre, kLabelSize, kBlack,
         -90);
  }

  void title() {
    double y = 24;
    for (const std::string& t : plot.title) {
      text(t, plot.width / 2, y, Align::centre, kTitleSize, kBlack);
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
    double textW = 0;
    for (const Entry& e : entries) textW = std::max(textW, textWidth(*e.text, kNoteSize));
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
    canvas.fill(box(best), kWhite, 0.92);
    canvas.stroke(box(best), kLegendEdge, {0.8, {}, false});
    taken.push_back(best);
    double y = best.y0 + 4 + rowH / 2;
    for (const Entry& e : entries) {
      // Samples are fills, so each curve stays one stroked path in its colour.
      const double sx = best.x0 + 8;
      Path sample;
      if (e.kind == 0) {
        sample.rectangle(sx, y - 1.2, 26, 2.4);
      } else if (e.kind == 1) {
        for (int i = 0; i < 4; ++i) sample.rectangle(sx + i * 7, y - 0.55, 4.5, 1.1);
      } else {
        sample.rectangle(sx + 10, y - 3, 6, 6);
      }
      canvas.fill(sample, e.colour, 1);
      text(*e.text, sx + 32, y + 4, Align::start, kNoteSize, kBlack);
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
    for (const MarkedPoint& m : plot.marks) {
      if (m.text.empty()) continue;
      const Point at = frame.at(m.at);
      const double x = at.x, y = at.y;
      double w = 0;
      for (const std::string& t : m.text) w = std::max(w, textWidth(t, kNoteSize));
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
      canvas.stroke(line({x, y}, {bx, by}), kLeader, {0.7, {}, false});
      canvas.fill(box(best), kWhite, 0.9);
      taken.push_back(best);
      double ty = best.y0 + 14;
      for (const std::string& t : m.text) {
        text(t, best.x0 + 4, ty, Align::start, kNoteSize, m.colour);
        ty += 14;
      }
    }
    for (const MarkedPoint& m : plot.marks) {
      Path p;
      p.circle(frame.at(m.at), 4.5);
      canvas.fill(p, m.colour, 1);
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
    canvas.unclip();
    levelTexts();
    markers();
    axes();
    legend();
    marks();
    title();
  }
};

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

void drawPlot(Canvas& canvas, const Plot& plot) { Drawer(canvas, plot).draw(); }

const char* extension(Format format) {
  switch (format) {
    case Format::svg: return "svg";
    case Format::png: return "png";
    case Format::pdf: return "pdf";
  }
  return "svg";
}

std::vector<double> axisTicks(const Axis& axis) { return ticks(axis, chooseStep(axis)); }

Point Frame::polarAt(double degrees, double r) const {
  const double a = degrees * M_PI / 180;
  return {centreX + r * radius * std::sin(a), centreY - r * radius * std::cos(a)};
}

Point Frame::at(const Point& p) const {
  if (!polar) return {toX(p.x), toY(p.y)};
  return polarAt(p.x, std::max(0.0, (p.y - yMin) / (yMax - yMin)));
}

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

}  // namespace pictures
