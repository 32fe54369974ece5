// What a dialogue run tells its observer about each variant: every pass
// through the input that reaches the efficiencies is variant N of the run
// (N from 1). The observer (the application's outputs) computes what it
// needs from the inputs; the model gives the same floats as the dialogue.
#pragma once

namespace chart {

template <class Inputs>
class VariantObserver {
 public:
  virtual ~VariantObserver() = default;
  // The efficiencies of variant N are on the screen.
  virtual void efficienciesShown(int /*variant*/, const Inputs& /*inputs*/) {}
  // The pattern of one plane of variant N has been computed (REFL has one
  // plane, 0; RECT the E plane 0 and the H plane 1); the plane's pattern
  // step in `inputs` is the step the dialogue used (0: the automatic step).
  virtual void patternComputed(int /*variant*/, const Inputs& /*inputs*/, int /*plane*/) {}
  // The report of variant N has been printed.
  virtual void reportPrinted(int /*variant*/, const Inputs& /*inputs*/) {}
};

}  // namespace chart
