// The aperture efficiency, the efficiency with the central blockage, the
// resulting efficiency with the spill-over, and the axial directivity.
#include <cmath>
#include <string>

#include "aperture_distribution.h"
#include "constants.h"
#include "efficiency.h"
#include "number_text.h"
#include "refl_texts.h"

namespace refl {

using namespace dialogue::literals;

// Simpson's rule on r = 0, 0.01, ..., 1. The table weight of the last
// point is 2; subtracting its term once gives Simpson's end weight 1. The
// factor 0.01/3 cancels in the ratio, and 2/(0.01/3) = 150 remains.
EfficiencyFigures efficiencyFigures(const EfficiencyInputs& in) {
  EfficiencyFigures out;
  float fieldSum = 0;
  float powerSum = 0;
  float unblockedFieldSum = 0;
  float edgeAmplitude = 0;
  for (int i = 2; i <= kFineTableSize; ++i) {
    const float radiusFraction = static_cast<float>((i - 1) * wide(kHundredth));
    const float a = fineAmplitude(in.apertureAmplitude, radiusFraction);
    out.apertureFine[i] = a;
    const float term =
        static_cast<float>(wide(in.simpsonWeights[i]) * wide(a) * wide(radiusFraction));
    fieldSum = static_cast<float>(wide(fieldSum) + wide(term));
    powerSum = static_cast<float>(wide(powerSum) + wide(term) * wide(a));
    if (radiusFraction >= in.blockageRatio)
      unblockedFieldSum = static_cast<float>(wide(unblockedFieldSum) + wide(term));
    edgeAmplitude = a;  // the last one is r = 1
  }
  const float efficiencyDenominator =
      static_cast<float>((wide(powerSum) - wide(edgeAmplitude) * wide(edgeAmplitude)) * 150);
  if (efficiencyDenominator >= 1) {
    const Extended field = wide(fieldSum) - wide(edgeAmplitude);
    const Extended unblocked = wide(unblockedFieldSum) - wide(edgeAmplitude);
    out.apertureEfficiency = static_cast<float>(field * field / wide(efficiencyDenominator));
    out.blockedEfficiency = static_cast<float>(unblocked * unblocked / wide(efficiencyDenominator));
  } else {
    out.apertureEfficiency = 0;
    out.blockedEfficiency = 1;
  }
  out.resultingEfficiency =
      static_cast<float>(wide(out.blockedEfficiency) * wide(in.spilloverFactor));
  out.directivity = static_cast<float>(wide(out.resultingEfficiency) * wide(in.electricalRadius) *
                                       wide(in.electricalRadius));
  if (out.directivity > kTinyDirectivity)
    out.directivityDb = static_cast<float>(10 * wide(dialogue::decimalLog(out.directivity)));
  else
    out.directivityDb = -100;
  return out;
}

void computeEfficiency(ReflectorState& s) {
  const EfficiencyFigures out =
      efficiencyFigures({s.apertureAmplitude, s.blockageRatio, s.spilloverFactor,
                         s.electricalRadius, s.simpsonWeights});
  s.apertureFine = out.apertureFine;
  s.apertureEfficiency = out.apertureEfficiency;
  s.blockedEfficiency = out.blockedEfficiency;
  s.resultingEfficiency = out.resultingEfficiency;
  s.directivity = out.directivity;
  s.directivityDb = out.directivityDb;
}

void efficiencyStage(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText(text(screen, Text::computingEfficiency), true);
  computeEfficiency(s);
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);
  screen.printFormatted(text(screen, Text::apertureEfficiency), {s.apertureEfficiency}, true);
  screen.printFormatted(text(screen, Text::spillover), {s.spilloverFactor}, true);
  screen.printFormatted(text(screen, Text::resultingEfficiency), {s.resultingEfficiency}, true);
  screen.printFormatted(text(screen, Text::directivity), {s.directivity});
  screen.printFormatted(text(screen, Text::directivityDb), {s.directivityDb}, true);
  screen.printText(""_cp, true);
}

}  // namespace refl
