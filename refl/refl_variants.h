// What a dialogue run tells its observers about each variant: every pass
// through the input that reaches the efficiencies is variant N of the run
// (N from 1). The observers (export, plots, the report's plot page) compute
// what they need from the inputs; computeRefl gives the same floats as the
// dialogue.
#pragma once

#include <vector>

#include "refl_compute.h"
#include "session.h"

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

// Several observers of one run, each told in turn in the order added
// (the export, then the plots, ...).
class ReflVariantObservers final : public ReflVariantObserver {
 public:
  void add(ReflVariantObserver& observer) { observers_.push_back(&observer); }
  bool empty() const { return observers_.empty(); }

  void efficienciesShown(int variant, const ReflInputs& inputs) override {
    for (ReflVariantObserver* o : observers_) o->efficienciesShown(variant, inputs);
  }
  void patternComputed(int variant, const ReflInputs& inputs) override {
    for (ReflVariantObserver* o : observers_) o->patternComputed(variant, inputs);
  }
  void reportPrinted(int variant, const ReflInputs& inputs) override {
    for (ReflVariantObserver* o : observers_) o->reportPrinted(variant, inputs);
  }

 private:
  std::vector<ReflVariantObserver*> observers_;
};

// The program as runReflector runs it, telling `observer` about each
// variant; the screen and the printer are the same as without one.
void runReflectorObserved(dialogue::Session& session, ReflVariantObserver& observer);
// The same on a record of the caller's; `observer` may be null.
void runReflectorObserved(dialogue::Session& session, ReflectorState& s,
                          ReflVariantObserver* observer);

}  // namespace refl
