#include "analysis/flags.h"

#include <gtest/gtest.h>

namespace analysis {
namespace {

BeamFigures beam(double width, double null, double lobe, double lobeDb) {
  BeamFigures figures;
  figures.halfPowerWidthDeg = width;
  figures.firstNullDeg = figures.firstMinimumDeg = null;
  figures.firstSidelobeDeg = lobe;
  figures.firstSidelobeDb = lobeDb;
  return figures;
}

TEST(Flags, ReflSentencesAndLimits) {
  const ReflFigures accurate{0.8283, 0.9217, 0.7635, 34.79, beam(3.4, 4.2, 5.5, -28.0)};
  EXPECT_TRUE(reflFlags(accurate, accurate).empty());
  // Just inside every limit: 1 % relative, 0.1 dB, 1 % of the 3.4 deg width.
  const ReflFigures near{0.8283 * 1.0099, 0.9217 * 0.9901, 0.7635, 34.79 + 0.099,
                         beam(3.4 * 1.0099, 4.2 + 0.033, 5.5 - 0.033, -28.099)};
  EXPECT_TRUE(reflFlags(near, accurate).empty());
  const ReflFigures program{0.7812, 0.9217, 0.7211, 34.55, beam(3.4, 4.3, 5.5, -26.5)};
  EXPECT_EQ(reflFlags(program, accurate),
            (std::vector<std::string>{
                "spill-over: program 0.7812, accurate 0.8283 (5.7 % apart)",
                "resulting efficiency: program 0.7211, accurate 0.7635 (5.6 % apart)",
                "directivity: program 34.55 dB, accurate 34.79 dB (0.24 dB apart)",
                "first null: program 4.3 deg, accurate 4.2 deg (0.1 deg apart)",
                "first minimum: program 4.3 deg, accurate 4.2 deg (0.1 deg apart)",
                "first sidelobe level: program -26.50 dB, accurate -28.00 dB (1.50 dB apart)",
            }));
}

TEST(Flags, RectNamesThePlaneAndNotAFigureOnlyOneSideHas) {
  RectFigures accurate{0.0012, 1.0, beam(5.1, 5.7, 8.2, -13.3), {}};
  accurate.hBeam.halfPowerWidthDeg = 40.0;
  RectFigures program = accurate;
  program.efficiency = 1.0;
  program.hBeam.firstNullDeg = 17.5;  // past the end of the accurate range
  program.eBeam.firstSidelobeDb.reset();
  program.eBeam.sidelobeCutOff = true;
  EXPECT_EQ(rectFlags(program, accurate),
            (std::vector<std::string>{
                "aperture efficiency: program 1.0000, accurate 0.0012 (83233.3 % apart)",
            }));
}

}  // namespace
}  // namespace analysis
