#include "refl/model/refl_efficiency.h"

#include <cmath>

#include "numeric/numeric.h"
#include "refl/model/refl_aperture.h"
#include "refl/model/refl_constants.h"
#include "refl/model/refl_feed.h"
#include "refl/model/refl_geometry.h"
#include "refl/model/refl_pattern.h"

namespace refl {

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
    out.directivityDb = static_cast<float>(10 * wide(numeric::decimalLog(out.directivity)));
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

}  // namespace refl
