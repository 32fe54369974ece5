// What a dialogue run tells its observers about each variant: every pass
// through the input that reaches the efficiencies is variant N of the run
// (N from 1). The observers (export, plots, the report's plot page) compute
// what they need from the inputs; computeRefl gives the same floats as the
// dialogue.
#pragma once

#include "refl_compute.h"

namespace refl {

class ReflVariantObserver {
 public:
  virtual ~ReflVariantObserver() = default;
  // The efficiencies of variant N are on the screen.
  virtual void efficienciesShown(int /*variant*/, const ReflInputs& /*inputs*/) {}
  // A pattern of variant N has been computed; inputs.patternStep is the
  // step the dialogue used (0 for the automatic step).
  virtual void patternComputed(int /*variant*/, const ReflInputs& /*inputs*/) {}
  // The report of variant N has been printed (its plot page follows the
  // sheets of a PDF report).
  virtual void reportPrinted(int /*variant*/, const ReflInputs& /*inputs*/) {}
};

}  // namespace refl
