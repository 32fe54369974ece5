// The colours the programs' plots draw with, apart from the figures
// themselves so that a reader of a drawing (a test) can name them.
#pragma once

#include <iterator>

#include "pictures/plot.h"

namespace plots {

// The colours the figures draw with; a test finds an element by its colour.
namespace palette {
inline constexpr pictures::Colour planeE{0.12, 0.35, 0.75};      // main curve, E plane (and REFL)
inline constexpr pictures::Colour planeH{0.80, 0.16, 0.14};      // main curve, H plane
inline constexpr pictures::Colour companionE{0.96, 0.58, 0.08};  // accurate companion of E
inline constexpr pictures::Colour companionH{0.08, 0.58, 0.30};  // accurate companion of H
inline constexpr pictures::Colour rowsE{0.04, 0.12, 0.36};       // the chart's rows, E
inline constexpr pictures::Colour rowsH{0.42, 0.04, 0.04};       // the chart's rows, H
inline constexpr pictures::Colour marksE{0.52, 0.10, 0.60};      // marked beam figures, E
inline constexpr pictures::Colour marksH{0.00, 0.42, 0.48};      // marked beam figures, H
inline constexpr pictures::Colour level{0.45, 0.45, 0.45};       // the -3 dB line
inline constexpr pictures::Colour edge{0.15, 0.50, 0.15};        // the mirror edge
inline constexpr pictures::Colour taper{0.70, 0.40, 0.05};       // the field's level at the edge
// The curves of a sweep or an overlay plot, one colour per curve, told
// apart in print as on a screen.
inline constexpr pictures::Colour series[] = {
    {0.12, 0.35, 0.75}, {0.80, 0.16, 0.14}, {0.08, 0.55, 0.25}, {0.55, 0.25, 0.70},
    {0.90, 0.50, 0.05}, {0.05, 0.60, 0.65}, {0.55, 0.35, 0.15}, {0.85, 0.30, 0.60},
};
// The legend's samples of the two line styles.
inline constexpr pictures::Colour style{0.35, 0.35, 0.35};
}  // namespace palette

// The most curves (or runs) one sweep or overlay plot draws.
inline constexpr std::size_t kMostSeries = std::size(palette::series);

}  // namespace plots
