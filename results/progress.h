// A sweep's progress on one line that is rewritten: the runs done and left,
// the rate and the time left, once the sweep has run for a second; the line
// is cleared at the end.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "results/runner.h"

namespace results {

class ProgressLine {
 public:
  // Seconds from any fixed start.
  using Clock = std::function<double()>;
  static double steadySeconds();

  // The first line appears once `delay` seconds have passed, later ones at
  // most every `every` seconds.
  ProgressLine(std::string program, std::size_t total, Sink out, Clock clock = steadySeconds,
               double delay = 1, double every = 0.25);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // One more run is done; from any thread.
  void advance();
  // Clears the line if one was shown; nothing is shown after it.
  void finish();

  // "refl: 120 of 1000 runs, 880 left, 35.2 runs/s, about 25 s left".
  static std::string text(std::string_view program, std::size_t done, std::size_t total,
                          double seconds);

 private:
  const std::string program_;
  const std::size_t total_;
  const Sink out_;
  const Clock clock_;
  const double start_, delay_, every_;
  std::mutex mutex_;
  std::size_t done_ = 0;
  double shownAt_ = -1;  // when a line was last written; -1: none yet
  bool finished_ = false;
};

// A progress line on standard error when it is a terminal; none otherwise.
std::unique_ptr<ProgressLine> progressOnStandardError(std::string program, std::size_t total);

}  // namespace results
