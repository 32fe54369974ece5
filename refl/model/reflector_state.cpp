#include "refl/model/reflector_state.h"

#include <cmath>

#include "refl/model/refl_constants.h"

namespace refl {

void startUp(ReflectorState& s) {
  s = ReflectorState{};  // the defaults of the record
  for (int i = 1; i <= 181; ++i) s.feedTable[i] = 1;
  for (int i = 1; i <= kApertureTableSize; ++i) s.apertureAmplitude[i] = 1;
  s.simpsonWeights[1] = 1;
  for (int i = 2; i <= 360; i += 2) {
    s.simpsonWeights[i] = 4;
    s.simpsonWeights[i + 1] = 2;
  }
  s.pi = static_cast<float>(std::atan(Extended{1}) * 4);
  s.halfPi = static_cast<float>(wide(s.pi) / 2);
  s.degToRad = static_cast<float>(wide(s.pi) / 180);
}

}  // namespace refl
