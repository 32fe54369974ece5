// The figures of the programs' results as plots, built from plain numbers:
// the radiation pattern with its beam figures, the feed with the mirror
// edge, the aperture field with the blocked centre, the distributions, a
// figure against a swept parameter and overlaid patterns, with their
// labels and colours (palette.h).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "pictures/plot.h"
#include "plots/palette.h"

namespace plots {

// How a radiation pattern is drawn.
struct PatternView {
  double rangeDeg = 0;    // the largest angle drawn; 0: where the data end
  double floorDb = -40;   // lower values lie on the floor; 0 or above: -40
  bool twoSided = false;  // from -range to range, the pattern mirrored
  bool polar = false;     // a fan with the level along its radius
};

// One plane of a radiation pattern. Field values are relative amplitudes
// (1 at the main maximum), drawn as 20 lg |value| dB.
struct PatternPlane {
  std::string name;                        // legend text, e.g. "Плоскость E"; may be empty
  std::vector<pictures::Point> pattern;    // (angle, deg; field) at 400 or more angles
  std::vector<pictures::Point> rows;       // the chart's rows (angle, deg; field)
  std::vector<pictures::Point> companion;  // the accurate companion; empty: none
  std::optional<pictures::Point> firstNull;      // (angle, deg; level, dB)
  std::optional<pictures::Point> firstSidelobe;  // (angle, deg; level, dB)
  // The full width (deg) at -3 dB, marked at half of it and labelled whole.
  std::optional<double> halfPowerWidth;
};

struct PatternFigure {
  std::vector<std::string> title;  // with the inputs; empty: a plain title
  std::vector<PatternPlane> planes;
  PatternView view;
};

// The floor a view draws on.
double floorOf(const PatternView& view);
// The largest angle a view draws of data that end at dataEnd: the range
// asked for, or where the data end (a polar fan at least 30 degrees wide
// each side, narrower ones read as a line).
double drawnRange(const PatternView& view, double dataEnd);

// The pattern in dB against the angle, 0 dB at the top. Plane i draws in
// palette planeE/companionE/rowsE/marksE for i = 0 and the H colours for 1.
// A two-sided view mirrors the curves and rows (the patterns are even in the
// angle) and marks the -3 dB points on both sides, the other figures on the
// positive side.
pictures::Plot patternPlot(const PatternFigure& figure);

struct FeedFigure {
  std::vector<std::string> title;
  std::vector<pictures::Point> pattern;  // (TETA, deg; F)
  std::vector<pictures::Point> rows;     // the chart's rows
  double edgeAngle = 0;                  // the mirror edge, deg
  // The aperture field's level at the edge (the feed with the space
  // attenuation, dB), marked on the plot in dB.
  std::optional<double> edgeTaperDb;
};
pictures::Plot feedPlot(const FeedFigure& figure);
// The same feed in dB (20 lg |F|), the mirror edge and the feed's level
// there marked, with the edge taper.
pictures::Plot feedDbPlot(const FeedFigure& figure);

struct ApertureFigure {
  std::vector<std::string> title;
  std::vector<pictures::Point> field;  // (R/R0; amplitude)
  std::vector<pictures::Point> rows;   // the chart's rows
  double blocked = 0;                  // R/R0 of the blocked centre; 0: none
};
pictures::Plot aperturePlot(const ApertureFigure& figure);

// A figure against a swept parameter: one series per combination of the
// other swept parameters, the program's values as a solid line with its
// points, the accurate companion's as a dashed line in the same colour.
struct SweepSeries {
  std::string label;                      // legend text ("M = 4"); empty: the only series
  std::vector<pictures::Point> program;   // (parameter; figure); a NaN figure breaks the line
  std::vector<pictures::Point> accurate;  // the same runs; empty: no companion
};
struct SweepFigure {
  std::vector<std::string> title;
  std::string xLabel, yLabel;       // with units
  std::vector<SweepSeries> series;  // at most kMostSeries are drawn
};
// Series i draws in palette::series[i].
pictures::Plot sweepPlot(const SweepFigure& figure);

// The patterns of several runs in one plot, in dB as patternPlot draws them.
struct OverlayRun {
  std::string label;                       // legend text, the run's swept values
  std::vector<pictures::Point> pattern;    // (angle, deg; field)
  std::vector<pictures::Point> companion;  // empty: none
};
struct OverlayFigure {
  std::vector<std::string> title;
  std::vector<OverlayRun> runs;  // at most kMostSeries are drawn
  PatternView view;
};
pictures::Plot overlayPlot(const OverlayFigure& figure);

struct Distribution {
  std::string name;                     // legend text
  std::vector<pictures::Point> values;  // (R from 0 to 1; amplitude)
  std::vector<pictures::Point> rows;    // the chart's rows
};
struct DistributionFigure {
  std::vector<std::string> title;
  std::vector<Distribution> planes;  // E, then H
};
pictures::Plot distributionPlot(const DistributionFigure& figure);

}  // namespace plots
