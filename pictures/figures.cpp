#include "figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pictures {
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

Plot patternPlot(const PatternFigure& figure) {
  static const Colour mains[] = {palette::planeE, palette::planeH};
  static const Colour companions[] = {palette::companionE, palette::companionH};
  static const Colour rows[] = {palette::rowsE, palette::rowsH};
  static const Colour marks[] = {palette::marksE, palette::marksH};
  const double floorDb = figure.floorDb < 0 ? figure.floorDb : -40;

  Plot plot;
  plot.title = orDefault(figure.title, "Диаграмма направленности");
  plot.y = {"Уровень, дБ", floorDb, 0, floorDb >= -40 ? 5.0 : 10.0};
  double lo = 0, hi = 0;
  for (const PatternPlane& plane : figure.planes) rangeOf(plane.pattern, lo, hi, true);
  const double span = hi - lo;
  const double step = span > 60 ? 10 : span > 24 ? 5 : span > 10 ? 2 : span > 4 ? 1 : 0.5;
  plot.x = {"Угол, град", lo < 0 ? -roundUp(-lo, step) : 0, roundUp(hi, step), step};
  plot.levels.push_back({-3, "\u22123 дБ", palette::level});

  const bool named = figure.planes.size() > 1;
  for (std::size_t i = 0; i < figure.planes.size(); ++i) {
    const PatternPlane& plane = figure.planes[i];
    const std::size_t c = std::min<std::size_t>(i, 1);
    const std::string prefix = named && !plane.name.empty() ? plane.name + ": " : "";
    plot.curves.push_back({inDb(plane.pattern, floorDb), CurveStyle::main, mains[c],
                           plane.name.empty() ? "Диаграмма" : plane.name});
    if (!plane.companion.empty())
      plot.curves.push_back(
          {inDb(plane.companion, floorDb), CurveStyle::companion, companions[c],
           plane.name.empty() ? "Точный расчёт" : plane.name + ", точный расчёт"});
    if (!plane.rows.empty())
      plot.dots.push_back(
          {inDb(plane.rows, floorDb), rows[c],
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
    for (double angle : plane.halfPower)
      plot.marks.push_back({{angle, -3}, {prefix + "\u22123 дБ: " + degrees(angle)}, marks[c]});
  }
  return plot;
}

Plot feedPlot(const FeedFigure& figure) {
  Plot plot;
  plot.title = orDefault(figure.title, "Облучатель F(θ)");
  double xlo = 0, xhi = figure.edgeAngle, ylo = 0, yhi = 1;
  rangeOf(figure.pattern, xlo, xhi, true);
  rangeOf(figure.pattern, ylo, yhi, false);
  const double step = xhi > 90 ? 15 : xhi > 40 ? 10 : 5;
  plot.x = {"θ, град", 0, roundUp(xhi, step), step};
  plot.y = amplitudeAxis("F(θ), отн. ед.", ylo, yhi);
  plot.curves.push_back({figure.pattern, CurveStyle::main, palette::planeE, "F(θ)"});
  if (!figure.rows.empty()) plot.dots.push_back({figure.rows, palette::rowsE, "Строки таблицы"});
  if (figure.edgeAngle > 0)
    plot.markers.push_back(
        {figure.edgeAngle, "Край зеркала ψ0 = " + degrees(figure.edgeAngle), palette::edge});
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

}  // namespace pictures
