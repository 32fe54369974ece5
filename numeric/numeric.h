// The numbers both programs' models share: the decimal logarithm, the
// angle grid of a pattern and the rows a paged chart of it covers, the
// decibel level of a value and a pattern chart's row.
#pragma once

#include <cstddef>
#include <vector>

namespace numeric {

// The decimal logarithm of a positive x: ln x / ln 10, rounded to single
// precision.
float decimalLog(float x);

// The rows of a chart's page.
inline constexpr int kPageRows = 23;

// Angles from 0 by repeated single-precision addition of `step`, while they
// do not pass `end`.
std::vector<float> angleGrid(float step, float end);

// The rows a paged chart of `grid` shows: after each full page it stops
// when the next angle, taken in the extended format, passes `end`, even
// where the rounded angle would still be in the grid.
std::size_t pagedRowCount(const std::vector<float>& grid, float step, float end);

// -60 dB at a magnitude of 0.001 or less, else 20 log10 of the magnitude.
float decibelLevel(float value);

// A row of a pattern chart as the program stores it: the angle, the value
// divided by the chart's normaliser, and its decibel level.
struct PatternRow {
  float thetaDeg;
  float value;
  float patternDb;  // decibelLevel(value)
};

}  // namespace numeric
