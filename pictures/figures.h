// The plots of the programs' results, built from plain numbers.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "palette.h"
#include "plot.h"

namespace pictures {

// One plane of a radiation pattern. Field values are relative amplitudes
// (1 at the main maximum), drawn as 20 lg |value| dB.
struct PatternPlane {
  std::string name;                    // legend text, e.g. "Плоскость E"; may be empty
  std::vector<Point> pattern;          // (angle, deg; field) at 400 or more angles
  std::vector<Point> rows;             // the chart's rows (angle, deg; field)
  std::vector<Point> companion;        // the accurate companion; empty: none
  std::optional<Point> firstNull;      // (angle, deg; level, dB)
  std::optional<Point> firstSidelobe;  // (angle, deg; level, dB)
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
Plot patternPlot(const PatternFigure& figure);

struct FeedFigure {
  std::vector<std::string> title;
  std::vector<Point> pattern;  // (TETA, deg; F)
  std::vector<Point> rows;     // the chart's rows
  double edgeAngle = 0;        // the mirror edge, deg
  // The aperture field's level at the edge (the feed with the space
  // attenuation, dB), marked on the plot in dB.
  std::optional<double> edgeTaperDb;
};
Plot feedPlot(const FeedFigure& figure);
// The same feed in dB (20 lg |F|), the mirror edge and the feed's level
// there marked, with the edge taper.
Plot feedDbPlot(const FeedFigure& figure);

struct ApertureFigure {
  std::vector<std::string> title;
  std::vector<Point> field;  // (R/R0; amplitude)
  std::vector<Point> rows;   // the chart's rows
  double blocked = 0;        // R/R0 of the blocked centre; 0: none
};
Plot aperturePlot(const ApertureFigure& figure);

// A figure against a swept parameter: one series per combination of the
// other swept parameters, the program's values as a solid line with its
// points, the accurate companion's as a dashed line in the same colour.
struct SweepSeries {
  std::string label;            // legend text ("M = 4"); empty: the only series
  std::vector<Point> program;   // (parameter; figure); a NaN figure breaks the line
  std::vector<Point> accurate;  // the same runs; empty: no companion
};
struct SweepFigure {
  std::vector<std::string> title;
  std::string xLabel, yLabel;       // with units
  std::vector<SweepSeries> series;  // at most kMostSeries are drawn
};
// Series i draws in palette::series[i].
Plot sweepPlot(const SweepFigure& figure);

// The patterns of several runs in one plot, in dB as patternPlot draws them.
struct OverlayRun {
  std::string label;             // legend text, the run's swept values
  std::vector<Point> pattern;    // (angle, deg; field)
  std::vector<Point> companion;  // empty: none
};
struct OverlayFigure {
  std::vector<std::string> title;
  std::vector<OverlayRun> runs;  // at most kMostSeries are drawn
  PatternView view;
};
Plot overlayPlot(const OverlayFigure& figure);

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
