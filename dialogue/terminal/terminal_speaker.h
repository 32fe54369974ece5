// The speaker at a terminal: a real tone through the Linux console where
// the program runs on a virtual console that lets it sound one, otherwise
// the terminal's bell. The tone is timed on the monotonic clock, so that a
// second tone waits for the first either way.
#pragma once

#include <functional>

#include "dialogue/console/devices.h"

namespace dialogue {

class TerminalSpeaker final : public Speaker {
 public:
  // `ringBell` writes BEL to the terminal.
  TerminalSpeaker(int consoleFd, std::function<void()> ringBell);

  void startTone(float frequency, float ticks) override;
  double toneRemaining() const override;
  void wait(double seconds) override;
  void beep() override { ringBell_(); }

  bool consoleTone() const { return consoleFd_ >= 0; }

 private:
  int consoleFd_;  // -1 when the console cannot sound a tone
  std::function<void()> ringBell_;
  double toneEnd_ = 0;  // monotonic seconds
};

// Seconds on the monotonic clock.
double monotonicSeconds();

}  // namespace dialogue
