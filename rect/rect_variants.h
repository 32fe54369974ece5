// What a dialogue run tells its observers about each variant: every pass
// through the input that reaches the efficiencies is variant N of the run
// (N from 1). The observers (export, plots, the report's plot page) compute
// what they need from the inputs; computeRect gives the same floats as the
// dialogue.
#pragma once

#include "rect_compute.h"

namespace rect {

class RectVariantObserver {
 public:
  virtual ~RectVariantObserver() = default;
  // The efficiencies of variant N are on the screen.
  virtual void efficienciesShown(int /*variant*/, const RectInputs& /*inputs*/) {}
  // The pattern of one plane of variant N has been computed (eField true:
  // the E plane); the plane's patternStep is the step the dialogue used.
  virtual void patternComputed(int /*variant*/, const RectInputs& /*inputs*/, bool /*eField*/) {}
  // The report of variant N has been printed.
  virtual void reportPrinted(int /*variant*/, const RectInputs& /*inputs*/) {}
};

}  // namespace rect
