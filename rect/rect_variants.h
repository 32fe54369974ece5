// What a dialogue run tells its observers about each variant: every pass
// through the input that reaches the efficiencies is variant N of the run
// (N from 1). The observers (export, plots, the report's plot page) compute
// what they need from the inputs; computeRect gives the same floats as the
// dialogue.
#pragma once

#include <vector>

#include "rect_compute.h"
#include "session.h"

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

// Several observers of one run, each told in turn in the order added
// (the export, then the plots, ...).
class RectVariantObservers final : public RectVariantObserver {
 public:
  void add(RectVariantObserver& observer) { observers_.push_back(&observer); }
  bool empty() const { return observers_.empty(); }

  void efficienciesShown(int variant, const RectInputs& inputs) override {
    for (RectVariantObserver* o : observers_) o->efficienciesShown(variant, inputs);
  }
  void patternComputed(int variant, const RectInputs& inputs, bool eField) override {
    for (RectVariantObserver* o : observers_) o->patternComputed(variant, inputs, eField);
  }
  void reportPrinted(int variant, const RectInputs& inputs) override {
    for (RectVariantObserver* o : observers_) o->reportPrinted(variant, inputs);
  }

 private:
  std::vector<RectVariantObserver*> observers_;
};

// The program as runRect runs it, telling `observer` about each variant;
// the screen and the printer are the same as without one.
void runRectObserved(dialogue::Session& session, RectVariantObserver& observer);
// The same on a record of the caller's; `observer` may be null.
void runRectObserved(dialogue::Session& session, ApertureState& state,
                     RectVariantObserver* observer);

}  // namespace rect
