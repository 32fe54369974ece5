#include "dialogue/terminal/terminal_speaker.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>

namespace dialogue {

namespace {

constexpr double kTickSeconds = 1.0 / 18.2;
constexpr long kTimerClock = 1193180;  // Hz of the timer that drives the speaker

// A virtual console that lets this process sound its speaker: KDMKTONE
// with a zero argument (silence) is refused anywhere else.
bool canSoundTone(int fd) {
  if (fd < 0) return false;
  char type = 0;
  if (::ioctl(fd, KDGKBTYPE, &type) != 0) return false;
  return ::ioctl(fd, KDMKTONE, 0L) == 0;
}

}  // namespace

double monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

TerminalSpeaker::TerminalSpeaker(int consoleFd, std::function<void()> ringBell)
    : consoleFd_(canSoundTone(consoleFd) ? consoleFd : -1), ringBell_(std::move(ringBell)) {}

void TerminalSpeaker::startTone(float frequency, float ticks) {
  const double seconds = static_cast<double>(ticks) * kTickSeconds;
  toneEnd_ = monotonicSeconds() + seconds;
  if (consoleFd_ >= 0 && frequency >= 20 && frequency <= 32767) {
    const long period =
        std::lround(static_cast<double>(kTimerClock) / static_cast<double>(frequency));
    const long milliseconds = std::min(std::lround(seconds * 1000.0), 0xFFFFL);
    if (::ioctl(consoleFd_, KDMKTONE, (milliseconds << 16) | period) == 0) return;
  }
  ringBell_();
}

double TerminalSpeaker::toneRemaining() const {
  const double remaining = toneEnd_ - monotonicSeconds();
  return remaining > 0 ? remaining : 0;
}

void TerminalSpeaker::wait(double seconds) {
  if (!(seconds > 0)) return;
  const double end = monotonicSeconds() + seconds;
  for (;;) {
    const double left = end - monotonicSeconds();
    if (left <= 0) return;
    timespec pause{};
    pause.tv_sec = static_cast<time_t>(left);
    pause.tv_nsec = static_cast<long>((left - static_cast<double>(pause.tv_sec)) * 1e9);
    nanosleep(&pause, nullptr);
  }
}

}  // namespace dialogue
