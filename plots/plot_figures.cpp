#include "plots/plot_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plots {

using pictures::Axis;
using pictures::Colour;
using pictures::CurveStyle;
using pictures::Form;
using pictures::MarkedPoint;
using pictures::Plot;
using pictures::Point;

namespace {

std::string fixed(double v, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::abs(v));
  const bool negative = v < 0 && std::string(buffer).find_first_not_of("0.") != std::string::npos;
  return (negative ? "\u2212" : "") + std::string(buffer);
}

std::string degrees(double v) { return fixed(v, 2) + "\u00b0"; }
std::string decibels(double v) { return fixed(v, 1) + " дБ"; }

double toDb(double field, double floorDb) {
  const double a = std::abs(field);
  if (!(a > 0)) return floorDb;
  return std::max(floorDb, 20 * std::log10(a));
}

std::vector<Point> inDb(const std::vector<Point>& points, double floorDb) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back({p.x, toDb(p.y, floorDb)});
  return out;
}

// A round upper end for an axis holding values up to v.
double roundUp(double v, double step) { return std::ceil(v / step - 1e-9) * step; }

void rangeOf(const std::vector<Point>& points, double& lo, double& hi, bool x) {
  for (const Point& p : points) {
    const double v = x ? p.x : p.y;
    if (!std::isfinite(v)) continue;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
}

std::vector<std::string> orDefault(const std::vector<std::string>& title, const char* plain) {
  return title.empty() ? std::vector<std::string>{plain} : title;
}

// An amplitude axis from min(0, lowest) to a round top above 1 and the highest.
Axis amplitudeAxis(std::string label, double lo, double hi) {
  Axis a;
  a.label = std::move(label);
  a.max = roundUp(std::max(1.0, hi) + 0.05, 0.1);  // room above a curve at the top
  a.min = lo < 0 ? -roundUp(-lo, 0.1) : 0;
  a.step = a.max - a.min > 1.5 ? 0.2 : 0.1;
  return a;
}

}  // namespace

double floorOf(const PatternView& view) {
  return view.floorDb < 0 && std::isfinite(view.floorDb) ? view.floorDb : -40;
}

double drawnRange(const PatternView& view, double dataEnd) {
  if (view.rangeDeg > 0) return view.rangeDeg;
  const double end = dataEnd > 0 ? dataEnd : 1;
  return view.polar ? std::max(end, 30.0) : end;
}

namespace {

// A level axis's step: five to ten ticks from the floor to 0 dB.
double levelStep(double floorDb) {
  const double span = -floorDb;
  return span <= 5 ? 0.5 : span <= 10 ? 1 : span <= 20 ? 2 : span <= 50 ? 5 : span <= 100 ? 10 : 20;
}

// A divisor of 90 degrees that puts five ticks or more on a span of angles;
// 0 (a round step) for a span under 20 degrees.
double angleStep(double span) {
  for (double step : {90.0, 45.0, 30.0, 15.0, 10.0, 5.0})
    if (span >= 20 && span / step >= 4 - 1e-9) return step;
  return 0;
}

// A pattern plot's form and axes for patterns from lo to hi degrees: the
// level from the floor to 0 dB, the angle to where the data end (or the
// range asked for), the -3 dB level.
void patternAxes(Plot& plot, const PatternView& view, double lo, double hi) {
  const double floorDb = floorOf(view);
  plot.form = view.polar ? Form::polar : Form::cartesian;
  plot.y = {"Уровень, дБ", floorDb, 0, levelStep(floorDb)};
  const double last = drawnRange(view, hi);
  plot.x = {"Угол, град", view.twoSided ? -last : std::min(0.0, lo), last, 0};
  plot.x.step = angleStep(plot.x.max - plot.x.min);
  plot.levels.push_back({-3, "\u22123 дБ", palette::level});
}

// The legend's two samples that tell the program's line from the companion's.
void styleSamples(Plot& plot, bool companion) {
  plot.curves.push_back({{}, CurveStyle::main, palette::style, "Программа"});
  if (companion)
    plot.curves.push_back({{}, CurveStyle::companion, palette::style, "Точный расчёт"});
}

// A value axis over [lo, hi], its ends on round ticks.
Axis valueAxis(std::string label, double lo, double hi) {
  if (!(lo <= hi)) lo = 0, hi = 1;
  if (hi - lo < 1e-9 * std::max(1.0, std::abs(hi))) {
    const double pad = std::max(std::abs(hi) * 0.05, 1e-6);
    lo -= pad, hi += pad;
  }
  Axis a{std::move(label), lo, hi, 0};
  const std::vector<double> t = axisTicks(a);
  const double step = t.size() > 1 ? t[1] - t[0] : hi - lo;
  a.min = std::floor(lo / step + 1e-9) * step;
  a.max = std::ceil(hi / step - 1e-9) * step;
  a.step = step;
  return a;
}

// The points at negative angles too: (-x, y) for every x > 0, in order.
std::vector<Point> bothSides(const std::vector<Point>& points) {
  std::vector<Point> out;
  for (auto it = points.rbegin(); it != points.rend(); ++it)
    if (it->x > 0) out.push_back({-it->x, it->y});
  out.insert(out.end(), points.begin(), points.end());
  return out;
}

}  // namespace

Plot patternPlot(const PatternFigure& figure) {
  static const Colour mains[] = {palette::planeE, palette::planeH};
  static const Colour companions[] = {palette::companionE, palette::companionH};
  static const Colour rows[] = {palette::rowsE, palette::rowsH};
  static const Colour marks[] = {palette::marksE, palette::marksH};
  const PatternView& view = figure.view;
  const double floorDb = floorOf(view);
  auto side = [&](const std::vector<Point>& points) {
    return view.twoSided ? bothSides(points) : points;
  };

  Plot plot;
  plot.title = orDefault(figure.title, "Диаграмма направленности");
  double lo = 0, hi = 0;
  for (const PatternPlane& plane : figure.planes) rangeOf(plane.pattern, lo, hi, true);
  patternAxes(plot, view, lo, hi);

  const bool named = figure.planes.size() > 1;
  for (std::size_t i = 0; i < figure.planes.size(); ++i) {
    const PatternPlane& plane = figure.planes[i];
    const std::size_t c = std::min<std::size_t>(i, 1);
    const std::string prefix = named && !plane.name.empty() ? plane.name + ": " : "";
    plot.curves.push_back({inDb(side(plane.pattern), floorDb), CurveStyle::main, mains[c],
                           plane.name.empty() ? "Диаграмма" : plane.name});
    if (!plane.companion.empty())
      plot.curves.push_back(
          {inDb(side(plane.companion), floorDb), CurveStyle::companion, companions[c],
           plane.name.empty() ? "Точный расчёт" : plane.name + ", точный расчёт"});
    if (!plane.rows.empty())
      plot.dots.push_back(
          {inDb(side(plane.rows), floorDb), rows[c],
           plane.name.empty() ? "Строки таблицы" : plane.name + ", строки таблицы"});
    if (plane.firstNull)
      plot.marks.push_back({{plane.firstNull->x, std::max(floorDb, plane.firstNull->y)},
                            {prefix + "Первый нуль",
                             // A null below the floor has no level worth telling.
                             plane.firstNull->y > floorDb
                                 ? degrees(plane.firstNull->x) + ", " + decibels(plane.firstNull->y)
                                 : degrees(plane.firstNull->x)},
                            marks[c]});
    if (plane.firstSidelobe)
      plot.marks.push_back(
          {{plane.firstSidelobe->x, std::max(floorDb, plane.firstSidelobe->y)},
           {prefix + "Первый боковой лепесток",
            degrees(plane.firstSidelobe->x) + ", " + decibels(plane.firstSidelobe->y)},
           marks[c]});
    if (plane.halfPowerWidth) {
      const double half = *plane.halfPowerWidth / 2;
      plot.marks.push_back({{half, -3},
                            {prefix + "Ширина по \u22123 дБ: " + degrees(*plane.halfPowerWidth)},
                            marks[c]});
      if (view.twoSided) plot.marks.push_back({{-half, -3}, {}, marks[c]});
    }
  }
  return plot;
}

// A feed plot's angle axis: to the end of the data, ticks a divisor of 90°
// apart where the range allows.
Axis feedAngleAxis(const FeedFigure& figure) {
  double xlo = 0, xhi = figure.edgeAngle;
  rangeOf(figure.pattern, xlo, xhi, true);
  const double step = xhi > 90 ? 15 : xhi > 40 ? 10 : xhi > 20 ? 5 : 0;
  return {"θ, град", 0, xhi > 0 ? xhi : 1, step};
}

Plot feedPlot(const FeedFigure& figure) {
  Plot plot;
  plot.title = orDefault(figure.title, "Облучатель F(θ)");
  double ylo = 0, yhi = 1;
  rangeOf(figure.pattern, ylo, yhi, false);
  plot.x = feedAngleAxis(figure);
  plot.y = amplitudeAxis("F(θ), отн. ед.", ylo, yhi);
  plot.curves.push_back({figure.pattern, CurveStyle::main, palette::planeE, "F(θ)"});
  if (!figure.rows.empty()) plot.dots.push_back({figure.rows, palette::rowsE, "Строки таблицы"});
  if (figure.edgeAngle > 0)
    plot.markers.push_back(
        {figure.edgeAngle, "Край зеркала ψ0 = " + degrees(figure.edgeAngle), palette::edge});
  return plot;
}

Plot feedDbPlot(const FeedFigure& figure) {
  Plot plot;
  plot.title = orDefault(figure.title, "Облучатель F(θ), дБ");
  // The floor leaves room below the edge's levels.
  double lowest = -30;
  if (figure.edgeTaperDb) lowest = std::min(lowest, *figure.edgeTaperDb - 10);
  const double floorDb = std::max(-100.0, -roundUp(-lowest, 10));
  plot.x = feedAngleAxis(figure);
  plot.y = {"20 lg |F(θ)|, дБ", floorDb, 0, levelStep(floorDb)};
  plot.curves.push_back({inDb(figure.pattern, floorDb), CurveStyle::main, palette::planeE, "F(θ)"});
  if (!figure.rows.empty())
    plot.dots.push_back({inDb(figure.rows, floorDb), palette::rowsE, "Строки таблицы"});
  if (figure.edgeAngle > 0) {
    plot.markers.push_back(
        {figure.edgeAngle, "Край зеркала ψ0 = " + degrees(figure.edgeAngle), palette::edge});
    // The feed's level at the edge, read off the curve between its points.
    const std::vector<Point>& f = figure.pattern;
    for (std::size_t i = 1; i < f.size(); ++i) {
      if (f[i].x < figure.edgeAngle || f[i - 1].x > figure.edgeAngle) continue;
      const double t =
          f[i].x > f[i - 1].x ? (figure.edgeAngle - f[i - 1].x) / (f[i].x - f[i - 1].x) : 0;
      const double level = toDb(f[i - 1].y + t * (f[i].y - f[i - 1].y), floorDb);
      plot.marks.push_back(
          {{figure.edgeAngle, level}, {"Облучатель на краю: " + decibels(level)}, palette::edge});
      break;
    }
    if (figure.edgeTaperDb && *figure.edgeTaperDb > floorDb)
      plot.levels.push_back(
          {*figure.edgeTaperDb,
           "Поле на краю раскрыва (с ослаблением): " + decibels(*figure.edgeTaperDb),
           palette::taper});
  }
  return plot;
}

Plot aperturePlot(const ApertureFigure& figure) {
  Plot plot;
  plot.title = orDefault(figure.title, "Амплитуда поля в раскрыве");
  double ylo = 0, yhi = 1, xlo = 0, xhi = 1;
  rangeOf(figure.field, ylo, yhi, false);
  rangeOf(figure.field, xlo, xhi, true);
  plot.x = {"R/R0", 0, roundUp(xhi, 0.1), 0.1};
  plot.y = amplitudeAxis("Амплитуда поля, отн. ед.", ylo, yhi);
  if (figure.blocked > 0) plot.shades.push_back({0, figure.blocked, "Затенение"});
  plot.curves.push_back({figure.field, CurveStyle::main, palette::planeE, "Амплитуда поля"});
  if (!figure.rows.empty()) plot.dots.push_back({figure.rows, palette::rowsE, "Строки таблицы"});
  return plot;
}

Plot sweepPlot(const SweepFigure& figure) {
  Plot plot;
  plot.title = orDefault(figure.title, "Зависимость от параметра");
  const std::size_t count = std::min(figure.series.size(), kMostSeries);
  double xlo = INFINITY, xhi = -INFINITY, ylo = INFINITY, yhi = -INFINITY;
  bool companion = false;
  for (std::size_t i = 0; i < count; ++i) {
    const SweepSeries& s = figure.series[i];
    for (const auto* points : {&s.program, &s.accurate})
      for (const Point& p : *points) {
        if (!std::isfinite(p.x)) continue;
        xlo = std::min(xlo, p.x), xhi = std::max(xhi, p.x);
        if (!std::isfinite(p.y)) continue;
        ylo = std::min(ylo, p.y), yhi = std::max(yhi, p.y);
      }
    companion = companion || !s.accurate.empty();
  }
  if (!(xlo < xhi)) xlo = std::isfinite(xlo) ? xlo - 1 : 0, xhi = std::isfinite(xhi) ? xhi + 1 : 1;
  plot.x = {figure.xLabel, xlo, xhi, 0};
  plot.y = valueAxis(figure.yLabel, std::isfinite(ylo) ? ylo : 0, std::isfinite(yhi) ? yhi : 1);
  for (std::size_t i = 0; i < count; ++i) {
    const SweepSeries& s = figure.series[i];
    const Colour c = palette::series[i];
    plot.curves.push_back({s.program, CurveStyle::main, c, s.label});
    if (!s.accurate.empty()) plot.curves.push_back({s.accurate, CurveStyle::companion, c, ""});
    plot.dots.push_back({s.program, c, ""});
  }
  styleSamples(plot, companion);
  return plot;
}

Plot overlayPlot(const OverlayFigure& figure) {
  Plot plot;
  plot.title = orDefault(figure.title, "Диаграммы направленности");
  const std::size_t count = std::min(figure.runs.size(), kMostSeries);
  double lo = 0, hi = 0;
  for (std::size_t i = 0; i < count; ++i) rangeOf(figure.runs[i].pattern, lo, hi, true);
  patternAxes(plot, figure.view, lo, hi);
  const double floorDb = floorOf(figure.view);
  auto side = [&](const std::vector<Point>& points) {
    return figure.view.twoSided ? bothSides(points) : points;
  };
  bool companion = false;
  for (std::size_t i = 0; i < count; ++i) {
    const OverlayRun& run = figure.runs[i];
    const Colour c = palette::series[i];
    plot.curves.push_back({inDb(side(run.pattern), floorDb), CurveStyle::main, c, run.label});
    if (!run.companion.empty())
      plot.curves.push_back({inDb(side(run.companion), floorDb), CurveStyle::companion, c, ""});
    companion = companion || !run.companion.empty();
  }
  styleSamples(plot, companion);
  return plot;
}

Plot distributionPlot(const DistributionFigure& figure) {
  static const Colour mains[] = {palette::planeE, palette::planeH};
  static const Colour rows[] = {palette::rowsE, palette::rowsH};
  Plot plot;
  plot.title = orDefault(figure.title, "Распределение поля в раскрыве");
  double ylo = 0, yhi = 1;
  for (const Distribution& d : figure.planes) rangeOf(d.values, ylo, yhi, false);
  plot.x = {"R", 0, 1, 0.1};
  plot.y = amplitudeAxis("Амплитуда, отн. ед.", ylo, yhi);
  for (std::size_t i = 0; i < figure.planes.size(); ++i) {
    const Distribution& d = figure.planes[i];
    const std::size_t c = std::min<std::size_t>(i, 1);
    plot.curves.push_back({d.values, CurveStyle::main, mains[c], d.name});
    if (!d.rows.empty())
      plot.dots.push_back({d.rows, rows[c], d.name.empty() ? "" : d.name + ", строки таблицы"});
  }
  return plot;
}

}  // namespace plots
