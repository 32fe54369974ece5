// Writes every kind of plot for made-up but realistic results, and a PDF
// report, into a directory, so a person can look at them:
//   plot_examples DIR [--time]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <string>
#include <vector>

#include "pictures/cairo/cairo_drawing.h"
#include "plots/plot_figures.h"

using pictures::Point;

namespace {

constexpr double kPi = 3.14159265358979323846;
double rad(double deg) { return deg * kPi / 180; }

// Samples f at n + 1 angles from 0 to last.
template <class F>
std::vector<Point> sample(double last, int n, F f) {
  std::vector<Point> out;
  for (int i = 0; i <= n; ++i) {
    const double x = last * i / n;
    out.push_back({x, f(x)});
  }
  return out;
}

// The first local minimum and the next maximum of |field|, in dB.
void beamFigures(const std::vector<Point>& p, plots::PatternPlane& plane) {
  std::size_t i = 1;
  while (i + 1 < p.size() &&
         !(std::abs(p[i].y) <= std::abs(p[i - 1].y) && std::abs(p[i].y) < std::abs(p[i + 1].y)))
    ++i;
  if (i + 1 >= p.size()) return;
  auto db = [](double v) { return 20 * std::log10(std::max(std::abs(v), 1e-6)); };
  plane.firstNull = Point{p[i].x, db(p[i].y)};
  std::size_t j = i + 1;
  while (j + 1 < p.size() && !(std::abs(p[j].y) >= std::abs(p[j + 1].y))) ++j;
  if (j + 1 < p.size()) plane.firstSidelobe = Point{p[j].x, db(p[j].y)};
  for (std::size_t k = 1; k < i && !plane.halfPowerWidth; ++k)
    if ((std::abs(p[k - 1].y) - 0.7079) * (std::abs(p[k].y) - 0.7079) <= 0) {
      const double t = (std::abs(p[k - 1].y) - 0.7079) / (std::abs(p[k - 1].y) - std::abs(p[k].y));
      plane.halfPowerWidth = 2 * (p[k - 1].x + t * (p[k].x - p[k - 1].x));
    }
}

// A circular aperture of radius a (wavelengths) with the field (1 - t r^2).
double circular(double a, double t, double deg) {
  const double u = 2 * kPi * a * std::sin(rad(deg));
  if (std::abs(u) < 1e-9) return 1;
  const double uniform = 2 * std::cyl_bessel_j(1.0, u) / u;
  const double tapered = 8 * std::cyl_bessel_j(2.0, u) / (u * u);
  return ((1 - t) * uniform + t * tapered) / ((1 - t) + t);
}

// A line source of length a (wavelengths) with a cosine taper (or none) and
// a quadratic phase error reaching `phase` degrees at the ends.
double line(double a, bool taper, double phase, double deg) {
  const double u = kPi * a * std::sin(rad(deg));
  auto at = [&](double uu) {
    std::complex<double> sum = 0;
    const int n = 400;
    for (int k = 0; k < n; ++k) {
      const double x = -1 + (k + 0.5) * 2.0 / n;
      const double amp = taper ? std::cos(kPi * x / 2) : 1;
      sum += amp * std::polar(1.0, rad(phase) * x * x + uu * x);
    }
    return sum;
  };
  static std::complex<double> zero = 0;
  static double zeroKey = -1;
  const double key = a * 1000 + (taper ? 1 : 0) + phase * 1e-3;
  if (zeroKey != key) zero = at(0), zeroKey = key;
  return std::abs(at(u)) / std::abs(zero);
}

// Divides by the largest value (a pattern whose main lobe is off the axis).
std::vector<Point> normalised(std::vector<Point> points) {
  double top = 0;
  for (const Point& p : points) top = std::max(top, std::abs(p.y));
  for (Point& p : points) p.y /= top;
  return points;
}

std::vector<Point> rowsOf(const std::vector<Point>& pattern, int every) {
  std::vector<Point> out;
  for (std::size_t i = 0; i < pattern.size(); i += static_cast<std::size_t>(every))
    out.push_back(pattern[i]);
  return out;
}

plots::PatternPlane reflPlane(double a, double last, int rowsEvery) {
  plots::PatternPlane plane;
  plane.pattern = sample(last, 480, [&](double d) { return circular(a, 0.0, d); });
  plane.companion = sample(last, 480, [&](double d) { return circular(a, 0.12, d); });
  plane.rows = rowsOf(plane.pattern, rowsEvery);
  beamFigures(plane.pattern, plane);
  return plane;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: plot_examples DIR [--time]\n");
    return 2;
  }
  const std::string dir = argv[1];
  std::vector<std::pair<std::string, pictures::Plot>> drawn;

  plots::PatternFigure refl;
  refl.title = {"Диаграмма направленности зеркальной антенны",
                "R0 = 0.5 м, λ = 0.1 м, F = 0.4 м, n = 2, b = 0"};
  refl.planes.push_back(reflPlane(5, 12, 20));
  drawn.emplace_back("refl-pattern", plots::patternPlot(refl));

  plots::PatternFigure wide;
  wide.title = {"Диаграмма направленности (шаг до 90°)", "R0 = 0.1 м, λ = 0.1 м"};
  wide.planes.push_back(reflPlane(1, 90, 24));
  drawn.emplace_back("refl-pattern-90", plots::patternPlot(wide));

  plots::PatternFigure rect;
  rect.title = {"Диаграмма направленности рупорной антенны",
                "A = 0.4 м, B = 0.3 м, λ = 0.1 м, фазовая ошибка H 360°"};
  for (int p = 0; p < 2; ++p) {
    plots::PatternPlane plane;
    plane.name = p == 0 ? "Плоскость E" : "Плоскость H";
    const double a = p == 0 ? 3 : 4, phase = p == 0 ? 0 : 360;
    const bool taper = p == 1;
    plane.pattern = normalised(sample(40, 480, [&](double d) { return line(a, taper, phase, d); }));
    plane.companion =
        normalised(sample(40, 480, [&](double d) { return line(a, taper, phase * 0.97, d); }));
    plane.rows = rowsOf(plane.pattern, 24);
    beamFigures(plane.pattern, plane);
    rect.planes.push_back(plane);
  }
  drawn.emplace_back("rect-pattern", plots::patternPlot(rect));

  plots::FeedFigure feed;
  feed.title = {"Облучатель F(θ)", "F(θ) = cos¹⁰θ, ψ0 = 65°"};
  feed.pattern = sample(47.5, 400, [](double d) { return std::pow(std::cos(rad(d)), 10); });
  feed.rows = rowsOf(feed.pattern, 40);
  feed.edgeAngle = 65;
  drawn.emplace_back("refl-feed", plots::feedPlot(feed));

  plots::ApertureFigure aperture;
  aperture.title = {"Амплитуда поля в раскрыве", "b = 0.5"};
  aperture.field = sample(1, 200, [](double r) { return 1 - 0.756 * r * r; });
  aperture.rows = rowsOf(aperture.field, 20);
  aperture.blocked = 0.5;
  drawn.emplace_back("refl-aperture", plots::aperturePlot(aperture));

  plots::DistributionFigure dist;
  dist.title = {"Распределение поля в раскрыве"};
  dist.planes.push_back({"Плоскость E", sample(1, 200, [](double) { return 1.0; }), {}});
  dist.planes.push_back(
      {"Плоскость H", sample(1, 200, [](double r) { return std::cos(kPi * r / 2); }), {}});
  dist.planes[0].rows = rowsOf(dist.planes[0].values, 20);
  dist.planes[1].rows = rowsOf(dist.planes[1].values, 20);
  drawn.emplace_back("rect-distribution", plots::distributionPlot(dist));

  for (const auto& [name, plot] : drawn)
    for (pictures::Format f : {pictures::Format::svg, pictures::Format::png}) {
      std::string error;
      const std::string path = dir + "/" + name + "." + pictures::extension(f);
      if (!pictures::writePlot(path, plot, f, &error)) {
        std::fprintf(stderr, "plot_examples: %s\n", error.c_str());
        return 1;
      }
    }

  std::vector<pictures::ReportSheet> sheets(3);
  for (int s = 0; s < 3; ++s) {
    sheets[s].lines.push_back("****************************************************************");
    sheets[s].lines.push_back("");
    sheets[s].lines.push_back("     ПАРАМЕТРЫ ЗЕРКАЛЬНОЙ АНТЕННЫ   лист " + std::to_string(s + 1));
    for (int i = 0; i < 60; ++i) {
      char buffer[96];
      std::snprintf(buffer, sizeof buffer, "%7.3f %6.3f %6.1f   :%*s*", i * 0.5, std::cos(i * 0.1),
                    -0.3 * i, 10 + (i * 7) % 40, "");
      sheets[s].lines.push_back(buffer);
    }
  }
  const std::vector<pictures::PlotPage> pages = {
      {{drawn[0].second, drawn[3].second, drawn[4].second}}, {{drawn[2].second, drawn[5].second}}};
  std::string error;
  if (!pictures::writeReportPdf(dir + "/report.pdf", sheets, pages, &error)) {
    std::fprintf(stderr, "plot_examples: %s\n", error.c_str());
    return 1;
  }
  if (argc > 2 && std::string(argv[2]) == "--time") {
    // The REFL report: its sheets and one page of its three plots.
    const std::vector<pictures::PlotPage> one = {pages[0]};
    const int runs = 50;
    const auto start = std::chrono::steady_clock::now();
    std::size_t bytes = 0;
    for (int i = 0; i < runs; ++i) bytes += pictures::renderReportPdf(sheets, one).size();
    const auto end = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(end - start).count() / runs;
    std::printf("3 text pages + 1 plot page: %.2f ms each, %zu bytes\n", ms, bytes / runs);
  }
  return 0;
}
