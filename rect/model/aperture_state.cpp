#include "rect/model/aperture_state.h"

#include <cmath>

namespace rect {

void setDefaults(ApertureState& state) {
  // Every default is the initial value of its field (aperture_state.h).
  state = ApertureState{};
}

void buildPi(ApertureState& state) { state.pi = static_cast<float>(4 * std::atan(1.0L)); }

void buildWeights(ApertureState& state) {
  state.degToRad = static_cast<float>(wide(state.pi) / 180);
  // The running weight alternates 2, 4, 2, ... starting from 4: entries 1,
  // 3, ... get 2/30 and entries 2, 4, ... get 4/30; then both ends are
  // overwritten with 1/30 (h/3 with h = 0.1).
  float runningWeight = 4;
  for (float& weight : state.simpsonWeights) {
    runningWeight = runningWeight >= 3 ? 2.0f : 4.0f;
    weight = static_cast<float>(runningWeight * (1.0L / 30));
  }
  const float endWeight = static_cast<float>(1.0L / 30);
  state.simpsonWeights.front() = endWeight;
  state.simpsonWeights.back() = endWeight;
}

void startUp(ApertureState& state) {
  setDefaults(state);
  buildPi(state);
  buildWeights(state);
}

}  // namespace rect
