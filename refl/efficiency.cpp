// The aperture efficiency, the efficiency with the central blockage, the
// resulting efficiency with the spill-over, and the axial directivity.
#include <cmath>
#include <string>

#include "aperture_distribution.h"
#include "constants.h"
#include "cp866.h"
#include "efficiency.h"
#include "number_text.h"

namespace refl {

using namespace dialogue::literals;

// Simpson's rule on r = 0, 0.01, ..., 1. The table weight of the last
// point is 2; subtracting its term once gives Simpson's end weight 1. The
// factor 0.01/3 cancels in the ratio, and 2/(0.01/3) = 150 remains.
void computeEfficiency(ReflectorState& s) {
  float fieldSum = 0;
  float powerSum = 0;
  float unblockedFieldSum = 0;
  float edgeAmplitude = 0;
  for (int i = 2; i <= kFineTableSize; ++i) {
    const float radiusFraction = static_cast<float>((i - 1) * wide(kHundredth));
    const float a = fineAmplitude(s, radiusFraction);
    s.apertureFine[i] = a;
    const float term =
        static_cast<float>(wide(s.simpsonWeights[i]) * wide(a) * wide(radiusFraction));
    fieldSum = static_cast<float>(wide(fieldSum) + wide(term));
    powerSum = static_cast<float>(wide(powerSum) + wide(term) * wide(a));
    if (radiusFraction >= s.blockageRatio)
      unblockedFieldSum = static_cast<float>(wide(unblockedFieldSum) + wide(term));
    edgeAmplitude = a;  // the last one is r = 1
  }
  const float efficiencyDenominator =
      static_cast<float>((wide(powerSum) - wide(edgeAmplitude) * wide(edgeAmplitude)) * 150);
  if (efficiencyDenominator >= 1) {
    const Extended field = wide(fieldSum) - wide(edgeAmplitude);
    const Extended unblocked = wide(unblockedFieldSum) - wide(edgeAmplitude);
    s.apertureEfficiency = static_cast<float>(field * field / wide(efficiencyDenominator));
    s.blockedEfficiency = static_cast<float>(unblocked * unblocked / wide(efficiencyDenominator));
  } else {
    s.apertureEfficiency = 0;
    s.blockedEfficiency = 1;
  }
  s.resultingEfficiency = static_cast<float>(wide(s.blockedEfficiency) * wide(s.spilloverFactor));
  s.directivity = static_cast<float>(wide(s.resultingEfficiency) * wide(s.electricalRadius) *
                                     wide(s.electricalRadius));
  if (s.directivity > kTinyDirectivity)
    s.directivityDb = static_cast<float>(10 * wide(dialogue::decimalLog(s.directivity)));
  else
    s.directivityDb = -100;
}

void efficiencyStage(ReflectorState& s, dialogue::TextScreen& screen) {
  screen.printText("ЖДИTE. PACCЧИTЫBAЮ KИП."_cp, true);
  computeEfficiency(s);
  screen.moveCursor(screen.cursorRow() - 1, 1);
  screen.printText(std::string(79, ' '), true);
  screen.printFormatted("AПEPTУPHЫЙ KИП=##.####"_cp, {s.apertureEfficiency}, true);
  screen.printFormatted("KOЭФФИЦИEHT ПEPEXBATA=##.####"_cp, {s.spilloverFactor}, true);
  screen.printFormatted("PEЗУЛЬTИPУЮЩИЙ KИП ( C УЧETOM ЗATEHEHИЯ )=##.####"_cp,
                        {s.resultingEfficiency}, true);
  screen.printFormatted("KHД B OCEBOM HAПPABЛEHИИ =######.###"_cp, {s.directivity});
  screen.printFormatted("  ( ###.### ДБ )"_cp, {s.directivityDb}, true);
  screen.printText(""_cp, true);
}

}  // namespace refl
