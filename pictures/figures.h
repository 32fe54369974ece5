// The plots of the programs' results, built from plain numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plot.h"

namespace pictures {

// The colours the figures draw with; a test finds an element by its colour.
namespace palette {
inline constexpr Colour planeE{0.12, 0.35, 0.75};      // main curve, E plane (and REFL)
inline constexpr Colour planeH{0.80, 0.16, 0.14};      // main curve, H plane
inline constexpr Colour companionE{0.96, 0.58, 0.08};  // accurate companion of E
inline constexpr Colour companionH{0.08, 0.58, 0.30};  // accurate companion of H
inline constexpr Colour rowsE{0.04, 0.12, 0.36};       // the chart's rows, E
inline constexpr Colour rowsH{0.42, 0.04, 0.04};       // the chart's rows, H
inline constexpr Colour marksE{0.52, 0.10, 0.60};      // marked beam figures, E
inline constexpr Colour marksH{0.00, 0.42, 0.48};      // marked beam figures, H
inline constexpr Colour level{0.45, 0.45, 0.45};       // the -3 dB line
inline constexpr Colour edge{0.15, 0.50, 0.15};        // the mirror edge
}  // namespace palette

// One plane of a radiation pattern. Field values are relative amplitudes
// (1 at the main maximum), drawn as 20 lg |value| dB.
struct PatternPlane {
  std::string name;                    // legend text, e.g. "Плоскость E"; may be empty
  std::vector<Point> pattern;          // (angle, deg; field) at 400 or more angles
  std::vector<Point> rows;             // the chart's rows (angle, deg; field)
  std::vector<Point> companion;        // the accurate companion; empty: none
  std::optional<Point> firstNull;      // (angle, deg; level, dB)
  std::optional<Point> firstSidelobe;  // (angle, deg; level, dB)
  std::vector<double> halfPower;       // angles (deg) where the pattern is -3 dB
};

struct PatternFigure {
  std::vector<std::string> title;  // with the inputs; empty: a plain title
  std::vector<PatternPlane> planes;
  double floorDb = -40;  // lower values are drawn on the floor
};

// The pattern in dB against the angle, 0 dB at the top. Plane i draws in
// palette planeE/companionE/rowsE/marksE for i = 0 and the H colours for 1.
Plot patternPlot(const PatternFigure& figure);

struct FeedFigure {
  std::vector<std::string> title;
  std::vector<Point> pattern;  // (TETA, deg; F)
  std::vector<Point> rows;     // the chart's rows
  double edgeAngle = 0;        // the mirror edge, deg
};
Plot feedPlot(const FeedFigure& figure);

struct ApertureFigure {
  std::vector<std::string> title;
  std::vector<Point> field;  // (R/R0; amplitude)
  std::vector<Point> rows;   // the chart's rows
  double blocked = 0;        // R/R0 of the blocked centre; 0: none
};
Plot aperturePlot(const ApertureFigure& figure);

struct Distribution {
  std::string name;           // legend text
  std::vector<Point> values;  // (R from 0 to 1; amplitude)
  std::vector<Point> rows;    // the chart's rows
};
struct DistributionFigure {
  std::vector<std::string> title;
  std::vector<Distribution> planes;  // E, then H
};
Plot distributionPlot(const DistributionFigure& figure);

}  // namespace pictures
