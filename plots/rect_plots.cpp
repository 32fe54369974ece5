#include "plots/rect_plots.h"

#include <cmath>

#include "plots/plane_drawing.h"
#include "plots/plot_figures.h"

namespace plots {

using detail::number;
using pictures::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;

const rect::RectPlaneInputs& planeInputs(const rect::RectInputs& in, bool eField) {
  return eField ? in.ePlane : in.hPlane;
}
const rect::RectPlaneResult& planeResult(const rect::RectResult& r, bool eField) {
  return eField ? r.ePlane : r.hPlane;
}

int kindOf(float kind) { return static_cast<int>(rect::distributionKindOf(kind)); }

std::string distributionText(const rect::RectPlaneInputs& in) {
  switch (kindOf(in.distributionKind)) {
    case 1:
      return "F(R) = 1 − (1 − Δ)R^M, Δ = " + number(in.pedestal) +
             ", M = " + number(in.distributionExponent);
    case 2:
      return "F(R) = Δ + (1 − Δ)cos(πR/2)^M, Δ = " + number(in.pedestal) +
             ", M = " + number(in.distributionExponent);
    default: return "F(R) по таблице";
  }
}

std::string planeText(const rect::RectPlaneInputs& in, const char* name, bool withPhase = true) {
  std::string text =
      std::string(name) + ": L/λ = " + number(in.sizeToWavelength) + ", " + distributionText(in);
  if (withPhase) text += ", фаза на краю " + number(in.edgePhaseErrorDeg) + "°";
  return text;
}

// The amplitude at R as the plane's kind defines it; a typed table (as the
// program normalised it) read linearly between its entries.
double amplitudeAt(const rect::RectPlaneInputs& in, const rect::RectPlaneResult& plane, double r) {
  const double d = in.pedestal, m = in.distributionExponent;
  switch (kindOf(in.distributionKind)) {
    case 1: return 1 - (1 - d) * std::pow(r, m);
    case 2: return d + (1 - d) * std::pow(std::max(0.0, std::cos(kPi / 2 * r)), m);
    default: {
      const double x = std::clamp(r, 0.0, 1.0) * (rect::kTablePoints - 1);
      const auto i = std::min(static_cast<std::size_t>(x), std::size_t{rect::kTablePoints - 2});
      const auto& t = plane.distributionTable;
      return t[i] + (x - static_cast<double>(i)) * (t[i + 1] - t[i]);
    }
  }
}

bool samePattern(const rect::RectPlaneResult& a, const rect::RectPlaneResult& b) {
  if (a.pattern.size() != b.pattern.size()) return false;
  for (std::size_t i = 0; i < a.pattern.size(); ++i)
    if (a.pattern[i].thetaDeg != b.pattern[i].thetaDeg || a.pattern[i].value != b.pattern[i].value)
      return false;
  return a.distributionTable == b.distributionTable && a.edgePhaseError == b.edgePhaseError;
}

}  // namespace

pictures::Plot rectPatternPlot(const rect::RectInputs& inputs, const rect::RectResult& result,
                               const std::optional<PlaneFigures>& e,
                               const std::optional<PlaneFigures>& h, const PatternView& view) {
  PatternFigure figure;
  figure.view = view;
  figure.title = {"Диаграмма направленности прямоугольного раскрыва"};
  // Planes with the same pattern row for row are one curve with one set of
  // marks: drawn twice, the second would hide the first.
  const bool same = e && h && samePattern(result.ePlane, result.hPlane);
  for (bool eField : {true, false}) {
    const std::optional<PlaneFigures>& figures = eField ? e : h;
    if (!figures) continue;
    if (same && !eField) {
      figure.title.push_back(planeText(inputs.hPlane, "H") + ", шаг " +
                             number(result.hPlane.patternStep) + "°");
      continue;
    }
    const rect::RectPlaneResult& plane = planeResult(result, eField);
    std::vector<Point> rows;
    for (const auto& row : plane.pattern) rows.push_back({row.thetaDeg, row.value});
    const double chartEnd =
        plane.pattern.empty() ? plane.patternEnd : plane.pattern.back().thetaDeg;
    const double last = drawnRange(view, chartEnd);
    figure.planes.push_back(detail::patternPlane(
        same     ? "Плоскости E и H"
        : eField ? "Плоскость E"
                 : "Плоскость H",
        [&](double theta) {
          return rect::rectPatternAt(result, eField, static_cast<float>(theta));
        },
        rows, figures->companion, figures->beam, last, chartEnd,
        last == chartEnd ? figures->curve : std::vector<double>{}));
    figure.title.push_back(planeText(planeInputs(inputs, eField), eField ? "E" : "H") + ", шаг " +
                           number(plane.patternStep) + "°");
  }
  return patternPlot(figure);
}

pictures::Plot rectDistributionPlot(const rect::RectInputs& inputs,
                                    const rect::RectResult& result) {
  DistributionFigure figure;
  figure.title = {"Амплитудное распределение в раскрыве", planeText(inputs.ePlane, "E", false),
                  planeText(inputs.hPlane, "H", false)};
  for (bool eField : {true, false}) {
    const rect::RectPlaneInputs& in = planeInputs(inputs, eField);
    const rect::RectPlaneResult& plane = planeResult(result, eField);
    Distribution d;
    d.name = eField ? "Плоскость E" : "Плоскость H";
    for (int i = 0; i <= 200; ++i)
      d.values.push_back({i / 200.0, amplitudeAt(in, plane, i / 200.0)});
    for (int i = 1; i <= rect::kTablePoints; ++i)
      d.rows.push_back({rect::coordinateOf(i), plane.distributionTable[i - 1]});
    figure.planes.push_back(std::move(d));
  }
  return distributionPlot(figure);
}

std::vector<NamedPlot> rectPlots(const rect::RectInputs& inputs, const rect::RectResult& result,
                                 const PlaneFigures& e, const PlaneFigures& h,
                                 const PatternView& view) {
  std::vector<NamedPlot> plots;
  plots.push_back({"pattern", rectPatternPlot(inputs, result, e, h, view)});
  plots.push_back({"distribution", rectDistributionPlot(inputs, result)});
  return plots;
}

}  // namespace plots
