#include "plots/refl_plots.h"

#include <cmath>

#include "plots/parallel.h"
#include "plots/plane_drawing.h"
#include "plots/plot_figures.h"

namespace plots {

using detail::number;
using pictures::Point;

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

std::string feedText(const refl::ReflInputs& in) {
  const refl::FeedKind kind = refl::feedKindOf(in.feedKind);
  if (kind == refl::FeedKind::halfAngleCosine)
    return "F(θ) = cos(θ/2)^M, M = " + number(in.feedExponent);
  if (kind == refl::FeedKind::cosine) return "F(θ) = cos(θ)^M, M = " + number(in.feedExponent);
  return "F(θ) по таблице, шаг " + number(in.feedTableStep) + "°, до " + number(in.feedTableEnd) +
         "°";
}

std::string mirrorText(const refl::ReflInputs& in) {
  return "R0/λ = " + number(in.radiusToWavelength) + ", R0/F = " + number(in.radiusToFocus) +
         ", затенение " + number(in.blockageRatio);
}

}  // namespace

namespace {

double lastAngle(const refl::ReflResult& result) {
  return result.pattern.empty() ? result.patternEnd : result.pattern.back().thetaDeg;
}

}  // namespace

std::vector<double> patternCurve(const refl::ReflResult& result) {
  return detail::valuesAt(
      [&](double theta) { return refl::reflPatternAt(result, static_cast<float>(theta)); },
      detail::equalSteps(lastAngle(result)));
}

pictures::Plot reflPatternPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result,
                               const PlaneFigures& figures, const PatternView& view) {
  std::vector<Point> rows;
  for (const auto& row : result.pattern) rows.push_back({row.thetaDeg, row.value});
  const double chartEnd = lastAngle(result);
  const double last = drawnRange(view, chartEnd);

  PatternFigure figure;
  figure.view = view;
  figure.title = {
      "Диаграмма направленности параболической антенны, шаг " + number(result.patternStep) + "°",
      mirrorText(inputs) + ", " + feedText(inputs)};
  figure.planes.push_back(detail::patternPlane(
      "", [&](double theta) { return refl::reflPatternAt(result, static_cast<float>(theta)); },
      rows, figures.companion, figures.beam, last, chartEnd,
      last == chartEnd ? figures.curve : std::vector<double>{}));
  return patternPlot(figure);
}

std::optional<double> edgeTaperDb(double feedAtEdge, double halfAngleDeg) {
  const double field = std::abs(feedAtEdge) * (1 + std::cos(halfAngleDeg * kDegree)) / 2;
  if (!(field > 0)) return std::nullopt;
  return 20 * std::log10(field);
}

std::optional<double> feedExponentForTaper(double taperDb, double halfAngleDeg, int feedKind) {
  // taper = M 20 lg(base) + 20 lg((1 + cos psi0) / 2), the same edge field
  // as edgeTaperDb with F = base^M.
  const double psi = halfAngleDeg * kDegree;
  const double base = feedKind == 1 ? std::cos(psi / 2) : std::cos(psi);
  const std::optional<double> space = edgeTaperDb(1, halfAngleDeg);
  if (!(base > 0 && base < 1) || !space) return std::nullopt;
  const double m = (taperDb - *space) / (20 * std::log10(base));
  if (!(m > 0)) return std::nullopt;
  return m;
}

namespace {

FeedFigure feedFigure(const refl::ReflInputs& inputs, const refl::ReflResult& result) {
  const float chartStep = result.feedChartStep;
  const double last = 20.0 * chartStep;
  FeedFigure figure;
  figure.title = {"Диаграмма направленности облучателя",
                  feedText(inputs) + ", R0/F = " + number(inputs.radiusToFocus)};
  for (int i = 0; i <= detail::kCurvePoints / 2; ++i) {
    const double theta = last * i / (detail::kCurvePoints / 2);
    figure.pattern.push_back({theta, result.feedAt(static_cast<float>(theta))});
  }
  for (const refl::FeedChartRow& r : result.feedChart)
    figure.rows.push_back({r.thetaDeg, r.chartValue});
  figure.edgeAngle = result.halfAngleDeg;
  figure.edgeTaperDb =
      edgeTaperDb(result.feedAt(static_cast<float>(result.halfAngleDeg)), result.halfAngleDeg);
  return figure;
}

}  // namespace

pictures::Plot reflFeedPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result) {
  return feedPlot(feedFigure(inputs, result));
}

pictures::Plot reflFeedDbPlot(const refl::ReflInputs& inputs, const refl::ReflResult& result) {
  FeedFigure figure = feedFigure(inputs, result);
  figure.title[0] = "Диаграмма направленности облучателя, дБ";
  return feedDbPlot(figure);
}

pictures::Plot reflAperturePlot(const refl::ReflInputs& inputs, const refl::ReflResult& result) {
  ApertureFigure figure;
  figure.title = {"Амплитуда поля в раскрыве зеркала",
                  mirrorText(inputs) + ", " + feedText(inputs)};
  // The fine table starts at r = 0.01 (its entry at the centre is never
  // filled, as the pattern's sum weighs it by r = 0): the centre is the
  // coarse table's first entry.
  figure.field.push_back({0, result.apertureAmplitude[1]});
  for (int i = 2; i <= refl::kFineTableSize; ++i)
    figure.field.push_back({(i - 1) / 100.0, result.apertureFine[i]});
  for (int i = 1; i <= refl::kApertureTableSize; ++i)
    figure.rows.push_back({(i - 1) / 10.0, result.apertureAmplitude[i]});
  figure.blocked = inputs.blockageRatio;
  return aperturePlot(figure);
}

std::vector<NamedPlot> reflPlots(const refl::ReflInputs& inputs, const refl::ReflResult& result,
                                 const PlaneFigures& figures, const PatternView& view) {
  std::vector<NamedPlot> plots;
  plots.push_back({"pattern", reflPatternPlot(inputs, result, figures, view)});
  plots.push_back({"feed", reflFeedPlot(inputs, result)});
  plots.push_back({"feed-db", reflFeedDbPlot(inputs, result)});
  plots.push_back({"aperture", reflAperturePlot(inputs, result)});
  return plots;
}

}  // namespace plots
